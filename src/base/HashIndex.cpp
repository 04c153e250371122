/*
 * An open-addressed table with linear probing that doubles whenever an insert would fill more than
 * half its slots.
 */
#include "base/HashIndex.h"

namespace {

constexpr std::size_t kFirstSlots = 16;

}  // namespace

void CHashIndex::Clear()
{
    // Swapping with an empty vector releases the memory, which clear alone would not.
    std::vector<Slot>().swap(m_slots);
    m_nCount = 0;
}

void CHashIndex::Add(uint32_t hash, uint32_t item)
{
    // 8 items in 16 slots: adding a ninth gives 18 > 16, so the table grows to 32.
    if ((m_nCount + 1) * 2 > m_slots.size())
        Grow();
    // Item numbers are stored plus one so that 0 marks an empty slot.
    Place({item + 1, hash});
    ++m_nCount;
}

void CHashIndex::Place(Slot slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.m_nHash & mask;
    while (m_slots[i].m_nItemPlusOne != 0)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

void CHashIndex::Grow()
{
    std::vector<Slot> old(m_slots.empty() ? kFirstSlots : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.m_nItemPlusOne != 0)
            Place(slot);
}

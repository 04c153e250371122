#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Finds items by a 32-bit hash of their name. The caller numbers the items from 0 and
// keeps them; the index holds only item numbers and hashes (8 bytes a slot, at most
// half the slots used), and the caller's match tells equal names from equal hashes.
class CHashIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    void Clear();
    // Adds an item under its hash. Names are kept unique by the caller: it adds only
    // what Find does not find.
    void Add(uint32_t hash, uint32_t item);

    // The item under the hash for which matches(item) holds, or kNone.
    template <class Match>
    uint32_t Find(uint32_t hash, Match matches) const
    {
        if (m_slots.empty())
            return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.m_nItemPlusOne == 0)
                return kNone;
            if (slot.m_nHash == hash && matches(slot.m_nItemPlusOne - 1))
                return slot.m_nItemPlusOne - 1;
        }
    }

private:
    struct Slot {
        uint32_t m_nItemPlusOne = 0;  // 0: empty
        uint32_t m_nHash = 0;
    };

    void Place(Slot slot);
    void Grow();

    std::vector<Slot> m_slots;  // a power of two in size
    std::size_t m_nCount = 0;
};

#include "export/SampleBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

template <class T> CSampleBuffer::Values<T> AllocateValues(size_t count, bool zeroed)
{
    if (count > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    void* memory = zeroed ? std::calloc(count, sizeof(T)) : std::malloc(count * sizeof(T));
    if (!memory && count != 0)
        throw std::bad_alloc();
    return CSampleBuffer::Values<T>(static_cast<T*>(memory));
}

}  // namespace

void CSampleBuffer::CFreeMemory::operator()(void* p) const
{
    std::free(p);
}

void CSampleBuffer::Allocate(bool bInt, size_t count)
{
    Assign(bInt, count, true);
}

void CSampleBuffer::AllocateForOverwrite(bool bInt, size_t count)
{
    Assign(bInt, count, false);
}

void CSampleBuffer::Assign(bool bInt, size_t count, bool zeroed)
{
    Release();
    m_bInt = bInt;
    if (bInt)
        m_pInts = AllocateValues<int16_t>(count, zeroed);
    else
        m_pReals = AllocateValues<float>(count, zeroed);
    m_nSize = count;
}

void CSampleBuffer::Release()
{
    m_pInts.reset();
    m_pReals.reset();
    m_nSize = 0;
}

#include "export/SampleBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

// From this size on a buffer has pages of its own: the heap's calloc may hand out used
// memory and clear it byte by byte, and a buffer the reader fills whole gets its pages
// in one call instead of one fault per page.
constexpr size_t kMappedBytes = size_t{64} << 10;

template <class T> CSampleBuffer::Values<T> AllocateValues(size_t count, bool zeroed)
{
    if (count > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    const size_t bytes = count * sizeof(T);
    if (bytes >= kMappedBytes) {
        const int populate = zeroed ? 0 : MAP_POPULATE;
        void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return CSampleBuffer::Values<T>(static_cast<T*>(pages), CSampleMemoryFree{bytes});
    }
    void* memory = zeroed ? std::calloc(count, sizeof(T)) : std::malloc(bytes);
    if (!memory && count != 0)
        throw std::bad_alloc();
    return CSampleBuffer::Values<T>(static_cast<T*>(memory), CSampleMemoryFree{});
}

}  // namespace

void CSampleMemoryFree::operator()(void* p) const
{
    if (m_nMappedBytes != 0)
        ::munmap(p, m_nMappedBytes);
    else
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

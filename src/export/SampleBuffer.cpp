#include "export/SampleBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <sys/mman.h>

namespace {

// From this size on a buffer has pages of its own: the heap's calloc may hand out used
// memory and clear it byte by byte, and a buffer the reader fills whole gets its pages
// in one call instead of one fault per page.
constexpr size_t kMappedBytes = size_t{64} << 10;
constexpr size_t kPageBytes = 4096;
constexpr size_t kLineBytes = 64;
// From this size on a block asks for large pages: a few faults instead of one per 4 KB
// page, and fewer misses of the address cache while the buffers are read.
constexpr size_t kLargePageBytes = size_t{2} << 20;

size_t RoundUp(size_t bytes, size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// Bytes from one buffer of the block to the next: a large buffer starts on a page, so the
// runs of whole pages that threads fill in it are theirs alone; a small one on a line.
size_t BlockStride(size_t bytes)
{
    return RoundUp(bytes, bytes >= kMappedBytes ? kPageBytes : kLineBytes);
}

std::shared_ptr<void> AllocateBlockMemory(size_t bytes)
{
    if (bytes < kMappedBytes) {
        void* memory = std::aligned_alloc(kLineBytes, RoundUp(std::max<size_t>(bytes, 1), kLineBytes));
        if (!memory)
            throw std::bad_alloc();
        return std::shared_ptr<void>(memory, std::free);
    }
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    if (bytes >= kLargePageBytes)
        ::madvise(pages, bytes, MADV_HUGEPAGE);
    return std::shared_ptr<void>(pages, [bytes](void* p) { ::munmap(p, bytes); });
}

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
        return CSampleBuffer::Values<T>(static_cast<T*>(pages), CSampleMemoryFree{bytes, nullptr});
    }
    void* memory = zeroed ? std::calloc(count, sizeof(T)) : std::malloc(bytes);
    if (!memory && count != 0)
        throw std::bad_alloc();
    return CSampleBuffer::Values<T>(static_cast<T*>(memory), CSampleMemoryFree{});
}

}  // namespace

void CSampleMemoryFree::operator()(void* p) const
{
    if (m_pBlock)
        return;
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
    if (bInt)
        Take(AllocateValues<int16_t>(count, zeroed), true, count);
    else
        Take(AllocateValues<float>(count, zeroed), false, count);
}

void CSampleBuffer::AllocateBlock(std::span<CSampleBuffer* const> buffers, bool bInt, size_t count)
{
    const size_t valueBytes = bInt ? sizeof(int16_t) : sizeof(float);
    // Room for the rounding up to a page, which must not wrap.
    if (count > (SIZE_MAX - kPageBytes) / valueBytes)
        throw std::bad_alloc();
    const size_t stride = BlockStride(count * valueBytes);
    if (!buffers.empty() && stride > SIZE_MAX / buffers.size())
        throw std::bad_alloc();
    for (CSampleBuffer* buffer : buffers)
        buffer->Release();
    const std::shared_ptr<void> block = AllocateBlockMemory(stride * buffers.size());
    auto* bytes = static_cast<uint8_t*>(block.get());
    for (CSampleBuffer* buffer : buffers) {
        const CSampleMemoryFree share{0, block};
        if (bInt)
            buffer->Take(Values<int16_t>(reinterpret_cast<int16_t*>(bytes), share), true, count);
        else
            buffer->Take(Values<float>(reinterpret_cast<float*>(bytes), share), false, count);
        bytes += stride;
    }
}

template <class T> void CSampleBuffer::Take(Values<T> values, bool bInt, size_t count)
{
    m_bInt = bInt;
    if constexpr (std::is_same_v<T, int16_t>)
        m_pInts = std::move(values);
    else
        m_pReals = std::move(values);
    m_nSize = count;
}

// Assigned, not reset: a block buffer's share of its block goes with its deleter.
void CSampleBuffer::Release()
{
    m_pInts = Values<int16_t>();
    m_pReals = Values<float>();
    m_nSize = 0;
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Frees a sample buffer: unmaps the m_nMappedBytes of a mapped one, leaves one carved
// from a block of buffers to the block (which goes with its last buffer), else frees it.
struct CSampleMemoryFree {
    size_t m_nMappedBytes = 0;
    std::shared_ptr<void> m_pBlock;  // a block buffer's share of its block
    void operator()(void* p) const;
};

// The raw, unscaled samples of one analog channel or 3-D point in one contiguous
// buffer: signed 16-bit words for files with integer data, IEEE reals otherwise.
class CSampleBuffer {
public:
    // Zero-filled; a large buffer is mapped from the system directly, so its pages stay
    // untouched, and cost nothing, until a value is read. Both may throw std::bad_alloc,
    // which the reader turns into its message.
    void Allocate(bool bInt, size_t count);
    // Left unset, for a reader that writes every value before anyone reads it.
    void AllocateForOverwrite(bool bInt, size_t count);
    // count values left unset in each of the buffers, all carved from one block: one
    // allocation, and one release after the last buffer's, where a mapping per buffer
    // cost a fault per page on the first write and an unmap each. A large block is
    // backed by large pages where the system has them; a large buffer starts on a page.
    static void AllocateBlock(std::span<CSampleBuffer* const> buffers, bool bInt, size_t count);
    void Release();

    bool IsInt() const { return m_bInt; }
    size_t Size() const { return m_nSize; }
    // Value i as a double, whatever the storage; i must be below Size().
    double At(size_t i) const { return m_bInt ? m_pInts[i] : m_pReals[i]; }

    // Null when the buffer holds the other kind of value.
    int16_t* Ints() { return m_pInts.get(); }
    const int16_t* Ints() const { return m_pInts.get(); }
    float* Reals() { return m_pReals.get(); }
    const float* Reals() const { return m_pReals.get(); }

    template <class T> using Values = std::unique_ptr<T[], CSampleMemoryFree>;

private:
    void Assign(bool bInt, size_t count, bool zeroed);
    template <class T> void Take(Values<T> values, bool bInt, size_t count);

    bool m_bInt = true;
    size_t m_nSize = 0;
    Values<int16_t> m_pInts;
    Values<float> m_pReals;
};

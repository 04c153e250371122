#include "export/SampleBuffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

TEST(SampleBuffer, ZeroFilledAtEverySizeAndKind)
{
    // Below and above the size from which zeros come as pages of their own.
    const std::size_t counts[] = {0, 1, 1000, 32767, 32768, 1 << 20};
    for (const bool ints : {true, false}) {
        for (const std::size_t count : counts) {
            CSampleBuffer buffer;
            buffer.Allocate(ints, count);
            ASSERT_EQ(buffer.Size(), count);
            std::size_t nonZero = 0;
            for (std::size_t i = 0; i < count; ++i)
                nonZero += buffer.At(i) != 0.0;
            EXPECT_EQ(nonZero, 0u) << count << (ints ? " words" : " reals");
            if (count > 0) {
                // Writable to its last value, and released again by the next allocation.
                if (ints)
                    buffer.Ints()[count - 1] = -7;
                else
                    buffer.Reals()[count - 1] = -7.0f;
                EXPECT_EQ(buffer.At(count - 1), -7.0);
            }
            buffer.AllocateForOverwrite(!ints, count);
            EXPECT_EQ(buffer.IsInt(), !ints);
            EXPECT_EQ(buffer.Size(), count);
        }
    }
}

// The buffers of a block are apart from each other, large ones start on a page, and the
// block stays while any of them holds it, also after the others went or took memory of
// their own.
TEST(SampleBuffer, BlockBuffersAreApartAndOutliveEachOther)
{
    const std::size_t counts[] = {0, 1, 1000, 40000, 1 << 20};
    for (const bool ints : {true, false}) {
        for (const std::size_t count : counts) {
            std::vector<CSampleBuffer> buffers(5);
            std::vector<CSampleBuffer*> pointers;
            for (CSampleBuffer& buffer : buffers)
                pointers.push_back(&buffer);
            CSampleBuffer::AllocateBlock(pointers, ints, count);
            const std::size_t valueBytes = ints ? 2 : 4;
            for (std::size_t b = 0; b < buffers.size(); ++b) {
                ASSERT_EQ(buffers[b].Size(), count);
                ASSERT_EQ(buffers[b].IsInt(), ints);
                if (count == 0)
                    continue;
                const auto* start = ints ? static_cast<const void*>(buffers[b].Ints()) : buffers[b].Reals();
                if (count * valueBytes >= (std::size_t{64} << 10)) {
                    EXPECT_EQ(reinterpret_cast<uintptr_t>(start) % 4096, 0u) << count;
                }
                for (const std::size_t i : {std::size_t{0}, count - 1}) {
                    if (ints)
                        buffers[b].Ints()[i] = static_cast<int16_t>(b + 1);
                    else
                        buffers[b].Reals()[i] = static_cast<float>(b + 1);
                }
            }
            buffers[0].Release();
            buffers[1].AllocateForOverwrite(ints, 3);
            buffers[2] = CSampleBuffer();
            for (std::size_t b = 3; b < buffers.size() && count > 0; ++b) {
                EXPECT_EQ(buffers[b].At(0), static_cast<double>(b + 1)) << count;
                EXPECT_EQ(buffers[b].At(count - 1), static_cast<double>(b + 1)) << count;
            }
        }
    }
}

// A count whose bytes, rounded up to a page, would pass the top of the address space is
// refused, not wrapped into a small block.
TEST(SampleBuffer, BlockOfACountBeyondMemoryIsRefused)
{
    for (const bool ints : {true, false}) {
        const std::size_t valueBytes = ints ? 2 : 4;
        for (const std::size_t count : {(SIZE_MAX - 100) / valueBytes, SIZE_MAX / valueBytes, SIZE_MAX}) {
            CSampleBuffer buffer;
            CSampleBuffer* pointers[] = {&buffer};
            EXPECT_THROW(CSampleBuffer::AllocateBlock(pointers, ints, count), std::bad_alloc) << count;
        }
    }
}

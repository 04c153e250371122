#include "export/SampleBuffer.h"

#include <gtest/gtest.h>

#include <cstddef>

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

/*
 * Checks the safemath helpers. It covers 64-bit multiply and add that return false on overflow,
 * double-to-integer truncation that saturates and maps NaN to zero, and double-to-float narrowing
 * that keeps out-of-range values defined.
 */
#include "base/SafeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(SafeMath, CheckedArithmeticAndDefinedTruncation)
{
    uint64_t out = 5;
    // 2^32 times 2^31 is 2^63, which fits in 64 bits, so the call succeeds and stores the product.
    EXPECT_TRUE(safemath::MulU64(1ull << 32, 1ull << 31, out));
    EXPECT_EQ(out, 1ull << 63);
    // 2^32 times 2^32 is 2^64, one past the range, so the call returns false and out keeps the
    // earlier 2^63.
    EXPECT_FALSE(safemath::MulU64(1ull << 32, 1ull << 32, out));
    EXPECT_EQ(out, 1ull << 63);
    EXPECT_FALSE(safemath::AddU64(UINT64_MAX, 1, out));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(safemath::TruncToInt64(nan), 0);
    // Truncation goes toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(safemath::TruncToInt64(-2.9), -2);
    EXPECT_EQ(safemath::TruncToInt64(inf), INT64_MAX);
    EXPECT_EQ(safemath::TruncToInt64(-1e300), INT64_MIN);
    // This literal rounds to the double 2^63, just past INT64_MAX, and still clamps to INT64_MAX.
    EXPECT_EQ(safemath::TruncToInt64(9223372036854775807.0), INT64_MAX);
    EXPECT_EQ(safemath::TruncToInt32(3e9), INT32_MAX);
    EXPECT_EQ(safemath::TruncToInt32(-3e9), INT32_MIN);
    // TruncToWord keeps the low 16 bits of the truncated value, so 70000 gives 70000 - 65536 =
    // 4464.
    EXPECT_EQ(safemath::TruncToWord(70000.9), 70000 & 0xFFFF);
    // -1.5 truncates to -1, whose low 16 bits are 0xFFFF.
    EXPECT_EQ(safemath::TruncToWord(-1.5), 0xFFFF);
    EXPECT_EQ(safemath::TruncToWord(nan), 0);
}

TEST(SafeMath, NarrowingToFloatKeepsTheRangeDefined)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(safemath::NarrowToFloat(2.3), 2.3f);
    EXPECT_EQ(safemath::NarrowToFloat(1e30), 1e30f);
    // Doubles beyond float's range become an infinity of the same sign.
    EXPECT_EQ(safemath::NarrowToFloat(1e300), inf);
    EXPECT_EQ(safemath::NarrowToFloat(-1e300), -inf);
    EXPECT_EQ(safemath::NarrowToFloat(std::numeric_limits<double>::infinity()), inf);
    EXPECT_TRUE(std::isnan(safemath::NarrowToFloat(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace

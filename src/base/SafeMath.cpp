/*
 * Wraps the compiler's overflow builtins for unsigned 64-bit sums and products. It also clamps
 * doubles before any cast, so each float-to-integer conversion stays in range.
 */
#include "base/SafeMath.h"

#include <cmath>
#include <limits>

namespace safemath {

bool MulU64(uint64_t a, uint64_t b, uint64_t& out)
{
    uint64_t r = 0;
    // out is written only on success, so a caller's value is kept when the result overflows.
    if (__builtin_mul_overflow(a, b, &r))
        return false;
    out = r;
    return true;
}

bool AddU64(uint64_t a, uint64_t b, uint64_t& out)
{
    uint64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return false;
    out = r;
    return true;
}

int64_t TruncToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    // The checks must come before the cast, because converting an out-of-range double is
    // undefined; infinities take these branches as well.
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    // -2^63 is INT64_MIN itself, so saturating there loses nothing.
    if (value <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncToInt32(double value)
{
    const int64_t v = TruncToInt64(value);
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

uint16_t TruncToWord(double value)
{
    // Negative values wrap in two's complement: -1 gives 0xFFFF, and 70000 gives 4464.
    return static_cast<uint16_t>(static_cast<uint64_t>(TruncToInt64(value)) & 0xFFFFu);
}

float NarrowToFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (value > kMax)
        return kInf;
    if (value < -kMax)
        return -kInf;
    // NaN fails both comparisons and stays NaN.
    return static_cast<float>(value);
}

}  // namespace safemath

#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Decimal digits written with few instructions and no division chain, for the number
// formatter's fast paths. Writers may store past the text they produce; the caller
// gives them room.
namespace decimal {

inline constexpr uint64_t kPowersOfTen[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};

// Numbers below this have at most 16 digits, which WriteDigits handles.
inline constexpr uint64_t kDigitsLimit = 10000000000000000ULL;
// Bytes WriteDigits may store past the digits it writes.
inline constexpr std::size_t kDigitsOverrun = 8;
// Blanks WriteBlanks stores at a time.
inline constexpr std::size_t kBlankRun = 16;

// Digits of n, at least one.
inline int DigitCount(uint64_t n)
{
    n |= 1;  // crosses no power of ten
    const int estimate = std::bit_width(n) * 1233 >> 12;  // bits x log10(2), low by at most one
    return estimate + (n >= kPowersOfTen[estimate] ? 1 : 0);
}

// The eight digits of x (below 10^8) as ASCII, the first digit in the lowest byte:
// x is split into two halves of four digits, each into two pairs, each into two digits,
// every step working on all parts at once in their lanes of one 64-bit word.
inline uint64_t EightDigits(uint32_t x)
{
    const uint64_t halves = (x / 10000) | (static_cast<uint64_t>(x % 10000) << 32);
    const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;  // / 100
    const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;  // / 10
    return (tens | ((pairs - tens * 10) << 8)) + 0x3030303030303030ULL;
}

// The four digits of x (below 10^4) in the same way.
inline uint32_t FourDigits(uint32_t x)
{
    const uint32_t pairs = (x / 100) | ((x % 100) << 16);
    const uint32_t tens = ((pairs * 103) >> 10) & 0x000F000FU;  // / 10
    return (tens | ((pairs - tens * 10) << 8)) + 0x30303030U;
}

// Writes the count (1 to 16) lowest digits of x, leading zeros included, in one or two
// stores of 4 or 8 bytes; returns the end of the digits.
inline char* WriteDigits(char* out, uint64_t x, int count)
{
    if (count <= 4) {
        const uint32_t digits = FourDigits(static_cast<uint32_t>(x)) >> (8 * (4 - count));
        std::memcpy(out, &digits, 4);
        return out + count;
    }
    uint32_t low = static_cast<uint32_t>(x);
    if (count > 8) {
        const uint64_t high = EightDigits(static_cast<uint32_t>(x / 100000000)) >> (8 * (16 - count));
        std::memcpy(out, &high, 8);
        out += count - 8;
        count = 8;
        low = static_cast<uint32_t>(x % 100000000);
    }
    const uint64_t digits = EightDigits(low) >> (8 * (8 - count));
    std::memcpy(out, &digits, 8);
    return out + count;
}

// count blanks, stored in whole runs of kBlankRun: up to kBlankRun - 1 more follow.
inline void WriteBlanks(char* out, std::size_t count)
{
    static constexpr char kBlanks[kBlankRun + 1] = "                ";
    std::size_t done = 0;
    do {
        std::memcpy(out + done, kBlanks, kBlankRun);
        done += kBlankRun;
    } while (done < count);
}

}  // namespace decimal

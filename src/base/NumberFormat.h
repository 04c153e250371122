#pragma once
#include "base/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Locale-free number formatting, digit for digit what glibc printf gives for
// %d, %u, %.Nf and %W.Nf, and atof/atoi work-alikes for parsing. The process locale
// (GTK sets one) never changes a byte.
namespace numfmt {

// Largest text one call can produce: %.255f of the largest double, sign and padding.
inline constexpr std::size_t kMaxChars = 700;

namespace detail {

// The fast paths store up to this many bytes past the field; wider fields take the
// general path.
inline constexpr std::size_t kFastSlack = 1 + 16 + 1 + 16 + decimal::kDigitsOverrun;
inline constexpr std::size_t kFastField = kMaxChars - kFastSlack;
// At most 16 decimals: whole part and decimals of a scaled value below 2^52 then have at
// most 16 digits each, and 10^16 is still exact in a double.
inline constexpr int kFastPrecision = 16;
inline constexpr double kScales[kFastPrecision + 1] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

// Right-justifies buf[0, len) in a field of width blanks, as printf does.
std::size_t PadLeft(char* buf, std::size_t len, int width);
// %W.Nf for every value and precision, through std::to_chars.
std::size_t FormatFixedExact(char* buf, double value, int precision, int width);
// %Wd and %Wu for magnitudes of 10^16 and more, or fields wider than kFastField.
std::size_t FormatWideInt(char* buf, uint64_t magnitude, bool negative, int width);

// Room for blanks up to the field, then the sign; returns where the digits start.
inline char* StartField(char* buf, std::size_t length, std::size_t field, bool negative, std::size_t& total)
{
    const std::size_t pad = field > length ? field - length : 0;
    decimal::WriteBlanks(buf, pad);
    total = pad + length;
    buf[pad] = '-';  // the first digit covers it when the value is not negative
    return buf + pad + (negative ? 1 : 0);
}

// Padded whole numbers: the digits go straight to their place after the blanks.
inline std::size_t FormatWhole(char* buf, uint64_t magnitude, bool negative, int width)
{
    const std::size_t field = static_cast<std::size_t>(width);
    if (magnitude >= decimal::kDigitsLimit || field > kFastField)
        return FormatWideInt(buf, magnitude, negative, width);
    const int digits = decimal::DigitCount(magnitude);
    std::size_t total = 0;
    char* text = StartField(buf, static_cast<std::size_t>(digits) + (negative ? 1 : 0), field, negative, total);
    decimal::WriteDigits(text, magnitude, digits);
    return total;
}

// magnitude x 10^precision rounded to a whole number, ties to even, on the exact binary
// value as printf rounds it; false when the product is not below 2^52 (or not finite).
// Below 2^52 the product y and 0.5 lie on y's ulp grid and y misses the exact product by
// at most half an ulp, so only a fraction of exactly one half needs that error, which
// fma gives exactly.
inline bool ScaleToInteger(double magnitude, int precision, uint64_t& result)
{
    const double scale = kScales[precision];
    const double y = magnitude * scale;
    if (!(y < 0x1p52))
        return false;
    const int64_t n = static_cast<int64_t>(y);
    const double fraction = y - static_cast<double>(n);
    bool up = fraction > 0.5;
    if (fraction == 0.5) {
        const double error = std::fma(magnitude, scale, -y);
        up = error > 0.0 || (error == 0.0 && (n & 1) != 0);
    }
    result = static_cast<uint64_t>(n) + (up ? 1 : 0);
    return true;
}

// magnitude rounded to n / 10^precision (n below 2^52), shown with the sign in a field.
inline std::size_t WriteScaled(char* buf, double magnitude, uint64_t n, int precision, bool negative,
                               std::size_t field)
{
    // n lies from floor(magnitude) x 10^precision up to the next whole number's, which it
    // reaches only when the rounding carries into the whole part.
    const uint64_t unit = decimal::kPowersOfTen[precision];
    uint64_t whole = static_cast<uint64_t>(static_cast<int64_t>(magnitude));
    uint64_t decimals = n - whole * unit;
    if (decimals == unit) {
        ++whole;
        decimals = 0;
    }
    const int wholeDigits = decimal::DigitCount(whole);
    const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(wholeDigits) +
                               (precision > 0 ? static_cast<std::size_t>(precision) + 1 : 0);
    std::size_t total = 0;
    char* text = decimal::WriteDigits(StartField(buf, length, field, negative, total), whole, wholeDigits);
    if (precision > 0) {
        *text = '.';
        decimal::WriteDigits(text + 1, decimals, precision);
    }
    return total;
}

}  // namespace detail

// Each writes into buf (at least kMaxChars bytes, which it may use as scratch past the
// text) and returns the length written. They are inline: exporters call them once per
// value.
inline std::size_t FormatInt(char* buf, int64_t value, int width = 0)  // %Wd
{
    if (width > 0) {
        const bool negative = value < 0;
        return detail::FormatWhole(buf, negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value),
                                   negative, width);
    }
    // Unpadded, std::to_chars is the quickest; most values fit 32 bits, whose digits come
    // without 64-bit divisions.
    const auto r = value >= INT32_MIN && value <= INT32_MAX
        ? std::to_chars(buf, buf + kMaxChars, static_cast<int32_t>(value))
        : std::to_chars(buf, buf + kMaxChars, value);
    return static_cast<std::size_t>(r.ptr - buf);
}
inline std::size_t FormatUInt(char* buf, uint64_t value, int width = 0)  // %Wu
{
    if (width > 0)
        return detail::FormatWhole(buf, value, false, width);
    const auto r = value <= UINT32_MAX ? std::to_chars(buf, buf + kMaxChars, static_cast<uint32_t>(value))
                                       : std::to_chars(buf, buf + kMaxChars, value);
    return static_cast<std::size_t>(r.ptr - buf);
}
inline std::size_t FormatFixed(char* buf, double value, int precision, int width = 0)  // %W.Nf
{
    const std::size_t field = static_cast<std::size_t>(width > 0 ? width : 0);
    const double magnitude = std::fabs(value);
    uint64_t scaled = 0;
    if (precision >= 0 && precision <= detail::kFastPrecision && field <= detail::kFastField &&
        detail::ScaleToInteger(magnitude, precision, scaled))
        return detail::WriteScaled(buf, magnitude, scaled, precision, std::signbit(value), field);
    return detail::FormatFixedExact(buf, value, precision, width);
}

std::string Int(int64_t value, int width = 0);
std::string UInt(uint64_t value, int width = 0);
std::string Fixed(double value, int precision, int width = 0);

// atof: leading white space, optional sign, the longest numeric prefix (decimal or
// hexadecimal, inf and nan included); 0.0 when there is none.
double ParseDouble(std::string_view text);
// atoi: leading white space, optional sign, decimal digits; 0 when there are none.
// Saturates at the int range instead of overflowing.
int ParseInt(std::string_view text);

}  // namespace numfmt

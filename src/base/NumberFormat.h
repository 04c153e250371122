#pragma once
#include "base/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Locale-free number formatting, digit for digit what glibc printf gives for
// %d, %u, %.Nf and %W.Nf, and atof/atoi work-alikes for parsing. The process locale
// (GTK sets one) never changes a byte.
namespace numfmt {

// Largest text one call can produce: %.255f of the largest double, sign and padding.
inline constexpr std::size_t kMaxChars = 700;
// The widest field a width argument gives: a wider width is taken as this one.
inline constexpr int kMaxWidth = static_cast<int>(kMaxChars) - 1;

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

// n / 10^precision shown with the sign in a field when its digits (at least precision + 1)
// and the point fit one 8-byte word: all digits come from one EightDigits and the point
// is put in by shifting the decimals up a byte.
inline std::size_t WriteShortScaled(char* buf, uint64_t n, int digits, int precision, bool negative,
                                    std::size_t field)
{
    uint64_t text = decimal::EightDigits(static_cast<uint32_t>(n)) >> (8 * (8 - digits));
    if (precision > 0) {
        const int whole = 8 * (digits - precision);  // bits of the whole digits
        text = (text & ((uint64_t{1} << whole) - 1)) | (uint64_t{'.'} << whole) | ((text >> whole) << (whole + 8));
    }
    std::size_t total = 0;
    char* start = StartField(buf, (negative ? 1 : 0) + static_cast<std::size_t>(digits) + (precision > 0 ? 1 : 0),
                             field, negative, total);
    std::memcpy(start, &text, 8);
    return total;
}

// The same for longer texts: magnitude (below 2^52) rounded to n / 10^precision.
std::size_t WriteScaled(char* buf, double magnitude, uint64_t n, int precision, bool negative, std::size_t field);
// The fast path for a value whose scaled product has a fraction of exactly one half.
std::size_t FormatAtHalf(char* buf, double value, int precision, std::size_t field);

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
// The fast path scales by 10^N and rounds the product y to a whole number. Below 2^52, y
// and 0.5 lie on y's ulp grid and y misses the exact product by at most half an ulp, so
// y's fraction decides the rounding of the exact binary value unless it is exactly one
// half; that case alone needs the product's exact error (see FormatAtHalf). Wider
// values and precisions, NaN and infinities take the exact path.
inline std::size_t FormatFixed(char* buf, double value, int precision, int width = 0)  // %W.Nf
{
    const std::size_t field = static_cast<std::size_t>(width > 0 ? width : 0);
    if (precision < 0 || precision > detail::kFastPrecision || field > detail::kFastField)
        return detail::FormatFixedExact(buf, value, precision, width);
    const double magnitude = std::fabs(value);
    const double y = magnitude * detail::kScales[precision];
    if (!(y < 0x1p52))
        return detail::FormatFixedExact(buf, value, precision, width);
    const int64_t whole = static_cast<int64_t>(y);
    const double fraction = y - static_cast<double>(whole);
    if (fraction == 0.5)
        return detail::FormatAtHalf(buf, value, precision, field);
    const uint64_t scaled = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const int digits = std::max(decimal::DigitCount(scaled), precision + 1);
    if (digits + (precision > 0 ? 1 : 0) <= 8)
        return detail::WriteShortScaled(buf, scaled, digits, precision, std::signbit(value), field);
    return detail::WriteScaled(buf, magnitude, scaled, precision, std::signbit(value), field);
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

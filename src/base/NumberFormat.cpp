#include "base/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace numfmt {

std::size_t detail::PadLeft(char* buf, std::size_t len, int width)
{
    if (width <= 0 || static_cast<std::size_t>(width) <= len)
        return len;
    const std::size_t w = std::min<std::size_t>(static_cast<std::size_t>(width), kMaxChars - 1);
    if (w <= len)
        return len;
    std::memmove(buf + (w - len), buf, len);
    std::memset(buf, ' ', w - len);
    return w;
}

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t SkipSpace(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if ((text[i] | 0x20) != prefix[i])
            return false;
    return true;
}

// from_chars leaves the value alone when it is out of range; strtod gives HUGE_VAL, or 0
// when a negative exponent made it too small.
double OutOfRangeValue(std::string_view matched, const char* exponentMarks)
{
    const std::size_t e = matched.find_first_of(exponentMarks);
    const bool tiny = e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
    return tiny ? 0.0 : HUGE_VAL;
}

// The fast path's decimals: whole part and decimals of a scaled value below 2^52 then
// have at most 16 digits each.
constexpr int kFastPrecision = 16;
constexpr double kPow10[kFastPrecision + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                               1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
constexpr uint64_t kPowers[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};
constexpr std::size_t kBlankRun = 16;
constexpr char kBlanks[kBlankRun + 1] = "                ";
// Bytes past the field the fast path may write over: the sign, whole digits and decimals
// (16 each, each store run up to 8 bytes long) and the point.
constexpr std::size_t kFastSlack = 1 + 16 + 1 + 16 + 8;

// magnitude x 10^precision rounded to a whole number, ties to even, on the exact binary
// value as printf rounds it; false when the product is not below 2^52 (or not finite).
// Below 2^52 the product y and 0.5 lie on y's ulp grid and y misses the exact product by
// at most half an ulp, so only a fraction of exactly one half needs that error, which
// fma gives exactly.
bool ScaleToInteger(double magnitude, int precision, uint64_t& result)
{
    const double scale = kPow10[precision];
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

// Digits of n, at least one.
int DigitCount(uint64_t n)
{
    n |= 1;  // crosses no power of ten
    const int estimate = std::bit_width(n) * 1233 >> 12;  // bits x log10(2), low by at most one
    return estimate + (n >= kPowers[estimate] ? 1 : 0);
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

// Writes the count (1 to 16) lowest digits of x, leading zeros included, in at most two
// 8-byte stores; up to 8 bytes past them are overwritten. Returns the end of the digits.
inline char* WriteDigits(char* out, uint64_t x, int count)
{
    if (count > 8) {
        const uint64_t high = EightDigits(static_cast<uint32_t>(x / 100000000)) >> (8 * (16 - count));
        std::memcpy(out, &high, 8);
        out += count - 8;
        count = 8;
    }
    const uint64_t low = EightDigits(static_cast<uint32_t>(x % 100000000)) >> (8 * (8 - count));
    std::memcpy(out, &low, 8);
    return out + count;
}

// magnitude (below 2^52) rounded to n / 10^precision, shown with the sign and the padding
// of %W.Nf; buf needs kFastSlack bytes past the field.
std::size_t WriteScaled(char* buf, double magnitude, uint64_t n, int precision, bool negative, std::size_t field)
{
    // n lies between floor(magnitude) x 10^precision and the next whole number's; it
    // reaches the next one only when the rounding carries into the whole part.
    uint64_t whole = static_cast<uint64_t>(static_cast<int64_t>(magnitude));
    uint64_t decimals = n - whole * kPowers[precision];
    if (decimals == kPowers[precision]) {
        ++whole;
        decimals = 0;
    }
    const int wholeDigits = DigitCount(whole);
    const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(wholeDigits) +
                               (precision > 0 ? static_cast<std::size_t>(precision) + 1 : 0);
    const std::size_t pad = field > length ? field - length : 0;
    if (pad <= kBlankRun)
        std::memcpy(buf, kBlanks, kBlankRun);
    else
        std::memset(buf, ' ', pad);
    char* text = buf + pad;
    *text = '-';  // the first digit covers it when the value is not negative
    text = WriteDigits(text + (negative ? 1 : 0), whole, wholeDigits);
    if (precision > 0) {
        *text = '.';
        WriteDigits(text + 1, decimals, precision);
    }
    return pad + length;
}

// What std::to_chars gives: exact for every double and precision, but slower.
std::size_t FormatFixedExact(char* buf, double value, int precision, int width)
{
    precision = std::clamp(precision, 0, 255);
    std::size_t len = 0;
    if (std::isnan(value)) {
        const char* text = std::signbit(value) ? "-nan" : "nan";
        len = std::strlen(text);
        std::memcpy(buf, text, len);
    } else {
        const auto r = std::to_chars(buf, buf + kMaxChars, value, std::chars_format::fixed, precision);
        len = static_cast<std::size_t>(r.ptr - buf);
    }
    return detail::PadLeft(buf, len, width);
}

}  // namespace

std::size_t FormatFixed(char* buf, double value, int precision, int width)
{
    const std::size_t field = static_cast<std::size_t>(std::max(width, 0));
    uint64_t scaled = 0;
    if (precision >= 0 && precision <= kFastPrecision && field <= kMaxChars - kFastSlack &&
        ScaleToInteger(std::fabs(value), precision, scaled))
        return WriteScaled(buf, std::fabs(value), scaled, precision, std::signbit(value), field);
    return FormatFixedExact(buf, value, precision, width);
}

std::string Int(int64_t value, int width)
{
    char buf[kMaxChars];
    return std::string(buf, FormatInt(buf, value, width));
}

std::string UInt(uint64_t value, int width)
{
    char buf[kMaxChars];
    return std::string(buf, FormatUInt(buf, value, width));
}

std::string Fixed(double value, int precision, int width)
{
    char buf[kMaxChars];
    return std::string(buf, FormatFixed(buf, value, precision, width));
}

double ParseDouble(std::string_view text)
{
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    // from_chars takes a sign of its own; strtod takes only one, before the digits.
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-'))
        return 0.0;
    double value = 0.0;
    if (StartsWithNoCase(rest, "0x")) {
        // from_chars would also take a sign or "inf"/"nan" here; strtod reads only the "0".
        const char c = rest.size() > 2 ? rest[2] : '\0';
        const bool digitsFollow = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.';
        const auto r = std::from_chars(rest.data() + 2, rest.data() + rest.size(), value,
                                       std::chars_format::hex);
        if (!digitsFollow || r.ec == std::errc::invalid_argument)
            value = 0.0;
        else if (r.ec == std::errc::result_out_of_range)
            value = OutOfRangeValue(rest.substr(0, static_cast<std::size_t>(r.ptr - rest.data())), "pP");
    } else if (StartsWithNoCase(rest, "inf")) {
        value = HUGE_VAL;
    } else if (StartsWithNoCase(rest, "nan")) {
        value = std::nan("");
    } else {
        const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), value,
                                       std::chars_format::general);
        if (r.ec == std::errc::invalid_argument)
            return 0.0;
        if (r.ec == std::errc::result_out_of_range)
            value = OutOfRangeValue(rest.substr(0, static_cast<std::size_t>(r.ptr - rest.data())), "eE");
    }
    return negative ? -value : value;
}

int ParseInt(std::string_view text)
{
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<int64_t>(INT_MAX) + 1)
            value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace numfmt

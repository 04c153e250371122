/*
 * Implements the out-of-line parts of the locale-free formatters and the atof/atoi work-alikes.
 * The inline fast paths call these detail helpers for padding, exact std::to_chars output, long
 * scaled values, products exactly on a half, and wide integers. Int, UInt and Fixed wrap the
 * inline formatters into strings through a stack buffer of kMaxChars. ParseDouble strips blanks
 * and one sign itself, hands the rest to std::from_chars and patches the cases where that differs
 * from strtod.
 */
#include "base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace numfmt {

std::size_t detail::PadLeft(char* buf, std::size_t len, int width)
{
    // A width no wider than the text leaves it as is; wider ones are capped at kMaxWidth so the
    // field fits buf: 42 in width 5 becomes three blanks and 42.
    if (width <= 0 || static_cast<std::size_t>(width) <= len)
        return len;
    const std::size_t w = static_cast<std::size_t>(std::min(width, kMaxWidth));
    if (w <= len)
        return len;
    // memmove, since source and destination overlap when the text shifts right.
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
    // The check on e + 1 keeps the read inside the matched text when it ends at the exponent mark.
    const bool tiny = e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
    return tiny ? 0.0 : HUGE_VAL;
}

}  // namespace

std::size_t detail::FormatFixedExact(char* buf, double value, int precision, int width)
{
    // The clamp keeps the output within kMaxChars, which is sized for %.255f.
    precision = std::clamp(precision, 0, 255);
    std::size_t len = 0;
    if (std::isnan(value)) {
        // NaN is written by its sign bit; infinities go through to_chars.
        const char* text = std::signbit(value) ? "-nan" : "nan";
        len = std::strlen(text);
        std::memcpy(buf, text, len);
    } else {
        const auto r = std::to_chars(buf, buf + kMaxChars, value, std::chars_format::fixed, precision);
        len = static_cast<std::size_t>(r.ptr - buf);
    }
    return detail::PadLeft(buf, len, width);
}

std::size_t detail::WriteScaled(char* buf, double magnitude, uint64_t n, int precision, bool negative,
                                std::size_t field)
{
    // n lies from floor(magnitude) x 10^precision up to the next whole number's, which it
    // reaches only when the rounding carries into the whole part.
    const uint64_t unit = decimal::kPowersOfTen[precision];
    uint64_t whole = static_cast<uint64_t>(static_cast<int64_t>(magnitude));
    uint64_t decimals = n - whole * unit;
    // Rounding carried into the whole part: 9.996 at precision 2 gives n 1000, whole 9 and
    // decimals 100, which becomes whole 10 and decimals 0, so 10.00.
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

// y's fraction is exactly one half: the exact product lies above or below the tie by the
// product's rounding error, which fma gives exactly (the product is at least 0.5, far
// from underflow); with no error it is a tie and goes to the even neighbour.
std::size_t detail::FormatAtHalf(char* buf, double value, int precision, std::size_t field)
{
    const double magnitude = std::fabs(value);
    const double scale = kScales[precision];
    const double y = magnitude * scale;
    const auto whole = static_cast<uint64_t>(static_cast<int64_t>(y));
    const double error = std::fma(magnitude, scale, -y);
    // Above the tie rounds up and an exact tie goes to even: 0.125 at precision 2 gives y 12.5
    // with no error and even 12, so 0.12, while 0.375 gives 37.5 and then 0.38.
    const bool up = error > 0.0 || (error == 0.0 && (whole & 1) != 0);
    return WriteScaled(buf, magnitude, whole + (up ? 1 : 0), precision, std::signbit(value), field);
}

std::size_t detail::FormatWideInt(char* buf, uint64_t magnitude, bool negative, int width)
{
    std::size_t len = 0;
    if (negative)
        buf[len++] = '-';
    // The digits go after the sign, and the returned pointer minus buf covers both.
    len = static_cast<std::size_t>(std::to_chars(buf + len, buf + kMaxChars, magnitude).ptr - buf);
    return PadLeft(buf, len, width);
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
        // Without a hex digit or point after 0x, strtod reads only the 0, so 0x, 0xg and 0x-1 all
        // give 0.
        const bool digitsFollow = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.';
        const auto r = std::from_chars(rest.data() + 2, rest.data() + rest.size(), value,
                                       std::chars_format::hex);
        if (!digitsFollow || r.ec == std::errc::invalid_argument)
            value = 0.0;
        else if (r.ec == std::errc::result_out_of_range)
            value = OutOfRangeValue(rest.substr(0, static_cast<std::size_t>(r.ptr - rest.data())), "pP");
    } else if (StartsWithNoCase(rest, "inf")) {
        // Any text starting with inf in any case, infinity included, gives HUGE_VAL.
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
        // Accumulation stops at INT_MAX + 1, which keeps int64 from overflowing on long digit runs
        // and still lets -2147483648 reach INT_MIN after negation; larger magnitudes clamp to
        // INT_MAX or INT_MIN.
        if (value > static_cast<int64_t>(INT_MAX) + 1)
            value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace numfmt

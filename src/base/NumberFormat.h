#pragma once
#include <charconv>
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
// Right-justifies buf[0, len) in a field of width blanks, as printf does.
std::size_t PadLeft(char* buf, std::size_t len, int width);
}  // namespace detail

// Each writes into buf (at least kMaxChars bytes) and returns the length written. The
// integer forms are inline: exporters call them once per value.
inline std::size_t FormatInt(char* buf, int64_t value, int width = 0)  // %Wd
{
    // Most values fit 32 bits, whose digits come without 64-bit divisions.
    const auto r = value >= INT32_MIN && value <= INT32_MAX
        ? std::to_chars(buf, buf + kMaxChars, static_cast<int32_t>(value))
        : std::to_chars(buf, buf + kMaxChars, value);
    const std::size_t len = static_cast<std::size_t>(r.ptr - buf);
    return width > static_cast<int>(len) ? detail::PadLeft(buf, len, width) : len;
}
inline std::size_t FormatUInt(char* buf, uint64_t value, int width = 0)  // %Wu
{
    const auto r = value <= UINT32_MAX ? std::to_chars(buf, buf + kMaxChars, static_cast<uint32_t>(value))
                                       : std::to_chars(buf, buf + kMaxChars, value);
    const std::size_t len = static_cast<std::size_t>(r.ptr - buf);
    return width > static_cast<int>(len) ? detail::PadLeft(buf, len, width) : len;
}
std::size_t FormatFixed(char* buf, double value, int precision, int width = 0);  // %W.Nf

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

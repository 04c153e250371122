#pragma once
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

// Each writes into buf (at least kMaxChars bytes) and returns the length written.
std::size_t FormatInt(char* buf, int64_t value, int width = 0);       // %Wd
std::size_t FormatUInt(char* buf, uint64_t value, int width = 0);     // %Wu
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

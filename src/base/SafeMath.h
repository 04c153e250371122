#pragma once
#include <cstdint>

// 64-bit checked arithmetic for sizes and offsets taken from files, and the one
// float-to-integer conversion that is defined for every input.
namespace safemath {

// a * b and a + b; false (and out untouched) when the result does not fit.
bool MulU64(uint64_t a, uint64_t b, uint64_t& out);
bool AddU64(uint64_t a, uint64_t b, uint64_t& out);

// Truncates toward zero. NaN gives 0; values beyond the range saturate at its ends.
int64_t TruncToInt64(double value);
int32_t TruncToInt32(double value);

// The low 16 bits of the truncated value, as a file's 16-bit field would hold it.
uint16_t TruncToWord(double value);

// Rounded to single precision; values beyond its range become infinities of their sign.
float NarrowToFloat(double value);

}  // namespace safemath

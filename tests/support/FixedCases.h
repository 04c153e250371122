#pragma once
#include <cstdint>
#include <random>
#include <string>

// One %W.Nf case: a value, its precision and its field width.
struct FixedCase {
    double m_dValue = 0.0;
    int m_nPrecision = 0;
    int m_nWidth = 0;
};

// A reproducible stream of cases, precisions 0 to 17, both signs, in four even shares:
// random bit patterns (NaN, infinities, subnormals and huge values included), decimals
// within a few ulps of a tie at their precision, binary fractions that are exact ties,
// and export-like samples (raw words times a single-precision factor).
class CFixedCaseSource {
public:
    explicit CFixedCaseSource(uint64_t seed) : m_random(seed) {}
    FixedCase Next();

private:
    double NearTie(int precision);
    double BinaryFraction();
    double ExportSample();
    uint64_t Below(uint64_t n) { return m_random() % n; }

    std::mt19937_64 m_random;
    uint64_t m_nCount = 0;
};

// What the C library prints for the case (the caller keeps the C locale).
std::string PrintfFixed(const FixedCase& c);
// What the program's formatter prints for it.
std::string OursFixed(const FixedCase& c);

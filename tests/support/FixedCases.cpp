#include "support/FixedCases.h"

#include "base/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstdio>

FixedCase CFixedCaseSource::Next()
{
    FixedCase c;
    c.m_nPrecision = static_cast<int>(Below(18));
    // Mostly the widths exports use, sometimes wider than one run of blanks.
    c.m_nWidth = Below(8) == 0 ? static_cast<int>(Below(40)) : static_cast<int>(Below(14));
    switch (m_nCount++ % 4) {
    case 0: c.m_dValue = std::bit_cast<double>(m_random()); break;
    case 1: c.m_dValue = NearTie(c.m_nPrecision); break;
    case 2: c.m_dValue = BinaryFraction(); break;
    default:
        c.m_dValue = ExportSample();
        c.m_nPrecision = static_cast<int>(Below(9));
        break;
    }
    if (Below(2) == 0)
        c.m_dValue = -c.m_dValue;
    return c;
}

// (k + 0.5) / 10^precision for k of 1 to 16 digits, then moved up to three ulps either way.
double CFixedCaseSource::NearTie(int precision)
{
    const uint64_t k = Below(static_cast<uint64_t>(std::pow(10.0, static_cast<double>(1 + Below(16)))));
    double value = (static_cast<double>(k) + 0.5) / std::pow(10.0, precision);
    const int steps = static_cast<int>(Below(7)) - 3;
    for (int i = 0; i < std::abs(steps); ++i)
        value = std::nextafter(value, steps < 0 ? 0.0 : HUGE_VAL);
    return value;
}

// m / 2^j: an odd m makes an exact tie at precision j - 1.
double CFixedCaseSource::BinaryFraction()
{
    const uint64_t m = m_random() >> (11 + Below(44));
    return std::ldexp(static_cast<double>(m), -static_cast<int>(1 + Below(60)));
}

// (raw word - offset) x factor, the factor rounded to single precision as the readers keep it.
double CFixedCaseSource::ExportSample()
{
    const double raw = static_cast<double>(static_cast<int16_t>(m_random()));
    const double offset = Below(2) == 0 ? 0.0 : static_cast<double>(Below(4096));
    const float factor = static_cast<float>(std::pow(10.0, static_cast<double>(Below(9)) - 6.0) *
                                            (1.0 + static_cast<double>(Below(1000)) / 100.0));
    return (raw - offset) * static_cast<double>(factor);
}

std::string PrintfFixed(const FixedCase& c)
{
    char buf[numfmt::kMaxChars];
    const int n = std::snprintf(buf, sizeof buf, "%*.*f", c.m_nWidth, c.m_nPrecision, c.m_dValue);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string OursFixed(const FixedCase& c)
{
    return numfmt::Fixed(c.m_dValue, c.m_nPrecision, c.m_nWidth);
}

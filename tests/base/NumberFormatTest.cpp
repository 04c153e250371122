/*
 * Tests the numfmt functions against the C library. Fixed must give the same text as %*.*f, Int
 * and UInt the same as %*lld and %*llu, ParseDouble the same bits as atof, and ParseInt the same
 * value as atoi within int range, saturating outside it. Each check runs the library function and
 * ours on the same input. The last test switches to a locale with a decimal comma to show that
 * numfmt neither prints nor parses by it.
 */
#include "base/NumberFormat.h"
#include "support/DecimalCommaLocale.h"
#include "support/FixedCases.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The 2048-byte buffer holds every case here: the longest, the largest double at %.255f, takes 309
// digits, a dot and 255 more.
std::string Printf(const char* format, auto... args)
{
    char buf[2048];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

}  // namespace

TEST(NumberFormat, FixedMatchesPrintf)
{
    // The values cover exact ties, values just below a tie in binary, a subnormal, the largest
    // double and both infinities.
    const double values[] = {0.0, -0.0, 1.5, 2.5, -2.5, 0.125, 1e-7, 123456.789, -1e300, 0.1 + 0.2, 1e22,
                             0.5, 1.005, 2.675, -0.0004, 0.375, 9.9995, 4294967295.5, 1e-320,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        for (int prec : {0, 1, 2, 3, 6, 8, 10, 17, 40, 255}) {
            for (int width : {0, 1, 8, 14, 17, 60, 680}) {
                EXPECT_EQ(numfmt::Fixed(v, prec, width), Printf("%*.*f", width, prec, v))
                    << v << " prec " << prec << " width " << width;
            }
        }
    }
}

struct FixedHandCase {
    double value;
    int precision;
    const char* expected;  // nullptr: compared with snprintf only (too long to spell)
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Each expected text is the exact decimal of the stored binary value, rounded; for example, 1e23
// is stored as 99999999999999991611392.
const FixedHandCase kFixedHandCases[] = {
    {0.125, 2, "0.12"},  // exact ties go to the even digit
    {0.375, 2, "0.38"},
    {0.0625, 3, "0.062"},
    {0.1875, 3, "0.188"},
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    {-2.5, 0, "-2"},
    {0.5, 0, "0"},
    {1.005, 2, "1.00"},  // just below the tie in binary
    {2.675, 2, "2.67"},
    {1000.0005, 3, "1000.000"},
    {9.9995, 3, "9.999"},
    {4503599627370495.5, 0, "4503599627370496"},  // the last tie below 2^52
    {4503599627370497.0, 1, "4503599627370497.0"},
    {-0.0004, 3, "-0.000"},
    {-0.0, 0, "-0"},
    {-0.0, 3, "-0.000"},
    {1e22, 0, "10000000000000000000000"},
    {1e23, 0, "99999999999999991611392"},
    {5e-324, 3, "0.000"},
    {5e-324, 255, nullptr},
    {0.1, 17, "0.10000000000000001"},
    {0.1, 30, "0.100000000000000005551115123126"},
    {0.1, 255, nullptr},
    {std::numeric_limits<double>::max(), 0, nullptr},
    {-std::numeric_limits<double>::max(), 255, nullptr},
    {kInf, 3, "inf"},
    {-kInf, 0, "-inf"},
    {kNan, 3, "nan"},
    {-kNan, 2, "-nan"},
};

TEST(NumberFormat, FixedHandCases)
{
    for (const FixedHandCase& c : kFixedHandCases) {
        const std::string ours = numfmt::Fixed(c.value, c.precision);
        if (c.expected) {
            EXPECT_EQ(ours, c.expected) << c.value << " at " << c.precision;
        }
        // Every case is also compared with snprintf, so the hand-written text and the library must
        // agree.
        EXPECT_EQ(ours, Printf("%.*f", c.precision, c.value)) << c.value << " at " << c.precision;
    }
}

// Every case is compared whole, padding included; the first mismatches are shown.
TEST(NumberFormat, FixedMatchesSnprintfOnAMillionRandomCases)
{
    // A fixed seed runs the same million cases on each run.
    CFixedCaseSource source(0x7a51c0de);
    int mismatches = 0;
    for (int i = 0; i < 1000000; ++i) {
        const FixedCase c = source.Next();
        const std::string ours = OursFixed(c);
        const std::string libc = PrintfFixed(c);
        // Every mismatch is counted; hexfloat prints each value exactly.
        if (ours != libc && ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << c.m_dValue << " %" << c.m_nWidth << '.' << c.m_nPrecision
                          << "f: ours \"" << ours << "\", snprintf \"" << libc << '"';
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberFormat, NanPrintsLikePrintf)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN with width 6 must be padded the way printf pads it.
    EXPECT_EQ(numfmt::Fixed(nan, 3, 6), Printf("%6.3f", nan));
    EXPECT_EQ(numfmt::Fixed(-nan, 3), Printf("%.3f", -nan));
}

TEST(NumberFormat, IntegersMatchPrintf)
{
    const int64_t signedValues[] = {0, 7, -7, 10, -99, 65535, -65536, 99999999, 100000000, INT32_MAX, INT32_MIN,
                                    9999999999999999, -10000000000000000, INT64_MAX, INT64_MIN};
    const uint64_t unsignedValues[] = {0, 9, 65535, UINT32_MAX, 9999999999999999, 10000000000000000, UINT64_MAX};
    for (int width : {0, 1, 5, 12, 16, 17, 25, 680}) {
        for (int64_t v : signedValues)
            EXPECT_EQ(numfmt::Int(v, width), Printf("%*lld", width, static_cast<long long>(v))) << v;
        for (uint64_t v : unsignedValues)
            EXPECT_EQ(numfmt::UInt(v, width), Printf("%*llu", width, static_cast<unsigned long long>(v))) << v;
    }
}

TEST(NumberFormat, ParseDoubleMatchesAtof)
{
    // The inputs cover hex forms, inf and nan spellings, overflow to infinity, underflow to
    // subnormal or zero, and text that stops early, such as "1,5" and "3 4".
    const char* texts[] = {"", "abc", "12", "  -3.25xyz", "\t\n+7e2", "1e", "1e+", "1e-3", ".5", "5.",
                           "-.5e-1", "1,5", "--5", "+-5", "- 5", "-abc", "-0", "0x1A", "0x1p3", " -0x1.8",
                           "0x", "0xg", "0x-1", "0x.8", "0xinf", "0XNaN1", "0x+1", "inf", "-Infinity", "nan", "nanx", "1e400",
                           "-1e400", "1e-400", "1e-310", "4.9e-324", "0x1p99999", "0x1p-99999",
                           "00012.5000", "123456789012345678901234567890", "\v3", "3 4"};
    for (const char* t : texts) {
        const double expected = std::atof(t);
        const double got = numfmt::ParseDouble(t);
        // NaNs are compared with isnan, and every other result by its bits, which tells -0 from 0.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << t;
        else
            EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << '"' << t << '"';
    }
}

TEST(NumberFormat, ParseIntMatchesAtoiInRange)
{
    const char* texts[] = {"", "x", "42", "  -17abc", "+8", "--8", "+-8", "3.9", "\t 0012", "2147483647",
                           "-2147483648", "1e5", "- 3"};
    // Only inputs inside the int range, where atoi gives a defined result.
    for (const char* t : texts)
        EXPECT_EQ(numfmt::ParseInt(t), std::atoi(t)) << '"' << t << '"';
}

TEST(NumberFormat, ParseIntSaturatesBeyondTheIntRange)
{
    // 2147483648 is one above INT32_MAX.
    EXPECT_EQ(numfmt::ParseInt("2147483648"), INT32_MAX);
    EXPECT_EQ(numfmt::ParseInt("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(numfmt::ParseInt("-2147483649"), INT32_MIN);
    EXPECT_EQ(numfmt::ParseInt("-99999999999999999999999"), INT32_MIN);
}

TEST(NumberFormat, DecimalCommaLocaleChangesNothing)
{
    CDecimalCommaLocale comma;
    // Requires the de_DE.UTF-8 locale; with it active, printf gives "1,5".
    ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale is not installed";
    ASSERT_EQ(Printf("%.1f", 1.5), "1,5");
    EXPECT_EQ(numfmt::Fixed(0.00488f, 8), "0.00488000");
    EXPECT_EQ(numfmt::Fixed(-1234.5, 2, 10), "  -1234.50");
    EXPECT_EQ(numfmt::ParseDouble("2.75"), 2.75);
    // "2,75" parses as 2, because the comma ends the number whatever the locale.
    EXPECT_EQ(numfmt::ParseDouble("2,75"), 2.0);
}

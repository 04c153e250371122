/*
 * Builds small C3D files in memory with CC3dFixture, reads them through CC3dReadHarness and checks
 * how CC3d's accessors read parameters. The checks cover group and parameter lookup by name and
 * the fourth point value as residual and camera mask. They also cover analog scale, offset and
 * zero baseline with their defaults, force plate channels, origins and counts, and text formatting
 * of values. Parameters are stored as words, bytes, reals, characters or a raw type, so the
 * expectations also fix how each storage type is converted or rejected.
 */
#include "C3dReadHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Reads a file with groups ANALOG (-2) and FORCE_PLATFORM (-3), 1 point and 2
// channels of 2 frames x 10 samples; channel c sample i holds 10 x i + c.
class CAccessorFile {
public:
    // Shape, analog samples and both groups are set before add runs, so its parameters come after
    // them and can belong to ANALOG (2) or FORCE_PLATFORM (3).
    explicit CAccessorFile(const std::function<void(CC3dFixture&)>& add, bool real = false)
        : m_fixture(ProcessorFormat::Intel, real)
    {
        m_fixture.SetShape(1, 2, 10, 2);
        for (uint32_t f = 0; f < 2; ++f)
            for (uint16_t s = 0; s < 10; ++s)
                for (uint16_t c = 0; c < 2; ++c)
                    m_fixture.SetAnalog(f, s, c, 10.0 * (f * 10 + s) + c);
        m_fixture.AddGroup(-2, "ANALOG");
        m_fixture.AddGroup(-3, "FORCE_PLATFORM");
        add(m_fixture);
        EXPECT_TRUE(m_harness.Read(m_fixture)) << m_harness.Box();
    }
    const CC3d& operator*() { return m_harness.C3d(); }
    const CC3d* operator->() { return &m_harness.C3d(); }
    CC3dFixture& Fixture() { return m_fixture; }

private:
    CC3dFixture m_fixture;
    CC3dReadHarness m_harness;
};

TEST(C3dAccessors, FindParameterComparesNamesIgnoringCaseInTheFirstGroupOnly)
{
    CAccessorFile r([](CC3dFixture& f) {
        f.AddReals(2, "SCALE", {2}, {1.0f, 2.0f});
        f.AddGroup(-4, "POINT");
        f.AddGroup(-5, "point");
        f.AddWords(4, "FIRST", {}, {1});
        f.AddWords(5, "SECOND", {}, {2});
        f.AddWords(0, "ORPHAN", {}, {3});
    });
    // SCALE was added first, so its index is 0; names match regardless of case.
    EXPECT_EQ(r->FindParameter("Analog", "Scale"), 0);
    EXPECT_EQ(r->FindParameter("POINT", "FIRST"), 1);
    // Two groups match POINT ignoring case, and only the first, id -4, is searched, so SECOND in
    // group 5 is not found.
    EXPECT_EQ(r->FindParameter("POINT", "SECOND"), -1);
    // A parameter in group 0 belongs to no group and cannot be found, even with an empty group
    // name.
    EXPECT_EQ(r->FindParameter("", "ORPHAN"), -1);
    EXPECT_EQ(r->FindParameter("NOGROUP", "SCALE"), -1);
    EXPECT_EQ(r->GetParam("analog", "scale"), &r->m_params[0]);
    EXPECT_EQ(r->GetParam("ANALOG", "MISSING"), nullptr);
}

struct WCase {
    double w;
    float scale;
    bool real;
    float residual;
    const char* mask;
};

TEST(C3dAccessors, FourthPointValueGivesResidualAndCameraMask)
{
    // The cases expect the low byte of the truncated value times the absolute scale as residual,
    // and the high byte as the mask with bit 0 first. For example, 0x0234 with scale -0.5 gives
    // 0x34 x 0.5 = 26 and bit 1 set. Negative values give -1, while reals between -1 and 0
    // truncate to 0.
    const WCase cases[] = {
        {0x0234, -0.5f, true, 26.0f, "0100000"},    {0x00C8, 0.1f, false, 20.0f, "0000000"},
        {-1, 0.1f, false, -1.0f, "0000000"},         {0x7F00, 2.0f, false, 0.0f, "1111111"},
        {-32768, 1.0f, false, -1.0f, "0000000"},     {564.9, -0.5f, true, 26.0f, "0100000"},
        {-0.5, -1.0f, true, 0.0f, "0000000"},        {-1.0, -1.0f, true, -1.0f, "0000000"},
        {70000.7, -1.0f, true, 112.0f, "1000100"},  // 70000 keeps its low 16 bits, 0x1170
        {std::nan(""), -1.0f, true, 0.0f, "0000000"},
    };
    for (const WCase& c : cases) {
        CC3dFixture f(ProcessorFormat::Mips, c.real);
        f.SetShape(1, 0, 0, 2);
        f.m_fScale = c.scale;
        f.SetPoint(1, 0, 1, 2, 3, c.w);
        CC3dReadHarness h;
        ASSERT_TRUE(h.Read(f));
        // mask starts as junk to show that every call overwrites it, also on the -1 results, which
        // leave all seven cameras clear.
        std::string mask = "junk";
        EXPECT_FLOAT_EQ(h.C3d().GetCameraMask(0, 1, mask), c.residual) << c.w;
        EXPECT_EQ(mask, c.mask) << c.w;
        EXPECT_EQ(h.C3d().GetCameraMask(1, 0, mask), -1.0f);  // no such point
        EXPECT_EQ(h.C3d().GetCameraMask(0, 2, mask), -1.0f);  // no such frame
        EXPECT_EQ(mask, "0000000");
    }
}

TEST(C3dAccessors, ScaleOffsetAndGeneralScaleDefaults)
{
    CAccessorFile words([](CC3dFixture& f) {
        f.AddWords(2, "SCALE", {2}, {-2, 3});
        f.AddBytes(2, "OFFSET", {2}, {200, 7});
    });
    EXPECT_EQ(words->GetAnalogScale(0), -2.0f);
    EXPECT_EQ(words->GetAnalogScale(1), 3.0f);
    // Channels past the array and negative channels fall back to 1.
    EXPECT_EQ(words->GetAnalogScale(2), 1.0f);
    EXPECT_EQ(words->GetAnalogScale(-1), 1.0f);
    // Byte 200 reads as the signed value -56 for an offset, while GetValue reports the unsigned
    // 200.
    EXPECT_EQ(words->GetAnalogOffset(0), -56.0f);
    EXPECT_EQ(words->GetParam("ANALOG", "OFFSET")->GetValue(0), 200.0);
    // An offset past the array's end defaults to 2048, as do a raw-typed OFFSET and a missing one
    // below.
    EXPECT_EQ(words->GetAnalogOffset(2), 2048.0f);
    EXPECT_EQ(words->GetGeneralScale(), 1.0f);

    CAccessorFile other([](CC3dFixture& f) {
        f.AddChars(2, "SCALE", {3, 2}, {"2", "3"});
        f.AddRaw(2, "OFFSET", 3, {2}, {0, 0, 0, 0, 0, 0});
        f.AddReals(2, "GEN_SCALE", {}, {0.25f});
    });
    EXPECT_EQ(other->GetAnalogScale(0), 1.0f);
    EXPECT_EQ(other->GetAnalogOffset(0), 2048.0f);
    EXPECT_EQ(other->GetGeneralScale(), 0.25f);

    CAccessorFile none([](CC3dFixture&) {});
    EXPECT_EQ(none->GetAnalogOffset(1), 2048.0f);
    EXPECT_EQ(none->GetGeneralScale(), 1.0f);
}

struct ZeroCase {
    const char* name;
    std::function<void(CC3dFixture&)> zero;
    float expected;  // for channel 1, whose sample i holds 10 x i + 1; offset 5
};

TEST(C3dAccessors, ZeroBaselineAveragesTheOneBasedInclusiveRange)
{
    const auto words = [](int16_t a, int16_t b) {
        return [a, b](CC3dFixture& f) { f.AddWords(3, "ZERO", {2}, {a, b}); };
    };
    // Channel 1 has OFFSET 5. ZERO counts samples from 1 and includes both ends, so reals 1.4 and
    // 3.6 round to 1..4 and average (1+11+21+31)/4 = 16. Equal, reversed, out-of-range,
    // zero-starting, text, one-element and missing ranges all fall back to OFFSET.
    const ZeroCase cases[] = {
        {"OneToTen", words(1, 10), 46.0f},  // samples 0..9: 1, 11, .. 91
        {"WholeChannel", words(1, 20), 96.0f},
        {"EqualEnds", words(5, 5), 5.0f},
        {"Reversed", words(10, 1), 5.0f},
        {"PastTheEnd", words(1, 21), 5.0f},
        {"ZeroStart", words(0, 10), 5.0f},
        {"RealsRounded", [](CC3dFixture& f) { f.AddReals(3, "ZERO", {2}, {1.4f, 3.6f}); }, 16.0f},
        {"Characters", [](CC3dFixture& f) { f.AddChars(3, "ZERO", {2, 2}, {"1", "10"}); }, 5.0f},
        {"OneElement", [](CC3dFixture& f) { f.AddWords(3, "ZERO", {1}, {1}); }, 5.0f},
        {"Missing", [](CC3dFixture&) {}, 5.0f},
    };
    for (const ZeroCase& c : cases) {
        CAccessorFile r([&](CC3dFixture& f) {
            f.AddWords(2, "OFFSET", {2}, {4, 5});
            c.zero(f);
        });
        EXPECT_FLOAT_EQ(r->GetAnalogZeroOffset(1), c.expected) << c.name;
        EXPECT_FLOAT_EQ(r->GetAnalogZeroOffset(7), 2048.0f) << c.name;  // no such channel
    }
}

TEST(C3dAccessors, PlateChannelsFollowEachPlatformsType)
{
    // CHANNEL lists 1 to 20, so a channel number n read from it gives the zero-based index n - 1.
    std::vector<int16_t> channels;
    for (int16_t i = 1; i <= 20; ++i)
        channels.push_back(i);
    CAccessorFile r([&](CC3dFixture& f) {
        // The expectations give a type 2 plate six channels and a type 3 plate eight, so plate 1
        // starts at element 6 and plate 2 at 6 + 8 = 14.
        f.AddWords(3, "TYPE", {3}, {2, 3, 2});
        f.AddWords(3, "CHANNEL", {20}, channels);
    });
    EXPECT_EQ(r->GetForcePlateChannel(0, 0), 0);
    EXPECT_EQ(r->GetForcePlateChannel(0, 5), 5);
    EXPECT_EQ(r->GetForcePlateChannel(1, 0), 6);
    EXPECT_EQ(r->GetForcePlateChannel(1, 7), 13);
    EXPECT_EQ(r->GetForcePlateChannel(2, 0), 14);
    EXPECT_EQ(r->GetForcePlateChannel(2, 5), 19);
    EXPECT_EQ(r->GetForcePlateChannel(2, 6), -1);
    EXPECT_EQ(r->GetForcePlateChannel(3, 0), -1);  // TYPE has no third element

    CAccessorFile unknown([&](CC3dFixture& f) {
        f.AddWords(3, "TYPE", {3}, {2, 5, 2});
        f.AddWords(3, "CHANNEL", {20}, channels);
    });
    EXPECT_EQ(unknown->GetForcePlateChannel(1, 2), 8);  // its own type is not examined
    // Plate 2 follows a plate of type 5, whose channel count is unknown, so its start cannot be
    // found.
    EXPECT_EQ(unknown->GetForcePlateChannel(2, 0), -1);

    CAccessorFile text([](CC3dFixture& f) {
        f.AddReals(3, "TYPE", {1}, {2.0f});
        // Two three-character strings, "2" and "100"; channels stored as text are parsed here,
        // unlike SCALE and ZERO.
        f.AddChars(3, "CHANNEL", {3, 2}, {"2", "100"});
    });
    EXPECT_EQ(text->GetForcePlateChannel(0, 0), 1);
    EXPECT_EQ(text->GetForcePlateChannel(0, 1), 99);  // names no channel of the file
    EXPECT_FALSE(text->IsAnalogChannel(99));
    EXPECT_TRUE(text->IsAnalogChannel(1));
    EXPECT_EQ(text->GetForcePlateChannel(0, 2), -1);

    CAccessorFile reals([](CC3dFixture& f) {
        f.AddWords(3, "TYPE", {1}, {2});
        f.AddReals(3, "CHANNEL", {2}, {4.9f, std::nanf("")});
    });
    EXPECT_EQ(reals->GetForcePlateChannel(0, 0), 3);
    EXPECT_EQ(reals->GetForcePlateChannel(0, 1), -1);  // NaN reads as channel 0

    CAccessorFile missing([](CC3dFixture& f) { f.AddWords(3, "TYPE", {1}, {2}); });
    EXPECT_EQ(missing->GetForcePlateChannel(0, 0), -1);
}

TEST(C3dAccessors, PlateOriginAndCount)
{
    CAccessorFile reals([](CC3dFixture& f) {
        // ORIGIN holds three values per plate, so plate 1 axis 2 is element 1 x 3 + 2 = 5.
        f.AddReals(3, "ORIGIN", {3, 2}, {1, 2, 3, 4, 5, -40});
        f.AddReals(3, "USED", {}, {2.9f});
    });
    EXPECT_EQ(reals->GetForcePlateOrigin(1, 2), -40.0f);
    EXPECT_EQ(reals->GetForcePlateOrigin(2, 0), -1.0f);
    EXPECT_EQ(reals->GetForcePlateCount(), 2);

    CAccessorFile text([](CC3dFixture& f) {
        // Six strings of four characters; plate 1 axis 0 is the fourth, "4.5".
        f.AddChars(3, "ORIGIN", {4, 6}, {"1", "2", "3", "4.5", "5", "6"});
        f.AddChars(3, "USED", {2}, {" 3"});
    });
    EXPECT_EQ(text->GetForcePlateOrigin(1, 0), 4.5f);
    EXPECT_EQ(text->GetForcePlateOrigin(2, 0), 0.0f);
    EXPECT_EQ(text->GetForcePlateCount(), 3);

    const std::function<void(CC3dFixture&)> counts[] = {
        [](CC3dFixture& f) { f.AddWords(3, "USED", {}, {-5}); },
        [](CC3dFixture& f) { f.AddReals(3, "USED", {}, {1e9f}); },
        [](CC3dFixture& f) { f.AddReals(3, "USED", {}, {std::nanf("")}); },
        [](CC3dFixture& f) { f.AddRaw(3, "USED", 3, {}, {1, 0, 0}); },
        [](CC3dFixture&) {},
        [](CC3dFixture& f) { f.AddWords(3, "USED", {}, {255}); },
        [](CC3dFixture& f) { f.AddWords(3, "USED", {}, {256}); },  // one dimension byte counts the plates
    };
    // Counts are kept within 0..255: -5 and NaN give 0, 1e9 and 256 give 255, and a raw type or a
    // missing USED gives 0.
    const int expected[] = {0, 255, 0, 0, 0, 255, 255};
    for (size_t i = 0; i < std::size(expected); ++i) {
        CAccessorFile r(counts[i]);
        EXPECT_EQ(r->GetForcePlateCount(), expected[i]) << i;
        EXPECT_EQ(r->GetForcePlateOrigin(0, 0), 0.0f);
    }
}

TEST(C3dAccessors, FormatParamValueByType)
{
    CAccessorFile r([](CC3dFixture& f) {
        f.AddReals(3, "REAL", {}, {1.23456f});
        f.AddBytes(3, "BYTE", {}, {200});
        f.AddWords(3, "WORD", {}, {-2});
        f.AddChars(3, "TEXT", {2}, {"AB"});
    });
    const CParam* real = r->GetParam("FORCE_PLATFORM", "REAL");
    // Reals are printed with the given number of decimals; an element past the end, a text
    // parameter or no parameter at all gives an empty string.
    EXPECT_EQ(CC3d::FormatParamValue(real, 0, 3), "1.235");
    EXPECT_EQ(CC3d::FormatParamValue(real, 0, 0), "1");
    EXPECT_EQ(CC3d::FormatParamValue(real, 1, 3), "");
    EXPECT_EQ(CC3d::FormatParamValue(r->GetParam("FORCE_PLATFORM", "BYTE"), 0, 2), "200");
    EXPECT_EQ(CC3d::FormatParamValue(r->GetParam("FORCE_PLATFORM", "WORD"), 0, 2), "-2");
    EXPECT_EQ(CC3d::FormatParamValue(r->GetParam("FORCE_PLATFORM", "TEXT"), 0, 2), "");
    EXPECT_EQ(CC3d::FormatParamValue(nullptr, 0, 2), "");
}

}  // namespace

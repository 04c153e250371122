/*
 * Tests DST export through the document harness: a small trial with default settings against a
 * golden file, identical bytes under a decimal-comma locale, the header switch, the point-line
 * layout for each mix of residual, mask, real data and scaling, a frame range inside the file, the
 * highest frame number, scaled analog values, line breaks in file text and the flavour chosen by
 * the lexicon. Each test opens a fixture, sets the switches on the harness's DST settings, exports
 * to a string and compares it whole or one block cut out with Section and split into lines.
 */
#include "c3d/C3dDocHarness.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DstWriterTest, SmallTrialWithDefaultSettingsMatchesGoldenFile)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    ExpectGolden(h.ExportDst(*doc), doc->SourcePath(), "small_trial.dst");
}

TEST(DstWriterTest, DecimalCommaLocaleChangesNoByte)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    // These three switches turn on the scaled analog, scaled point and residual columns, which
    // print decimals, so the comma locale has decimal points it could change.
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    h.m_app.m_dstExport.m_bVideoScaled = 1;
    h.m_app.m_dstExport.m_bShowResid = 1;
    const std::string plain = h.ExportDst(*doc);
    std::string german;
    {
        CDecimalCommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale must be installed";
        german = h.ExportDst(*doc);
    }
    EXPECT_EQ(german, plain);
    // Checks that a decimal value really was in the compared text, so the equality above covered a
    // number the locale could have touched.
    EXPECT_NE(plain.find("0.250"), std::string::npos);
}

TEST(DstWriterTest, HeaderDeselectedLeavesOutHeaderAndEvents)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    // With the header deselected, $OriginalFile follows the first line directly, then the source
    // path and then $POINT; no line anywhere is the header head or the event block head.
    doc->m_bHeaderSel = 0;
    const std::vector<std::string> lines = Lines(h.ExportDst(*doc));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "$OriginalFile");
    EXPECT_EQ(lines[2], doc->SourcePath());
    EXPECT_EQ(lines[3], "$POINT");
    for (const std::string& line : lines)
        EXPECT_TRUE(line != "$HeaderInformation" && line != "$R_HS") << line;
}

// One row per mix of the four switches; the count after the dash in head is 3 plus one for the
// residual column and one for the mask column.
struct PointShapeCase {
    const char* name;
    bool resid;
    bool mask;
    bool real;
    bool scaled;
    const char* head;
    const char* firstLine;   // point 1, frame 1: (100, -200, 0), camera 2, residual 52 x 0.1
    const char* secondLine;  // point 2, frame 2: invalid
};

void PrintTo(const PointShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Worked values: scaled integer data turns 100 -200 0 into 10.000 -20.000 0.000, so this trial's
// factor is 0.1, and the residual 52 x 0.1 prints as 5.200 scaled but 5 unscaled; an invalid point
// gets residual -1 and mask 0000000. Real data ignores the scaling switch, so the last row matches
// the unscaled real rows.
const PointShapeCase kPointShapes[] = {
    {"IntUnscaled", false, false, false, false, "!R_HEEL-3", "100 -200 0 ", "5 6 -7 "},
    {"IntUnscaledResid", true, false, false, false, "!R_HEEL-4", "100 -200 0 5 ", "5 6 -7 -1 "},
    {"IntUnscaledMask", false, true, false, false, "!R_HEEL-4", "100 -200 0 0100000", "5 6 -7 0000000"},
    {"IntUnscaledBoth", true, true, false, false, "!R_HEEL-5", "100 -200 0 5 0100000", "5 6 -7 -1 0000000"},
    {"IntScaled", false, false, false, true, "!R_HEEL-3", "10.000 -20.000 0.000 ", "0.500 0.600 -0.700 "},
    {"IntScaledResid", true, false, false, true, "!R_HEEL-4", "10.000 -20.000 0.000 5.200 ",
     "0.500 0.600 -0.700 -1.000 "},
    {"IntScaledMask", false, true, false, true, "!R_HEEL-4", "10.000 -20.000 0.000 0100000",
     "0.500 0.600 -0.700 0000000"},
    {"IntScaledBoth", true, true, false, true, "!R_HEEL-5", "10.000 -20.000 0.000 5.200 0100000",
     "0.500 0.600 -0.700 -1.000 0000000"},
    {"Real", false, false, true, false, "!R_HEEL-3", "100.000 -200.000 0.000 ", "5.000 6.000 -7.000 "},
    {"RealResid", true, false, true, false, "!R_HEEL-4", "100.000 -200.000 0.000 5.200 ",
     "5.000 6.000 -7.000 -1.000 "},
    {"RealMask", false, true, true, false, "!R_HEEL-4", "100.000 -200.000 0.000 0100000",
     "5.000 6.000 -7.000 0000000"},
    {"RealBothScaledMakesNoDifference", true, true, true, true, "!R_HEEL-5",
     "100.000 -200.000 0.000 5.200 0100000", "5.000 6.000 -7.000 -1.000 0000000"},
};

class DstPointShapeTest : public ::testing::TestWithParam<PointShapeCase> {};

TEST_P(DstPointShapeTest, PointLinesFollowResidMaskAndScaling)
{
    const PointShapeCase& c = GetParam();
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial(ProcessorFormat::Intel, c.real));
    ASSERT_TRUE(doc);
    h.m_app.m_dstExport.m_bShowResid = c.resid;
    h.m_app.m_dstExport.m_bShowMask = c.mask;
    h.m_app.m_dstExport.m_bVideoScaled = c.scaled;
    // Each point block here is its head and three frame lines, so index 4 is the next point's head
    // and index 6 that point's second frame.
    const std::vector<std::string> first = Lines(Section(h.ExportDst(*doc), "!R_HEEL"));
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], c.head);
    EXPECT_EQ(first[1], c.firstLine);
    EXPECT_EQ(first[4].substr(0, 7), "!L_TOE-");
    EXPECT_EQ(first[6], c.secondLine);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DstPointShapeTest, ::testing::ValuesIn(kPointShapes),
                         testing::PrintToStringParamName());

TEST(DstWriterTest, FramesTenToTwelveWriteSampleIndices36To47)
{
    CC3dDocHarness h;
    // Twelve samples over three frames means four analog samples a frame: frame 10 starts at
    // sample index (10 - 1) x 4 = 36 and frame 12 ends at 12 x 4 - 1 = 47; channel n adds n - 1 to
    // each value.
    auto doc = h.Open(CountingTrial(1, 20, 4, 2));
    ASSERT_TRUE(doc);
    doc->SetExportRange(10, 12);
    const std::string text = h.ExportDst(*doc);
    for (int channel = 0; channel < 2; ++channel) {
        const std::string head = "!Channel_0" + std::to_string(channel + 1) + "-1";
        std::vector<std::string> expected = {head};
        for (int k = 36; k <= 47; ++k)
            expected.push_back(std::to_string(k + channel));
        EXPECT_EQ(Lines(Section(text, head, channel == 0 ? "!Channel_02" : "!Marker_01")), expected);
    }
    // The marker x value is the frame index from 0, so frames 10 to 12 write 9, 10 and 11.
    EXPECT_EQ(Lines(Section(text, "!Marker_01")),
              (std::vector<std::string>{"!Marker_01-3", "9 0 0 ", "10 0 0 ", "11 0 0 "}));
    // The header block keeps the file's frames.
    EXPECT_NE(text.find("First Video Frame          : 1\r\nLast Video Frame           : 20\r\n"), std::string::npos);
}

TEST(DstWriterTest, LastFrame65535Ends)
{
    CC3dDocHarness h;
    // Starting at 65533 with three frames puts the last frame at 65535, the largest 16-bit frame
    // number; the export still writes exactly three marker lines, x 0 to 2.
    auto doc = h.Open(CountingTrial(65533, 3));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetLastFrame(), 65535u);
    EXPECT_EQ(Lines(Section(h.ExportDst(*doc), "!Marker_01")),
              (std::vector<std::string>{"!Marker_01-3", "0 0 0 ", "1 0 0 ", "2 0 0 "}));
}

TEST(DstWriterTest, ScaledAnalogUsesOffsetAndSinglePrecisionFactor)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    // Precision 4 gives four decimals; the expected channel 2 values rise by 2.5 a sample and
    // channel 3 by 5.0.
    h.m_app.m_dstExport.m_nPrecision = 4;
    const std::string text = h.ExportDst(*doc);
    // Channel 2: (sample - 10) x (0.25 x 1.0); channel 3: (sample + 5) x 0.5.
    EXPECT_EQ(Lines(Section(text, "!EMG2-1", "!Channel_03")),
              (std::vector<std::string>{"!EMG2-1", "-7.2500", "-4.7500", "-2.2500", "0.2500", "2.7500", "5.2500"}));
    EXPECT_EQ(Lines(Section(text, "!Channel_03-1", "!R_HEEL")),
              (std::vector<std::string>{"!Channel_03-1", "-6.5000", "-1.5000", "3.5000", "8.5000", "13.5000",
                                        "18.5000"}));
}

TEST(DstWriterTest, LineBreaksInsideFileTextBecomeBlanks)
{
    CC3dDocHarness h;
    CC3dFixture f = SmallTrial();
    // The group description holds CR LF and the CHAR parameter a bare LF; each break character
    // becomes one blank, so CR LF gives two blanks and the text stays on one line.
    f.AddGroup(-4, "NOTES", "line one\r\nline two");
    f.AddChars(4, "TEXT", {5, 1}, {"a\nb"});
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    const std::string text = h.ExportDst(*doc);
    EXPECT_NE(text.find("Description                : line one  line two\r\n"), std::string::npos);
    EXPECT_NE(text.find("Data Type                  :CHAR\r\na b\r\n"), std::string::npos);
}

// The DST settings' lexicon picks the flavour; a value no flavour has writes the full one.
TEST(DstWriterTest, LexiconPicksTheFlavour)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "#!DST-2.0 Data file created by Tavix2 2.560\r\n$OriginalFile\r\n"},
        {1, "#!DST-2.0 VDO-2.0\r\n!MarkerFrequency\r\n"},
        {2, "#!DST-1.0 EXP-1.0 "},
        {7, "#!DST-2.0 Data file created by Tavix2 2.560\r\n$OriginalFile\r\n"},
    };
    for (const auto& [lexicon, head] : cases) {
        CC3dDocHarness h;
        auto doc = h.Open(SmallTrial());
        ASSERT_TRUE(doc);
        h.m_app.m_dstExport.m_nLexicon = lexicon;
        // rfind(head, 0) == 0 checks that the export starts with the expected head; lexicon 0 and
        // the unknown 7 both give the full flavour.
        EXPECT_EQ(h.ExportDst(*doc).rfind(head, 0), 0u) << int(lexicon);
    }
}

}  // namespace

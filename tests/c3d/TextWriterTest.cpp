/*
 * Opens generated counting trials, a small trial or a built fixture through CC3dDocHarness,
 * changes m_textExport settings, exports text and checks the result. DataTable cuts the text into
 * blocks at empty lines and picks the analog or point table by its head row. The tests then check
 * the first column in frame or time mode, header and row alignment with residual and mask columns,
 * Mean and StdDev rows, locale independence, many channels and the parameter-length error in the
 * log.
 */
#include "c3d/C3dDocHarness.h"
#include "support/DecimalCommaLocale.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The n-th data table of a file (0 analog, 1 points when both are written): a block
// of lines between empty lines whose head row starts with "Frames" or "Time  ".
std::vector<std::string> DataTable(const std::string& text, int n)
{
    // Starts with one block so lines before the first empty line have somewhere to go; runs of
    // empty lines make empty blocks, which the search below skips.
    std::vector<std::vector<std::string>> blocks(1);
    for (const std::string& line : Lines(text)) {
        if (line.empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    for (const auto& block : blocks) {
        // rfind(x, 0) == 0 is a starts-with test, and n is counted down only on matching blocks,
        // so n = 1 returns the second data table; with too few tables the result is empty.
        if (!block.empty() && (block[0].rfind("Frames", 0) == 0 || block[0].rfind("Time  ", 0) == 0) && n-- == 0)
            return block;
    }
    return {};
}

// Index 0 is the analog table and index 1 the point table, which holds only when the analog table
// is written first.
std::vector<std::string> AnalogTable(const std::string& text) { return DataTable(text, 0); }
std::vector<std::string> PointTable(const std::string& text) { return DataTable(text, 1); }

TEST(TextWriterTest, SmallTrialWithDefaultSettingsMatchesGoldenFile)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    ExpectGolden(h.ExportText(*doc), doc->SourcePath(), "small_trial.txt");
}

// Scaling, residuals, statistics and the time column are on so that many decimal numbers are
// written. The "0.010" check proves the plain export really uses a decimal point, so equality with
// the comma-locale export is not met by output that has no decimals.
TEST(TextWriterTest, DecimalCommaLocaleChangesNoByte)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_bAnalogScaled = s.m_bVideoScaled = s.m_bShowResid = s.m_bMeanStdDev = 1;
    s.m_bSamplesByFrame = 0;
    const std::string plain = h.ExportText(*doc);
    std::string german;
    {
        CDecimalCommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale must be installed";
        german = h.ExportText(*doc);
    }
    EXPECT_EQ(german, plain);
    EXPECT_NE(plain.find("0.010"), std::string::npos);
}

struct FirstColumnCase {
    const char* name;
    bool byFrame;
    bool startAtZero;
    std::vector<std::string> analog;  // first cells of the four analog rows
    std::string point;                // first cell of the one point row
};

void PrintTo(const FirstColumnCase& c, std::ostream* os)
{
    *os << c.name;
}

// Frame 5 with four samples per frame starts at zero-based analog sample (5 - 1) * 4 = 16, so
// counting from the file start shows 17 to 20 and point frame 5. Time is (5 - 1) / 50 = 0.080 s,
// stepping 1 / (50 * 4) = 0.005 s per analog sample. Start-at-zero restarts both at 1 or 0.000.
const FirstColumnCase kFirstColumnCases[] = {
    {"CountFromTheFileStart", true, false, {"  17", "  18", "  19", "  20"}, "   5"},
    {"CountFromOne", true, true, {"   1", "   2", "   3", "   4"}, "   1"},
    {"TimeFromTheFileStart", false, false, {" 0.080", " 0.085", " 0.090", " 0.095"}, " 0.080"},
    {"TimeFromZero", false, true, {" 0.000", " 0.005", " 0.010", " 0.015"}, " 0.000"},
};

class TextFirstColumnTest : public ::testing::TestWithParam<FirstColumnCase> {};

// Frames 5 to 5 of a file starting at frame 1, four samples per frame, 50 frames/s.
TEST_P(TextFirstColumnTest, FirstColumnCountsOrTimesTheRows)
{
    const FirstColumnCase& c = GetParam();
    CC3dDocHarness h;
    auto doc = h.Open(CountingTrial());
    ASSERT_TRUE(doc);
    doc->SetExportRange(5, 5);
    h.m_app.m_textExport.m_bSamplesByFrame = c.byFrame;
    h.m_app.m_textExport.m_bStartAtZero = c.startAtZero;
    const std::string text = h.ExportText(*doc);
    const std::vector<std::string> analog = AnalogTable(text);
    ASSERT_EQ(analog.size(), 5u) << text;
    EXPECT_EQ(analog[0].substr(0, 6), c.byFrame ? "Frames" : "Time  ");
    for (std::size_t i = 0; i < 4; ++i) {
        // After the first tab each row holds 16 + i, right-aligned in 12 characters (10 spaces
        // before the two digits), which is the zero-based sample number this trial stores.
        EXPECT_EQ(analog[i + 1].substr(0, analog[i + 1].find('\t')), c.analog[i]);
        EXPECT_EQ(analog[i + 1].substr(analog[i + 1].find('\t')), "\t" + std::string(10, ' ') + std::to_string(16 + i));
    }
    const std::vector<std::string> points = PointTable(text);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].substr(0, points[1].find('\t')), c.point);
}

INSTANTIATE_TEST_SUITE_P(Modes, TextFirstColumnTest, ::testing::ValuesIn(kFirstColumnCases),
                         testing::PrintToStringParamName());

// Frames 1 to 20 with two samples per frame give 40 analog rows and 20 point rows plus a head
// each. The analog time steps 1 / 100 = 0.010 s, so the last row is 39 * 0.010 = 0.390, while
// points step 0.020 s.
TEST(TextWriterTest, TimeColumnAtFiftyFramesAndTwoSamplesPerFrame)
{
    CC3dDocHarness h;
    auto doc = h.Open(CountingTrial(1, 20, 2));
    ASSERT_TRUE(doc);
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    const std::string text = h.ExportText(*doc);
    const std::vector<std::string> analog = AnalogTable(text);
    const std::vector<std::string> points = PointTable(text);
    ASSERT_EQ(analog.size(), 41u);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(analog[1].substr(0, 6) + analog[2].substr(0, 6) + analog[3].substr(0, 6), " 0.000 0.010 0.020");
    EXPECT_EQ(analog[40].substr(0, 6), " 0.390");
    EXPECT_EQ(points[1].substr(0, 6) + points[2].substr(0, 6), " 0.000 0.020");
}

struct AlignmentCase {
    const char* name;
    bool delimitNames;
    bool doubleLimit;
    bool resid;
    bool mask;
    const char* head;
    const char* row;
};

void PrintTo(const AlignmentCase& c, std::ostream* os)
{
    *os << c.name;
}

// Undelimited names join the heads with spaces while the rows keep their commas. Res and Msk heads
// and cells follow the Z column with no padding, and the double trajectory limit adds a trailing
// comma after each marker's columns.
const AlignmentCase kAlignmentCases[] = {
    {"Defaults", true, true, false, false, "Frames, Marker 01 X, Marker 01 Y, Marker 01 Z,",
     "   1,           0,           0,           0,"},
    {"UndelimitedNames", false, true, false, false, "Frames Marker 01 X Marker 01 Y Marker 01 Z",
     "   1,           0,           0,           0,"},
    {"ResidAndMask", true, false, true, true, "Frames, Marker 01 X, Marker 01 Y, Marker 01 Z,Marker 01 Res,Marker 01 Msk",
     "   1,           0,           0,           0,       0.000,0000000"},
    {"UndelimitedResid", false, false, true, false, "Frames Marker 01 X Marker 01 Y Marker 01 ZMarker 01 Res",
     "   1,           0,           0,           0,       0.000"},
    {"EverythingOn", true, true, true, true,
     "Frames, Marker 01 X, Marker 01 Y, Marker 01 Z,Marker 01 Res,Marker 01 Msk,",
     "   1,           0,           0,           0,       0.000,0000000,"},
    {"UndelimitedMaskDoubleLimit", false, true, false, true, "Frames Marker 01 X Marker 01 Y Marker 01 ZMarker 01 Msk",
     "   1,           0,           0,           0,0000000,"},
};

class TextAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignmentTest, HeadAndRowsOfThePointTable)
{
    const AlignmentCase& c = GetParam();
    CC3dDocHarness h;
    auto doc = h.Open(CountingTrial());
    ASSERT_TRUE(doc);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_nDelimiter = 0;
    s.m_bDelimitColNames = c.delimitNames;
    s.m_bDoubleLimitTrajectory = c.doubleLimit;
    s.m_bShowResid = c.resid;
    s.m_bShowMask = c.mask;
    const std::string text = h.ExportText(*doc);
    // The text must begin with an OriginalFile line naming the source path, whatever the layout.
    EXPECT_EQ(text.rfind("OriginalFile," + doc->SourcePath() + "\r\n", 0), 0u);
    const std::vector<std::string> points = PointTable(text);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0], c.head);
    EXPECT_EQ(points[1], c.row);
    // The analog head depends only on the delimit-names setting; the residual, mask and
    // double-limit settings leave it unchanged.
    EXPECT_EQ(AnalogTable(text)[0], c.delimitNames ? "Frames,  Channel 01" : "Frames  Channel 01");
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextAlignmentTest, ::testing::ValuesIn(kAlignmentCases),
                         testing::PrintToStringParamName());

// Frame 5 of a one-sample-per-frame trial gives one analog row holding 4 and one point row, so
// each Mean equals that row's value and each StdDev is 0.
TEST(TextWriterTest, OneRowTablesHaveTheirValueAsMeanAndNoDeviation)
{
    CC3dDocHarness h;
    auto doc = h.Open(CountingTrial(1, 20, 1));
    ASSERT_TRUE(doc);
    doc->SetExportRange(5, 5);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_nDelimiter = 0;
    s.m_bMeanStdDev = s.m_bShowResid = s.m_bShowMask = s.m_bVideoScaled = 1;
    const std::string text = h.ExportText(*doc);
    EXPECT_EQ(AnalogTable(text), (std::vector<std::string>{"Frames,  Channel 01", "   5,           4",
                                                            "Mean,           4", "StdDev,           0"}));
    const std::vector<std::string> points = PointTable(text);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1], "   5,       0.400,       0.000,       0.000,       0.000,0000000,");
    // The mask column has an empty cell, so each value stays under its own head.
    EXPECT_EQ(points[2], "Mean,       0.400,       0.000,       0.000,       0.000,,");
    EXPECT_EQ(points[3], "StdDev,       0.000,       0.000,       0.000,       0.000,,");
}

struct PointStatsCase {
    const char* name;
    bool resid;
    bool mask;
    bool doubleLimit;
    const char* mean;
};

void PrintTo(const PointStatsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Two points: in the Mean and StdDev rows the mask column gets an empty cell and the
// extra trajectory delimiter its own, so every mean stands under its head.
const PointStatsCase kPointStatsCases[] = {
    {"Plain", false, false, false, "Mean,10.1,-20.1,3.0,0.5,0.6,-0.7"},
    {"MaskOnly", false, true, false, "Mean,10.1,-20.1,3.0,,0.5,0.6,-0.7,"},
    {"MaskDoubleLimit", false, true, true, "Mean,10.1,-20.1,3.0,,,0.5,0.6,-0.7,,"},
    {"ResidMask", true, true, false, "Mean,10.1,-20.1,3.0,5.2,,0.5,0.6,-0.7,0.0,"},
    {"EverythingOn", true, true, true, "Mean,10.1,-20.1,3.0,5.2,,,0.5,0.6,-0.7,0.0,,"},
};

class TextPointStatsTest : public ::testing::TestWithParam<PointStatsCase> {};

// The small trial's point table has a head, three rows, Mean and StdDev, hence six lines. Width 1
// and precision 1 keep the cells minimal, so the exact Mean row can be written out. StdDev must
// have as many commas as Mean so its cells line up too.
TEST_P(TextPointStatsTest, MeanRowKeepsEveryValueUnderItsHead)
{
    const PointStatsCase& c = GetParam();
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_nDelimiter = 0;
    s.m_nColumnWidth = 1;
    s.m_nPrecision = 1;
    s.m_bMeanStdDev = s.m_bVideoScaled = 1;
    s.m_bShowResid = c.resid;
    s.m_bShowMask = c.mask;
    s.m_bDoubleLimitTrajectory = c.doubleLimit;
    const std::vector<std::string> points = PointTable(h.ExportText(*doc));
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[4], c.mean);
    EXPECT_EQ(points[5].substr(0, 7), "StdDev,");
    EXPECT_EQ(std::count(points[5].begin(), points[5].end(), ','), std::count(points[4].begin(), points[4].end(), ','));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextPointStatsTest, ::testing::ValuesIn(kPointStatsCases),
                         testing::PrintToStringParamName());

// 60000 frames of 10 samples all hold 1234, scaled as (1234 - 2000) * 0.1f; since 0.1f is slightly
// above 0.1 the mean prints as -76.60000114. The 600000 equal values must still give a deviation
// printed as exact zero at eight decimals.
TEST(TextWriterTest, LongConstantColumnHasNoDeviation)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(0, 1, 10, 60000);
    f.SetGenerator([](uint32_t, uint32_t) { return 1234.0; });
    f.AddGroup(-2, "ANALOG", "");
    f.AddReals(2, "SCALE", {1}, {0.1f});
    f.AddWords(2, "OFFSET", {1}, {2000});
    CC3dDocHarness h;
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_bMeanStdDev = s.m_bAnalogScaled = 1;
    s.m_nPrecision = 8;
    const std::vector<std::string> lines = Lines(h.ExportText(*doc));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Mean\t-76.60000114");
    EXPECT_EQ(lines.back(), "StdDev\t  0.00000000");
}

// Two frames of one sample and 300 channels, where channel c holds c; each cell after a comma is
// padded to 12 characters, so the first row is fully predictable.
TEST(TextWriterTest, EveryOneOfManyChannelsHasItsOwnData)
{
    CC3dDocHarness h;
    auto doc = h.Open(CountingTrial(1, 2, 1, 300));
    ASSERT_TRUE(doc);
    h.m_app.m_textExport.m_nDelimiter = 0;
    const std::vector<std::string> analog = AnalogTable(h.ExportText(*doc));
    ASSERT_EQ(analog.size(), 3u);
    std::string expected = "   1";
    for (int c = 0; c < 300; ++c) {
        const std::string v = std::to_string(c);
        expected += "," + std::string(12 - v.size(), ' ') + v;
    }
    EXPECT_EQ(analog[1], expected);
}

TEST(TextWriterTest, ScaledAnalogAndUnscaledIntegerPoints)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    TextExportSettings& s = h.m_app.m_textExport;
    s.m_nDelimiter = 0;
    s.m_bAnalogScaled = 1;
    s.m_nPrecision = 2;
    const std::string text = h.ExportText(*doc);
    const std::vector<std::string> analog = AnalogTable(text);
    ASSERT_EQ(analog.size(), 7u);
    EXPECT_EQ(analog[0], "Frames,        EMG1,        EMG2,  Channel 03");
    EXPECT_EQ(analog[1], "   1,       -2.50,       -7.25,       -6.50");
    // Integer points: raw times the scale factor, rounded to whole numbers when unscaled.
    EXPECT_EQ(PointTable(text)[2], "   2,          10,         -20,           3,,           1,           1,          -1,");
}

// Adding a string to the first parameter, a character parameter, makes its stored length disagree;
// the export must still write text and log the error with the document's source path.
TEST(TextWriterTest, ParameterLengthReportGivesTheAdcDocumentsName)
{
    CC3dDocHarness h;
    auto doc = h.Open(SmallTrial());
    ASSERT_TRUE(doc);
    CParam& labels = doc->m_reader.m_params.front();
    ASSERT_EQ(labels.m_nType, -1);
    labels.m_arrStrings.push_back("EXTRA");
    EXPECT_FALSE(h.ExportText(*doc).empty());
    EXPECT_NE(h.Log().find("ERROR in " + doc->SourcePath() + " [CAdcDoc::WriteTextParams()] Incorrect Parameter Length"),
              std::string::npos);
}

}  // namespace

/*
 * Tests opening BTS EMG files as documents and exporting them as DST and as text tables. One
 * fixture opens a real sample recording and checks line counts, byte sizes, header lines and
 * chosen samples of both exports. The other tests build synthetic files through CBtsFixture and
 * change export settings on the harness's app between exports of one document. Small helpers split
 * a line into tab-separated fields, right-justify values to the tables' 12-character columns and
 * find a row by its first field.
 */
#include "BtsDocHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The eight channel names of the real sample in file order; the exports show them padded to 8
// characters.
const char* const kLabels[8] = {"R_RF", "R_BFCL", "R_TA", "R_GAL", "L_RF", "L_BFCL", "L_TA", "L_GAL"};

std::string Field(const std::string& line, size_t column, char delimiter = '\t')
{
    size_t start = 0;
    for (size_t i = 0; i < column; ++i) {
        start = line.find(delimiter, start);
        if (start == std::string::npos)
            return "<none>";
        ++start;
    }
    return line.substr(start, line.find(delimiter, start) - start);
}

// Pads on the left only and never truncates: "-5" at width 12 gets ten blanks, while a
// 13-character text comes back unchanged.
std::string RightJustified(const std::string& text, size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The text table's row whose first field is first.
std::string RowOf(const std::vector<std::string>& lines, const std::string& first)
{
    const auto row =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return Field(l, 0) == first; });
    return row == lines.end() ? std::string() : *row;
}

class BtsRealFileExport : public testing::Test {
protected:
    // Each test gets a fresh fixture, so settings changed on h in one test do not carry into the
    // next.
    void SetUp() override
    {
        m_doc = h.OpenPath(SamplePath("bts/1123xa01.EMG"));
        ASSERT_NE(m_doc, nullptr);
    }

    CBtsDocHarness h;
    std::unique_ptr<CBtsDoc> m_doc;
};

TEST_F(BtsRealFileExport, OpensOnTheWholeRecording)
{
    EXPECT_EQ(m_doc->m_nFirstFrame, 1u);
    EXPECT_EQ(m_doc->m_nLastFrame, 4564u);
    EXPECT_EQ(m_doc->m_strAnalogSel, "11111111");
    // Labels come back padded with blanks to 8 characters.
    EXPECT_EQ(m_doc->AnalogLabels(), std::vector<std::string>({"R_RF    ", "R_BFCL  ", "R_TA    ", "R_GAL   ",
                                                               "L_RF    ", "L_BFCL  ", "L_TA    ", "L_GAL   "}));
}

TEST_F(BtsRealFileExport, DstWithTheDefaultSettings)
{
    const std::string dst = h.ExportDst(*m_doc);
    const std::vector<std::string> lines = Lines(dst);
    EXPECT_EQ(lines.size(), 36908u);
    // The source path is written once into the export, so the expected size is a fixed count plus
    // the path's length.
    EXPECT_EQ(dst.size(), 135095u + m_doc->SourcePath().size());
    ASSERT_GE(lines.size(), 32344u);
    const char* header[] = {"$HeaderInformation", "Number of Analog Channels  : 8",
                            "Sampling Rate              : 1000.0000 Hz", "Start Time                 : 0.000 sec",
                            "End Time                  : 4.564 sec"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[3 + i], header[i]) << "line " << 4 + i;
    // Each channel block is a head line plus 4564 samples, so heads step by 4565 lines; the values
    // are 1-based, hence the -1 below.
    const size_t heads[8] = {389, 4954, 9519, 14084, 18649, 23214, 27779, 32344};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(lines[heads[c] - 1], std::string("!") + kLabels[c] + "-1") << c;
    // Index 1389 lies 1001 lines past R_RF's head at index 388, so it is frame 1001 of R_RF, whose
    // stored value is 1.
    EXPECT_EQ(lines[1389], "1");
}

TEST_F(BtsRealFileExport, TextWithTheDefaultSettings)
{
    const std::string text = h.ExportText(*m_doc);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines.size(), 4618u);
    EXPECT_EQ(text.size(), 504440u + m_doc->SourcePath().size());
    ASSERT_GE(lines.size(), 54u);
    std::string names = "Frames";
    for (const char* label : kLabels)
        names += "\t" + RightJustified(std::string(label) + std::string(8 - std::string(label).size(), ' '), 12);
    EXPECT_EQ(lines[53], names);
    std::string row = "1001";
    // Stored values of frame 1001 in channel order, printed as integers by default.
    for (int v : {1, -6, 18, 2, 0, 0, 42, 2})
        row += "\t" + RightJustified(std::to_string(v), 12);
    EXPECT_EQ(RowOf(lines, "1001"), row);
    // The parameters' lengths agree, so no "[CBtsDoc::WriteTextParams()]" report.
    EXPECT_EQ(h.m_ui.calls, std::vector<std::string>());
}

// The scale setting adds decimals only; Mean and StdDev are of the stored samples.
TEST_F(BtsRealFileExport, TextScaledInTimeModeWithMeanAndStdDev)
{
    h.m_app.m_textExport.m_bAnalogScaled = 1;
    h.m_app.m_textExport.m_nPrecision = 3;
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    h.m_app.m_textExport.m_bMeanStdDev = 1;
    const std::vector<std::string> lines = Lines(h.ExportText(*m_doc));
    // In time mode the first field is the time: frame 1001 at 1000 Hz gives 1.001 seconds, with
    // one leading blank.
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" 1.001\t", 0) == 0; });
    ASSERT_NE(row, lines.end());
    // The stored values of frame 1001 again, only with the three decimals that precision 3 asks
    // for.
    const char* samples[8] = {"1.000", "-6.000", "18.000", "2.000", "0.000", "0.000", "42.000", "2.000"};
    for (size_t c = 0; c < 8; ++c)
        EXPECT_EQ(Field(*row, c + 1), RightJustified(samples[c], 12)) << c;
    const std::string mean = RowOf(lines, "Mean");
    const std::string stdDev = RowOf(lines, "StdDev");
    const char* means[8] = {"0.012", "-0.048", "0.043", "-0.149", "-0.016", "0.094", "0.008", "-0.063"};
    const char* deviations[8] = {"3.018", "5.897", "19.989", "12.386", "2.281", "14.098", "22.306", "13.879"};
    for (size_t c = 0; c < 8; ++c) {
        EXPECT_EQ(Field(mean, c + 1), RightJustified(means[c], 12)) << mean;
        EXPECT_EQ(Field(stdDev, c + 1), RightJustified(deviations[c], 12)) << stdDev;
    }
}

CBtsFixture TwoChannels()
{
    CBtsFixture f;
    f.SetChannels(2);
    // 1.200 s to 3.700 s at 1000 Hz spans 2500 frames, the count SetFrames supplies for both
    // channels.
    f.SetTimes(1, 200, 3, 700);
    f.SetRate(1000);
    f.SetLabel(0, "EMG1");
    f.SetLabel(1, "EMG2");
    f.SetFrames(2500, 2);
    return f;
}

TEST(BtsDoc, HeaderLinesReportTheRecordingsRateAndTimes)
{
    CBtsDocHarness h;
    auto doc = h.Open(TwoChannels());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nLastFrame, 2500u);
    EXPECT_NE(h.ExportDst(*doc).find("$HeaderInformation\r\n"
                                     "Number of Analog Channels  : 2\r\n"
                                     "Sampling Rate              : 1000.0000 Hz\r\n"
                                     "Start Time                 : 1.200 sec\r\n"
                                     "End Time                  : 3.700 sec\r\n"
                                     "$"),
              std::string::npos);
    // Delimiter setting 0 gives commas, as the expected header lines show.
    h.m_app.m_textExport.m_nDelimiter = 0;
    const std::string text = h.ExportText(*doc);
    EXPECT_NE(text.find("OriginalFile," + doc->SourcePath() + "\r\n"
                        "Number of Analog Channels,2\r\n"
                        "Sampling Frequency,1000.0000 Hz\r\n"
                        "StartTime,1.200 sec\r\n"
                        "End Time,3.700 sec\r\n"),
              std::string::npos)
        << text.substr(0, 300);
    // The text header gives times only, no frame lines.
    EXPECT_EQ(text.find("First Frame"), std::string::npos);
}

// The stored sample itself, with or without decimals: no offset, no scale.
TEST(BtsDoc, SamplesAreNeverScaled)
{
    CBtsFixture f = TwoChannels();
    // A nonzero Scale entry for channel 0, which neither export may apply.
    f.SetTableEntry(512, 0, 7);  // Scale
    f.SetFrames(2500, 2, [](uint32_t, int) -> int16_t { return -5; });
    CBtsDocHarness h;
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    // With the range cut to frame 1 the -5 lands right after the channel head in the DST and in
    // the text row whose frame field is "   1".
    ASSERT_TRUE(doc->SetFrames(1, 1));
    struct Case {
        int scaled;
        const char* dstValue;
        const char* textValue;
    };
    // Scaled output only adds the configured three decimals; unscaled output prints the integer.
    for (const Case c : {Case{1, "-5.000", "-5.000"}, Case{0, "-5", "-5"}}) {
        h.m_app.m_dstExport.m_bAnalogScaled = c.scaled;
        h.m_app.m_dstExport.m_nPrecision = 3;
        h.m_app.m_textExport.m_bAnalogScaled = c.scaled;
        h.m_app.m_textExport.m_nPrecision = 3;
        h.m_app.m_textExport.m_bSamplesByFrame = 1;
        EXPECT_NE(h.ExportDst(*doc).find("!EMG1-1\r\n" + std::string(c.dstValue) + "\r\n"), std::string::npos)
            << c.scaled;
        const std::vector<std::string> lines = Lines(h.ExportText(*doc));
        // With samples by frame the first field is the frame number, right-justified in four
        // characters.
        EXPECT_EQ(Field(RowOf(lines, "   1"), 1), RightJustified(c.textValue, 12)) << c.scaled;
    }
}

TEST(BtsDoc, TimeColumnStepsByOneSampleAtTheHeadersRate)
{
    CBtsFixture f;
    f.SetChannels(1);
    f.SetTimes(0, 0, 1, 0);
    // One second at 500 Hz: 500 frames, one time step of 0.002 s.
    f.SetRate(500);
    f.SetFrames(500, 1);
    CBtsDocHarness h;
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    struct Case {
        int startAtZero;
        const char* first[3];
    };
    // Without start-at-zero frame 1 shows 1/500 = 0.002 s; with it every time drops by one step,
    // so frame 1 reads 0.000.
    for (const Case c : {Case{0, {" 0.002", " 0.004", " 0.006"}}, Case{1, {" 0.000", " 0.002", " 0.004"}}}) {
        h.m_app.m_textExport.m_bStartAtZero = c.startAtZero;
        const std::vector<std::string> lines = Lines(h.ExportText(*doc));
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [&](const std::string& l) { return Field(l, 0) == c.first[0]; });
        ASSERT_NE(row, lines.end()) << c.startAtZero;
        // Two more rows must follow the match before row[1] and row[2] are read.
        ASSERT_LT(row + 2, lines.end());
        EXPECT_EQ(Field(row[1], 0), c.first[1]);
        EXPECT_EQ(Field(row[2], 0), c.first[2]);
    }
}

// Past 16 bits: the range, the Frames dialog and both exports reach the last frame.
TEST(BtsDoc, SeventyThousandFramesExportWhole)
{
    CBtsFixture f;
    f.SetChannels(1);
    // 70 s at 1000 Hz gives 70000 frames, more than a 16-bit count holds.
    f.SetTimes(0, 0, 70, 0);
    f.SetRate(1000);
    f.SetLabel(0, "EMG1");
    f.SetFrames(70000, 1);
    CBtsDocHarness h;
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nFirstFrame, 1u);
    EXPECT_EQ(doc->m_nLastFrame, 70000u);
    const FramesRange range = doc->GetFramesRange();
    EXPECT_EQ(range.m_nMinFrame, 1u);
    EXPECT_EQ(range.m_nMaxFrame, 70000u);
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 70000");
    const std::vector<std::string> dst = Lines(h.ExportDst(*doc));
    const auto head = std::find(dst.begin(), dst.end(), "!EMG1-1");
    ASSERT_NE(head, dst.end());
    // EMG1 is the only channel, so its block runs to the end of the export and each line after its
    // head is one sample.
    EXPECT_EQ(dst.end() - head - 1, 70000);
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    h.m_app.m_textExport.m_nPrecision = 3;
    const std::vector<std::string> text = Lines(h.ExportText(*doc));
    ASSERT_FALSE(text.empty());
    // The last row's time is 70000 / 1000 = 70.000 s, showing the text reaches the last frame.
    EXPECT_EQ(Field(text.back(), 0), "70.000");
}

TEST(BtsDoc, NoChannelsExportHeaderGroupsAndParametersOnly)
{
    CBtsFixture f;
    // No SetChannels call: the channel count stays at the fixture's default, which the header line
    // below expects to be 0.
    f.SetTimes(0, 0, 1, 0);
    CBtsDocHarness h;
    auto doc = h.Open(f);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_strAnalogSel, "");
    const std::string dst = h.ExportDst(*doc);
    EXPECT_NE(dst.find("Number of Analog Channels  : 0\r\n"), std::string::npos);
    // The parameter section is still written; FSWPresent is one of its names.
    EXPECT_NE(dst.find("FSWPresent"), std::string::npos);
    EXPECT_EQ(dst.find("!Channel"), std::string::npos);
    const std::string text = h.ExportText(*doc);
    EXPECT_NE(text.find("FSWPresent"), std::string::npos);
    // On failure the message shows the export's last 300 characters.
    EXPECT_EQ(text.find("Frames"), std::string::npos) << text.substr(text.size() > 300 ? text.size() - 300 : 0);
}

}  // namespace

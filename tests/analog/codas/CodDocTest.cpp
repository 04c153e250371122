/*
 * Drives CCodDoc end to end through CCodDocHarness. Each test opens the shared sample recording or
 * a CodasFixture file and sets export options on the harness's application. It then exports as
 * DST, as text or, with DST lexicon 2, as an EMG report, and checks lines of the output. Block
 * cuts one channel's values out of DST text, and an empty m_ui.calls shows that the export made no
 * UI calls.
 */
#include "CodDocHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using LineList = std::vector<std::string>;

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The lines of a DST data block: its head, then one value per line up to the next "!".
LineList Block(const std::string& dst, const std::string& head)
{
    const LineList lines = Lines(dst);
    auto at = std::find(lines.begin(), lines.end(), head);
    if (at == lines.end())
        return {};
    // Stops at the next data block or the next $ section, so the last block's values don't run
    // into what follows; blank lines don't stop it. A missing head gives an empty list, so the
    // size checks fail instead of reading past the end.
    auto end = std::find_if(at + 1, lines.end(), [](const std::string& l) { return !l.empty() && (l[0] == '!' || l[0] == '$'); });
    return LineList(at + 1, end);
}

std::string Shared()
{
    return SamplePath("codas/20190923-T1.WDQ");
}

TEST(CodDoc, TheSharedFileExportsAsDst)
{
    CCodDocHarness h;
    auto doc = h.OpenPath(Shared());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_nFirstFrame, 1u);
    EXPECT_EQ(doc->m_nLastFrame, 144000u);
    const std::string dst = h.ExportDst(*doc);
    EXPECT_TRUE(Has(dst, "$HeaderInformation\r\nNumber of Analog Channels  : 2\r\nSampling Rate              : 2400.0000\r\n"
                         "First Frame                : 1\r\nLast Frame                 : 144000\r\n"))
        << dst.substr(0, 400);
    // Both channels of the shared file have zero offsets, written as two 0.0000 lines after the
    // data type.
    EXPECT_TRUE(Has(Section(dst, "$Offset", "$Units"), "Data Type                  :FLOAT\r\n0.0000\r\n0.0000\r\n"));
    const LineList first = Block(dst, "!CH001-1");
    const LineList second = Block(dst, "!CH002-1");
    ASSERT_EQ(first.size(), 144000u);
    ASSERT_EQ(second.size(), 144000u);
    // Frame 1 of channel 1 is sample 2 and frame 1001 of channel 2 is -2, the same values
    // CodSamplesTest reads from this file.
    EXPECT_EQ(first[0], "2");
    EXPECT_EQ(second[1000], "-2");
    EXPECT_TRUE(h.m_ui.calls.empty());
}

TEST(CodDoc, TheSharedFileExportsAsTextWithTime)
{
    CCodDocHarness h;
    h.m_app.m_textExport.m_nDelimiter = 2;  // tab
    h.m_app.m_textExport.m_bSamplesByFrame = 0;  // time in the first column
    auto doc = h.OpenPath(Shared());
    ASSERT_TRUE(doc);
    const std::string text = h.ExportText(*doc);
    EXPECT_TRUE(Has(text, "Sampling Frequency\t2400.0000\r\n")) << text.substr(0, 300);
    const LineList lines = Lines(text);
    // The time column starts at 0.000 for frame 1 and is padded to six characters, so the first
    // data row begins with a space.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" 0.000", 0) == 0; });
    ASSERT_NE(first, lines.end());
    // Exactly 144000 rows run from the first data row to the end. Time is (frame - 1) / 2400 with
    // three decimals: frame 2400 gives 0.99958, shown as 1.000, and frame 144000 gives 59.99958,
    // shown as 60.000.
    ASSERT_EQ(lines.end() - first, 144000);
    EXPECT_EQ(first[2399].substr(0, 7), " 1.000\t");  // frame 2400
    EXPECT_EQ(lines.back().substr(0, 7), "60.000\t");  // frame 144000
}

TEST(CodDoc, EmgReportOnFlavourTwoFullDstOtherwise)
{
    CCodDocHarness h;
    auto doc = h.OpenPath(Shared());
    ASSERT_TRUE(doc);
    h.m_app.m_dstExport.m_nLexicon = 2;
    const LineList report = Lines(h.ExportDst(*doc));
    // Sixteen head lines precede one row per frame, and the last head line is !EMG-2 for two
    // channels.
    ASSERT_EQ(report.size(), 16u + 144000u);
    EXPECT_EQ(report[6], "Channels tested:  1 2");
    EXPECT_EQ(report[8], "2400");
    EXPECT_EQ(report[15], "!EMG-2");
    // Rows are microvolts. At 1/8192 V per step, sample 2 becomes 244.14 uV, written 244, and
    // sample 1 becomes 122; frame 1001 holds 1 and -2.
    EXPECT_EQ(report[16], "244\t0");
    EXPECT_EQ(report[17], "122\t0");
    EXPECT_EQ(report[16 + 1000], "122\t-244");
    EXPECT_TRUE(h.m_ui.calls.empty());
    h.m_app.m_dstExport.m_nLexicon = 1;  // the VDO flavour: CODAS files have none
    EXPECT_TRUE(Has(h.ExportDst(*doc), "$HeaderInformation"));
}

TEST(CodDoc, ReportRangeAndSelection)
{
    CCodDocHarness h;
    CodasFixture f;
    // Six channels, each with a slope of 1e-9, so report rows show a thousandth of each sample.
    f.Channels(6, 600).Frames(500);
    f.m_lines.assign(6, {1e-9, 0.0});
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    h.m_app.m_dstExport.m_nLexicon = 2;
    // Channels 1, 2, 3, 5 and 6 are selected, but the report keeps only the first four.
    doc->m_strAnalogSel = "111011";
    // A one-frame range gives sixteen head lines plus a single row.
    ASSERT_TRUE(doc->SetFrames(10, 10));
    const LineList report = Lines(h.ExportDst(*doc));
    EXPECT_EQ(report[6], "Channels tested:  1 2 3 5");
    EXPECT_EQ(report[15], "!EMG-4");
    EXPECT_EQ(report.size(), 17u);
}

// value = sample x 0.01 + 50: the offset is -5000, so a sample of -8190 shows -31.9.
TEST(CodDoc, TheInterceptReachesEveryScaledExport)
{
    CCodDocHarness h;
    // Both exports must be set to scaled values for the intercept to show.
    h.m_app.m_dstExport.m_bAnalogScaled = 1;
    h.m_app.m_textExport.m_bAnalogScaled = 1;
    CodasFixture f;
    f.Channels(1, 100);
    // Only the upper 14 bits of a word count, so a word of -8190 x 4 reads back as sample -8190.
    f.m_words = {static_cast<uint16_t>(-8190 * 4)};
    f.m_lines = {{0.01, 50.0}};
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(Has(h.ExportDst(*doc), "!CH001-1\r\n-31.9"));
    EXPECT_TRUE(Has(h.ExportText(*doc), "-31.9"));
}

TEST(CodDoc, MoreThan65535Frames)
{
    CCodDocHarness h;
    CodasFixture f;
    // 70000 frames overflow a 16-bit count, so the document's frame fields, range label, DST
    // block, text rows and report must all carry the full value.
    f.Channels(1, 1000).Frames(70000);
    auto doc = h.Open(f, "long.wdq");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_nLastFrame, 70000u);
    const FramesRange range = doc->GetFramesRange();
    EXPECT_EQ(range.m_nMaxFrame, 70000u);
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 70000");
    EXPECT_EQ(Block(h.ExportDst(*doc), "!CH001-1").size(), 70000u);
    EXPECT_EQ(Lines(h.ExportText(*doc)).back().rfind("70000", 0), 0u);
    h.m_app.m_dstExport.m_nLexicon = 2;
    EXPECT_EQ(Lines(h.ExportDst(*doc)).size(), 16u + 70000u);
    // The log file records the exported frame range as well.
    EXPECT_TRUE(Has(ReadFileBytes(h.m_app.m_strLogFile), ". Frames 1 to 70000"));
}

}  // namespace

/*
 * Tests MAC documents opened through CMacDocHarness. It covers the header rows of the DST and text
 * exports, and a frame count beyond 16 bits carried through the range and every export. It also
 * covers the time or frame heading of the text export, the EMG report of DST flavour two, and the
 * status pane after a failed open. Settings change on the harness's application between exports of
 * the same open document.
 */
#include "MacDocHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

CMacFixture OneChannel(const std::string& header, uint32_t frames)
{
    CMacFixture f;
    f.header = header;
    f.channelLines = {"~ 1 EMG"};
    f.Frames(frames, 1);
    return f;
}

TEST(MacDoc, HeaderLinesOfTheDstAndTextExports)
{
    CMacDocHarness h;
    auto doc = h.Open(CMacFixture::Example());
    ASSERT_TRUE(doc);
    EXPECT_EQ(Section(h.ExportDst(*doc), "$HeaderInformation", "$ANALOG"),
              "$HeaderInformation\r\n"
              "Number of Analog Channels  : 2\r\n"
              "First Frame                : 1\r\n"
              "Last Frame                 : 10000\r\n"
              "Sampling Frequency         : 1000.000\r\n");
    // With this delimiter the text rows are tab-separated, as the expected lines show, and the
    // first row gives the source path.
    h.m_app.m_textExport.m_nDelimiter = 2;
    const std::vector<std::string> text = Lines(h.ExportText(*doc));
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 5),
              (std::vector<std::string>{"OriginalFile\t" + h.m_strPath, "Number of Analog Channels\t2",
                                        "First Frame\t1", "Last Frame\t10000", "Sampling Frequency\t1000.000"}));
}

// More frames than 16 bits count: the range, the Frames labels and every export cover all.
TEST(MacDoc, SeventyThousandFramesAreAllExported)
{
    CMacDocHarness h;
    auto doc = h.Open(OneChannel("a b 70 1000 1 1", 70000));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_nFirstFrame, 1u);
    EXPECT_EQ(doc->m_nLastFrame, 70000u);
    const FramesRange range = doc->GetFramesRange();
    EXPECT_EQ(range.m_strFirstLabel, "First Frame : 1");
    EXPECT_EQ(range.m_strLastLabel, "Last Frame : 70000");
    EXPECT_EQ(range.m_nMaxFrame, 70000u);
    EXPECT_TRUE(doc->SetFrames(1, 70000));
    const std::string last = std::to_string(CMacFixture::SampleAt(69999, 0));
    // Frame 70000 lies past 65535, so finding its sample shows that no frame count wrapped.
    EXPECT_TRUE(Contains(h.ExportDst(*doc), "\r\n" + last + "\r\n"));
    const std::vector<std::string> text = Lines(h.ExportText(*doc));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back().substr(0, 5), "70000");
    h.m_app.m_dstExport.m_nLexicon = 2;
    // In DST flavour two the !EMG-1 section holds its tag line plus one row per frame.
    EXPECT_EQ(Lines(Section(h.ExportDst(*doc), "!EMG-1")).size(), 1u + 70000u);
}

TEST(MacDoc, TimeModeHeadsItsColumnTime)
{
    CMacDocHarness h;
    auto doc = h.Open(OneChannel("a b 1 4 1 1", 4));
    ASSERT_TRUE(doc);
    // With m_bSamplesByFrame off the rows are timed, and 0.250 appears among the times of the four
    // frames.
    h.m_app.m_textExport.m_bSamplesByFrame = 0;
    const std::string time = h.ExportText(*doc);
    EXPECT_TRUE(Contains(time, "Time  ")) << time;
    EXPECT_TRUE(Contains(time, " 0.250")) << time;
    h.m_app.m_textExport.m_bSamplesByFrame = 1;
    EXPECT_TRUE(Contains(h.ExportText(*doc), "Frames"));
}

TEST(MacDoc, TheDstFlavourTwoWritesTheEmgReport)
{
    CMacFixture f;
    f.header = "a b 2 1 1 2";
    f.channelLines = {"~ 1 A", "~ 1 B"};
    f.dataLines = {CMacFixture::DataLine({2148, 2048}), CMacFixture::DataLine({2048, 1948})};
    CMacDocHarness h;
    auto doc = h.Open(f);
    ASSERT_TRUE(doc);
    h.m_app.m_dstExport.m_nLexicon = 2;
    const std::vector<std::string> rows = Lines(Section(h.ExportDst(*doc), "!EMG-2"));
    // A sample of 2048 is written as 0, and samples 100 above and below it give equal values of
    // opposite sign.
    EXPECT_EQ(rows, (std::vector<std::string>{"!EMG-2", "488 \t0", "0 \t-488"}));
    h.m_app.m_dstExport.m_nLexicon = 1;
    EXPECT_TRUE(Contains(h.ExportDst(*doc), "$HeaderInformation"));
}

TEST(MacDoc, AFailedOpenEmptiesTheStatusPane)
{
    CMacDocHarness h;
    CMacFixture refused = CMacFixture::Example();
    refused.header = "a b 10 1000 1";
    // The five-token header is refused silently, which leaves the status text empty and the Ui
    // uncalled.
    EXPECT_FALSE(h.Open(refused));
    EXPECT_EQ(h.m_ui.statusText, "");
    EXPECT_TRUE(h.m_ui.calls.empty());
    CMacFixture shortData = CMacFixture::Example();
    shortData.dataLines.pop_back();
    // A short data section fails with exactly one Ui call and still leaves the status text empty.
    EXPECT_FALSE(h.Open(shortData));
    EXPECT_EQ(h.m_ui.statusText, "");
    EXPECT_EQ(h.m_ui.calls.size(), 1u);
}

}  // namespace

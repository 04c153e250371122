#include "MacReadHarness.h"

#include "analog/mac/MacExpReport.h"
#include "support/ExpReportText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Lines of the report's data block, after "!EMG-n".
Lines Rows(const WrittenReport& w)
{
    const auto block = std::find_if(w.m_lines.begin(), w.m_lines.end(),
                                    [](const std::string& l) { return l.rfind("!EMG-", 0) == 0; });
    return block == w.m_lines.end() ? Lines() : Lines(block + 1, w.m_lines.end());
}

WrittenReport Write(const CMac& mac, std::string_view sel, uint32_t first, uint32_t last, float scale = 0.001f)
{
    return WriteReport(MakeMacExpReport(mac, sel, first, last, {"Lab", "17", "Amp", "12"}, {2026, 12, 16}, scale));
}

// Gains 1 and 8; samples 100 above and 100 below the offset, then the ends of the range.
CMacFixture Report()
{
    CMacFixture f;
    f.header = "a b 3 100 1 2";
    f.channelLines = {"~ 1 A", "~ 8 B"};
    f.Frames(300, 2);
    f.dataLines[0] = CMacFixture::DataLine({2148, 1948});
    f.dataLines[1] = CMacFixture::DataLine({2048, 2048});
    f.dataLines[2] = CMacFixture::DataLine({4095, 0});
    return f;
}

TEST(MacExpReport, RowsHoldValueBlankTabValue)
{
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(Report())) << h.Box();
    const WrittenReport w = Write(h.Mac(), "11", 1, 3);
    EXPECT_EQ(w.m_lines[6], "Channels tested:  1 2");
    EXPECT_EQ(w.m_lines[8], "100");  // !AdcSampleRate: the file's rate
    EXPECT_EQ(Rows(w), (Lines{"488 \t-61", "0 \t0", "9995 \t-1250"}));
    EXPECT_EQ(w.m_overRange, std::vector<int>{1});  // -1250 uV does not mark channel 2
    EXPECT_EQ(w.m_nSteps, 1u + 3u);
}

TEST(MacExpReport, AOneChannelRowEndsWithTheBlank)
{
    CMacReadHarness h;
    ASSERT_TRUE(h.Read(Report())) << h.Box();
    EXPECT_EQ(Rows(Write(h.Mac(), "01", 1, 2)), (Lines{"-61 ", "0 "}));
    EXPECT_EQ(Rows(Write(h.Mac(), "00", 2, 3)), (Lines{"", ""}));
    EXPECT_EQ(Rows(Write(h.Mac(), "10", 300, 300)).size(), 1u);
    // The report scale is a factor of its own: 0.01 gives ten times the microvolts.
    EXPECT_EQ(Rows(Write(h.Mac(), "10", 1, 1, 0.01f)), (Lines{"4883 "}));
}

}  // namespace

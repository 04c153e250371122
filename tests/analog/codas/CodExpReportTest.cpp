/*
 * Checks the EMG report that MakeAnalogExpReport builds from a CCod read by CCodReadHarness. The
 * report has twelve head lines, then four lines before the data, then one tab-separated row of
 * rounded microvolts per frame, and it also lists the channels whose values pass 1000 uV. Write
 * fixes the lab, serial number, equipment, resolution and date. Rows drops the twelve head lines.
 */
#include "CodReadHarness.h"

#include "analog/AnalogExpReport.h"
#include "support/ExpReportText.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

using Written = WrittenReport;

Written Write(const CCod& cod, std::string_view sel, uint32_t first, uint32_t last)
{
    return WriteReport(MakeAnalogExpReport(cod, sel, first, last, {"Lab", "17", "Amp", "12"}, {2019, 9, 23}));
}

// The lines after the report's head, from the one after $EmgUnits on.
Lines Rows(const Written& w)
{
    const size_t block = 12;
    return Lines(w.m_lines.begin() + block, w.m_lines.end());
}

TEST(CodExpReport, TheSharedFileInMicrovolts)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath("codas/20190923-T1.WDQ")));
    const Written w = Write(h.Cod(), "11", 1, 1001);
    EXPECT_EQ(Lines(w.m_lines.begin(), w.m_lines.begin() + 12),
              (Lines{"#!DST-1.0 EXP-1.0 23/09/19 Lab", "$EXPeriment", "EMG source: Pellion EMG Test Set",
                     "serial number: 17", "Equipment under test: Amp", "Date of test: 23-Sep-2019",
                     "Channels tested:  1 2", "!AdcSampleRate", "2400", "$EmgPreProcessing", "raw", "$EmgUnits"}));
    const Lines rows = Rows(w);
    // Four lines (units, the resolution label, the resolution and !EMG-2) precede the 1001 rows
    // for frames 1 to 1001.
    ASSERT_EQ(rows.size(), 4u + 1001u);
    EXPECT_EQ(rows[3], "!EMG-2");
    EXPECT_EQ(rows[4], "244\t0");
    EXPECT_EQ(rows[5], "122\t0");
    EXPECT_EQ(rows.back(), "122\t-244");
    EXPECT_TRUE(w.m_overRange.empty());
    // The report counts one step more than the frames it writes.
    EXPECT_EQ(w.m_nSteps, 1u + 1001u);
}

CodasFixture SixChannels()
{
    CodasFixture f;
    f.Channels(6, 600).Frames(500);
    f.m_lines.assign(6, {1e-9, 0.0});  // microvolts: a thousandth of the sample
    return f;
}

TEST(CodExpReport, TheFirstFourSelectedChannels)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(SixChannels()));
    const Written w = Write(h.Cod(), "111011", 1, 500);
    EXPECT_EQ(w.m_lines[6], "Channels tested:  1 2 3 5");
    const Lines rows = Rows(w);
    EXPECT_EQ(rows[3], "!EMG-4");
    ASSERT_EQ(rows.size(), 4u + 500u);
    // A slope of 1e-9 V is a thousandth of a microvolt per step, so each expected value is the
    // fixture sample divided by 1000 and rounded.
    const auto uv = [](uint32_t f, int j) { return std::to_string(std::lround(CodasFrameSample(f, j) * 1e-3)); };
    // Row 4 + 7 is frame 8, and its columns are channels 1, 2, 3 and 5, that is indices 0, 1, 2
    // and 4.
    EXPECT_EQ(rows[4 + 7], uv(7, 0) + "\t" + uv(7, 1) + "\t" + uv(7, 2) + "\t" + uv(7, 4));
}

TEST(CodExpReport, RangesAndEmptySelections)
{
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(SixChannels()));
    const Lines one = Rows(Write(h.Cod(), "100000", 10, 10));
    ASSERT_EQ(one.size(), 5u);
    // Frames count from 1 in the call but from 0 in CodasFrameSample, so frame 10 is sample index
    // 9.
    EXPECT_EQ(one[4], std::to_string(std::lround(CodasFrameSample(9, 0) * 1e-3)));
    const Written none = Write(h.Cod(), "000000", 1, 3);
    EXPECT_EQ(none.m_lines[6], "Channels tested: ");
    // With no channel selected the list is empty, the block reads !EMG-0, and each of the three
    // frames still writes an empty row.
    EXPECT_EQ(Rows(none), (Lines{"microvolts", "!AdcRESolution", "12", "!EMG-0", "", "", ""}));
}

TEST(CodExpReport, OnlyValuesAboveOneThousandMicrovoltsMark)
{
    CodasFixture f;
    f.Channels(3, 300);
    f.m_words = {4 * 100, 4 * 100, 4 * 100, 4 * 100, static_cast<uint16_t>(-4 * 2000), static_cast<uint16_t>(4 * 2000)};
    // Samples are the words divided by 4: 100 in every channel of frame 1, then 100, -2000 and
    // 2000 in frame 2.
    f.m_lines = {{1e-6, 0.0}, {1e-5, 0.0}, {1e-5, 0.0}};  // 100, 1000 and 1000 uV, then -20000 and 20000
    CCodReadHarness h;
    ASSERT_TRUE(h.Read(f));
    const Written w = Write(h.Cod(), "111", 1, 2);
    EXPECT_EQ(Rows(w)[4], "100\t1000\t1000");
    // Exactly 1000 uV and -20000 uV leave their channels unmarked; only channel 3's 20000 uV
    // marks.
    EXPECT_EQ(w.m_overRange, std::vector<int>{3});
    EXPECT_EQ(OverRangeWarningText({2, 3}), "Channel(s) 2 3  had values greater than 1000 uV");
}

}  // namespace

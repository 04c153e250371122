/*
 * Checks CExpReportWriter. It writes a fixed head of test-set lines, then one line of
 * tab-separated microvolt values per row, and it tracks which channels exceed 1000 uV. Report runs
 * a writer into memory with its own step count. SmallReport builds two channels over the caller's
 * vectors, which must outlive the report because each column holds their data pointer.
 */
#include "base/TextSink.h"
#include "export/ExpReportWriter.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the writer into memory with a progress bar of its own step count.
std::string Report(CExpReportWriter& writer, CScriptedUi& ui)
{
    CStringTextSink sink;
    CExportProgress progress(ui, writer.CountSteps(), 0xFFFFFFFFu);
    writer.Write(sink, progress);
    return sink.Text();
}

ExpReport SmallReport(const std::vector<int16_t>& a, const std::vector<int16_t>& b)
{
    ExpReport report;
    // The four Pellion fields are location, serial, equipment and resolution, the same fields
    // GetPellionInfo fills.
    report.m_pellion = {"KSV", "  ", "Kestrova, Inc QK-410", "12"};
    report.m_date = {2024, 3, 5};
    report.m_dSampleRate = 1000.4f;
    for (const auto* samples : {&a, &b}) {
        ExpReportChannel channel;
        channel.m_nNumber = samples == &a ? 2 : 7;
        channel.m_column.m_pInts = samples->data();
        channel.m_column.m_nSize = samples->size();
        channel.m_column.m_dOffset = 2048.0;
        channel.m_column.m_dFactor = static_cast<float>(0.00488 * 1.0);
        report.m_channels.push_back(channel);
    }
    // Row 0 is skipped. For four samples the steps are 4 - 1 + 1 = 4, which is the count the
    // progress bar reaches.
    report.m_nFirstRow = 1;
    report.m_nEndRow = a.size();
    report.m_nSteps = report.m_nEndRow - report.m_nFirstRow + 1;
    return report;
}

TEST(ExpReportWriter, WritesTheTestSetLinesAndOneLineOfMicrovoltsPerRow)
{
    // With offset 2048 and factor 0.00488 V, in microvolts 2148 gives 488000, 2049 gives 4880 and
    // 1948 gives -488000.
    const std::vector<int16_t> a = {0, 2048, 2148, 2047};
    const std::vector<int16_t> b = {0, 2049, 2048, 1948};
    CExpReportWriter writer(SmallReport(a, b));
    CScriptedUi ui;
    // The data head counts the channels, 2 here, rather than giving their numbers; the 1000.4 Hz
    // rate is written as 1000.
    EXPECT_EQ(Report(writer, ui),
              "#!DST-1.0 EXP-1.0 05/03/24 KSV\r\n"
              "$EXPeriment\r\n"
              "EMG source: Pellion EMG Test Set\r\n"
              "serial number:   \r\n"
              "Equipment under test: Kestrova, Inc QK-410\r\n"
              "Date of test: 05-Mar-2024\r\n"
              "Channels tested:  2 7\r\n"
              "!AdcSampleRate\r\n"
              "1000\r\n"
              "$EmgPreProcessing\r\n"
              "raw\r\n"
              "$EmgUnits\r\n"
              "microvolts\r\n"
              "!AdcRESolution\r\n"
              "12\r\n"
              "!EMG-2\r\n"
              "0\t4880\r\n"
              "488000\t0\r\n"
              "-4880\t-488000\r\n");
    EXPECT_EQ(ui.progressDone, 4u);
    // Channel 2 reaches 488000 and channel 7 reaches 4880, both above 1000.
    EXPECT_EQ(writer.OverRangeChannels(), std::vector<int>({2, 7}));
}

// The MAC form puts a blank after the first value of a row; without channels every
// row is an empty line and the list of channels is empty.
TEST(ExpReportWriter, BlankAfterTheFirstValueAndReportsWithoutChannels)
{
    const std::vector<int16_t> a = {0, 2049, 2050};
    const std::vector<int16_t> b = {0, 2048, 2048};
    ExpReport report = SmallReport(a, b);
    report.m_bBlankAfterFirst = true;
    CExpReportWriter mac(report);
    CScriptedUi ui;
    const std::string text = Report(mac, ui);
    // 2049 and 2050 give 4880 and 9760 uV; the second column, all 2048, gives 0.
    EXPECT_NE(text.find("!EMG-2\r\n4880 \t0\r\n9760 \t0\r\n"), std::string::npos) << text;

    report.m_channels.clear();
    CExpReportWriter none(report);
    const std::string empty = Report(none, ui);
    EXPECT_NE(empty.find("\r\nChannels tested: \r\n"), std::string::npos) << empty;
    // With no channels, the head reads EMG-0 and rows 1 and 2 are each an empty line.
    EXPECT_EQ(empty.substr(empty.find("!EMG-")), "!EMG-0\r\n\r\n\r\n");
}

struct OverRangeCase {
    const char* name;
    int16_t microvolts;  // the channel's only sample, one microvolt per unit
    bool flagged;
};

TEST(ExpReportWriter, OnlyValuesAboveOneThousandMicrovoltsFlagTheirChannel)
{
    // Only values above +1000 flag a channel: 1000 itself does not, and neither does -5000.
    const OverRangeCase cases[] = {
        {"exactly 1000", 1000, false},
        {"just above", 1001, true},
        {"far below minus 1000", -5000, false},
        {"zero", 0, false},
    };
    for (const OverRangeCase& c : cases) {
        ExpReport report;
        ExpReportChannel channel;
        channel.m_nNumber = 3;
        channel.m_column.m_pInts = &c.microvolts;
        channel.m_column.m_dFactor = 1e-6;
        channel.m_column.m_nSize = 1;
        report.m_channels.push_back(channel);
        report.m_nEndRow = 1;
        CExpReportWriter writer(report);
        CScriptedUi ui;
        Report(writer, ui);
        EXPECT_EQ(writer.OverRangeChannels().empty(), !c.flagged) << c.name;
    }
}

TEST(ExpReportWriter, WarningNamesTheFlaggedChannelsAndIsShownOnlyForSome)
{
    // Each number is followed by a blank, which leaves two blanks before "had".
    EXPECT_EQ(OverRangeWarningText({2, 3}), "Channel(s) 2 3  had values greater than 1000 uV");
    CScriptedUi ui;
    // An empty list shows no message at all.
    ShowOverRangeWarning(ui, {});
    EXPECT_TRUE(ui.Calls().empty());
    ShowOverRangeWarning(ui, {1, 4});
    EXPECT_EQ(ui.Calls(), std::vector<std::string>({"message: Channel(s) 1 4  had values greater than 1000 uV"}));
}

struct DateCase {
    CalendarDate date;
    const char* firstLine;
    const char* dateLine;
};

TEST(ExpReportWriter, DatesUseTwoDigitDaysAndMonthsAndEnglishMonthNames)
{
    // The first line holds day/month and the year modulo 100, so 2105 gives 05.
    const DateCase cases[] = {
        {{2024, 3, 5}, "#!DST-1.0 EXP-1.0 05/03/24 Lab", "Date of test: 05-Mar-2024"},
        {{1999, 12, 31}, "#!DST-1.0 EXP-1.0 31/12/99 Lab", "Date of test: 31-Dec-1999"},
        {{2000, 1, 1}, "#!DST-1.0 EXP-1.0 01/01/00 Lab", "Date of test: 01-Jan-2000"},
        {{2105, 9, 10}, "#!DST-1.0 EXP-1.0 10/09/05 Lab", "Date of test: 10-Sep-2105"},
    };
    for (const DateCase& c : cases) {
        ExpReport report;
        report.m_pellion.m_strLocation = "Lab";
        report.m_date = c.date;
        CExpReportWriter writer(report);
        CStringTextSink sink;
        writer.WriteExpHeader(sink);
        const std::string& text = sink.Text();
        EXPECT_EQ(text.substr(0, text.find('\r')), c.firstLine);
        EXPECT_NE(text.find(std::string("\r\n") + c.dateLine + "\r\n"), std::string::npos) << text;
    }
}

TEST(ExpReportWriter, PellionValuesComeFromTheMapAndMissingKeysAreEmpty)
{
    // Unknown keys such as Other are ignored; Serial and Res, absent here, come back empty.
    const PellionInfo info = GetPellionInfo({{"Location", "Lab"}, {"Equip", "QK"}, {"Other", "x"}});
    EXPECT_EQ(info.m_strLocation, "Lab");
    EXPECT_EQ(info.m_strSerial, "");
    EXPECT_EQ(info.m_strEquip, "QK");
    EXPECT_EQ(info.m_strRes, "");
}

}  // namespace

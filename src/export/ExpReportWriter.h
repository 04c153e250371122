#pragma once
#include "base/CalendarDate.h"
#include "export/SampleColumn.h"
#include "shell/ExporterFrame.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Ui;

// The test-set information at the head of an EMG report.
struct PellionInfo {
    std::string m_strLocation;
    std::string m_strSerial;
    std::string m_strEquip;
    std::string m_strRes;
};
// The four values of the application's Pellion map; a missing key gives an empty value.
PellionInfo GetPellionInfo(const std::map<std::string, std::string>& map);

// One channel of the report: its number as the report lists it (from 1) and its samples
// as volts (the report writes them as microvolts).
struct ExpReportChannel {
    int m_nNumber = 0;
    SampleColumn m_column;
};

// Everything one EMG report holds; each document builds it from its own file.
struct ExpReport {
    PellionInfo m_pellion;
    CalendarDate m_date;
    double m_dSampleRate = 0.0;
    std::vector<ExpReportChannel> m_channels;  // at most four, in report order
    uint64_t m_nFirstRow = 0;  // sample index of the first data line
    uint64_t m_nEndRow = 0;    // one past the last
    uint64_t m_nSteps = 0;     // units of progress the document announces
    bool m_bBlankAfterFirst = false;  // the first value of a row is followed by a blank
};

// The EMG report flavour of DST ("#!DST-1.0 EXP-1.0"): the test-set lines, then one
// line per row with each channel's microvolts. It notes the channels that went over
// 1000 uV; the document warns about them once the file is complete.
class CExpReportWriter final : public CExportWriter {
public:
    explicit CExpReportWriter(ExpReport report);

    uint64_t CountSteps() const override { return m_report.m_nSteps; }
    void Write(CTextSink& sink, CExportProgress& progress) override;

    void WriteExpHeader(CTextSink& sink) const;
    void WriteExpEmg(CTextSink& sink, CExportProgress& progress);

    // Numbers of the channels with a value above 1000 uV, in report order.
    std::vector<int> OverRangeChannels() const;

private:
    void WriteRow(CTextSink& sink, uint64_t row);

    ExpReport m_report;
    std::vector<char> m_overRange;  // one flag per report channel
};

// "Channel(s) 2 3  had values greater than 1000 uV".
std::string OverRangeWarningText(const std::vector<int>& channels);
// The warning box after a completed report, when any channel went over.
void ShowOverRangeWarning(Ui& ui, const std::vector<int>& channels);

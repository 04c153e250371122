/*
 * Writes the EMG report flavour of DST from a prebuilt ExpReport. Write emits the test-set header
 * block and takes one progress step, then writes the "!EMG-" count line and one line of microvolts
 * per row. While writing those rows, WriteRow raises a per-channel flag in m_overRange whenever a
 * value exceeds 1000 uV. OverRangeChannels therefore only means something after WriteExpEmg has
 * run. OverRangeWarningText and ShowOverRangeWarning turn the flagged channel numbers into the
 * user's message.
 */
#include "export/ExpReportWriter.h"

#include "base/NumberFormat.h"
#include "base/TextSink.h"
#include "base/Ui.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kMicrovoltsPerVolt = 1000000.0;
constexpr double kOverRangeMicrovolts = 1000.0;

// A missing key gives an empty string, and nothing is inserted into the const map.
std::string Lookup(const std::map<std::string, std::string>& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

// Writes the tens and units digits of the value, so 7 prints as "07" and 124 as "24".
void WriteTwoDigits(CTextSink& sink, int value)
{
    sink.WriteInt(value / 10 % 10);
    sink.WriteInt(value % 10);
}

// "%d/%m/%y " of the first line.
void WriteShortDate(CTextSink& sink, const CalendarDate& date)
{
    WriteTwoDigits(sink, date.m_nDay);
    sink.Write('/');
    WriteTwoDigits(sink, date.m_nMonth);
    sink.Write('/');
    // The added 100 and the second modulo keep the two-digit year in 0 .. 99 even when the
    // remainder is negative: -5 becomes 95, and 24 stays 24.
    WriteTwoDigits(sink, ((date.m_nYear % 100) + 100) % 100);
    sink.Write(' ');
}

// "%d-%b-%Y" of the date of test, with the English month name.
void WriteLongDate(CTextSink& sink, const CalendarDate& date)
{
    WriteTwoDigits(sink, date.m_nDay);
    sink.Write('-');
    sink.Write(EnglishMonthAbbreviation(date.m_nMonth));
    sink.Write('-');
    sink.WriteInt(date.m_nYear);
}

}  // namespace

PellionInfo GetPellionInfo(const std::map<std::string, std::string>& map)
{
    return {Lookup(map, "Location"), Lookup(map, "Serial"), Lookup(map, "Equip"), Lookup(map, "Res")};
}

// Each channel starts with a zero flag. The flags are sized from the moved-into m_report, which
// works because m_report is declared before m_overRange.
CExpReportWriter::CExpReportWriter(ExpReport report)
    : m_report(std::move(report)), m_overRange(m_report.m_channels.size(), 0)
{
}

void CExpReportWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    WriteExpHeader(sink);
    // The header counts as one progress step, and each data row counts as one more.
    progress.Step();
    WriteExpEmg(sink, progress);
}

void CExpReportWriter::WriteExpHeader(CTextSink& sink) const
{
    const PellionInfo& pellion = m_report.m_pellion;
    sink.Write("#!DST-1.0 EXP-1.0 ");
    WriteShortDate(sink, m_report.m_date);
    sink.WriteField(pellion.m_strLocation);
    sink.Write("\n$EXPeriment\nEMG source: Pellion EMG Test Set\nserial number: ");
    sink.WriteField(pellion.m_strSerial);
    sink.Write("\nEquipment under test: ");
    sink.WriteField(pellion.m_strEquip);
    sink.Write("\nDate of test: ");
    WriteLongDate(sink, m_report.m_date);
    sink.Write("\nChannels tested: ");
    for (const ExpReportChannel& channel : m_report.m_channels) {
        sink.Write(' ');
        sink.WriteInt(channel.m_nNumber);
    }
    sink.Write("\n!AdcSampleRate\n");
    // The sample rate is written with no decimals.
    sink.WriteFixed(m_report.m_dSampleRate, 0);
    sink.Write("\n$EmgPreProcessing\nraw\n$EmgUnits\nmicrovolts\n!AdcRESolution\n");
    sink.WriteField(pellion.m_strRes);
    sink.Write('\n');
}

void CExpReportWriter::WriteExpEmg(CTextSink& sink, CExportProgress& progress)
{
    sink.Write("!EMG-");
    sink.WriteUInt(m_report.m_channels.size());
    sink.Write('\n');
    // The row range is clipped to the shortest channel column, so Value(row) is never asked past a
    // column's size. For example, an end row of 5000 with columns of 4000 and 4500 samples stops
    // after row 3999.
    uint64_t end = m_report.m_nEndRow;
    for (const ExpReportChannel& channel : m_report.m_channels)
        end = std::min(end, channel.m_column.m_nSize);
    for (uint64_t row = m_report.m_nFirstRow; row < end; ++row) {
        WriteRow(sink, row);
        progress.Step();
        // Writing stops at the first failed write, so later rows are neither written nor checked
        // for over-range.
        if (sink.Failed())
            return;
    }
}

void CExpReportWriter::WriteRow(CTextSink& sink, uint64_t row)
{
    for (std::size_t k = 0; k < m_report.m_channels.size(); ++k) {
        // Volts become microvolts here: 0.0012 V gives 1200 uV, which sets the flag. Only values
        // above +1000 count; -1200 does not set it.
        const double microvolts = m_report.m_channels[k].m_column.Value(row) * kMicrovoltsPerVolt;
        if (microvolts > kOverRangeMicrovolts)
            m_overRange[k] = 1;
        if (k > 0)
            sink.Write('\t');
        sink.WriteFixed(microvolts, 0);
        // Every row after a blank-after-first setting gets a space after its first value, before
        // the tab that precedes the second.
        if (k == 0 && m_report.m_bBlankAfterFirst)
            sink.Write(' ');
    }
    sink.Write('\n');
}

// Returns the channels' report numbers, not their indices in m_channels.
std::vector<int> CExpReportWriter::OverRangeChannels() const
{
    std::vector<int> numbers;
    for (std::size_t k = 0; k < m_overRange.size(); ++k)
        if (m_overRange[k])
            numbers.push_back(m_report.m_channels[k].m_nNumber);
    return numbers;
}

std::string OverRangeWarningText(const std::vector<int>& channels)
{
    std::string text = "Channel(s) ";
    for (int number : channels)
        text += numfmt::Int(number) + ' ';
    // Each number is followed by a space and the literal starts with one, so two blanks come
    // before "had".
    return text + " had values greater than 1000 uV";
}

void ShowOverRangeWarning(Ui& ui, const std::vector<int>& channels)
{
    if (!channels.empty())
        ui.ShowMessage(OverRangeWarningText(channels));
}

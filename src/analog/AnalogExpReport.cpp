/*
 * Builds the EMG report from an analog reader. It takes up to four selected channels in channel
 * order, each as raw samples carrying the channel's offset and a combined factor, and turns the
 * 1-based frame range into report rows.
 */
#include "analog/AnalogExpReport.h"

#include "analog/AnalogReader.h"

namespace {

constexpr size_t kReportChannels = 4;

}  // namespace

ExpReport MakeAnalogExpReport(const CAnalogReader& reader, std::string_view analogSel, uint32_t firstFrame,
                              uint32_t lastFrame, const PellionInfo& pellion, const CalendarDate& date,
                              float reportScale)
{
    ExpReport report;
    report.m_pellion = pellion;
    report.m_date = date;
    report.m_dSampleRate = reader.GetAnalogRate();
    const double general = reader.GetGeneralScale();
    for (size_t i = 0; i < reader.m_data.size() && report.m_channels.size() < kReportChannels; ++i) {
        // A channel beyond the end of the selection string counts as unselected, as does a '0'.
        if (i >= analogSel.size() || analogSel[i] == '0')
            continue;
        const int channel = static_cast<int>(i);
        ExpReportChannel c;
        c.m_nNumber = channel + 1;
        c.m_column = RawColumn(reader.m_data[i].m_pSamples);
        c.m_column.m_dOffset = reader.GetAnalogOffset(channel);
        c.m_column.m_dFactor = static_cast<float>(general * reader.GetAnalogScale(channel) * reportScale);
        report.m_channels.push_back(c);
    }
    // Frames 3 .. 10 give first row 2, end row 10 and 8 steps. A last frame before the first gives
    // 0 steps.
    report.m_nFirstRow = firstFrame ? firstFrame - 1u : 0u;
    report.m_nEndRow = lastFrame;
    report.m_nSteps = lastFrame >= firstFrame ? uint64_t{lastFrame} - firstFrame + 1 : 0;
    return report;
}

#include "c3d/C3dExpReport.h"

#include "export/ExportSource.h"
#include "shell/Tavix2App.h"

namespace {

// The report has four channel slots, so later selected channels are ignored.
constexpr std::size_t kReportChannels = 4;

}  // namespace

uint64_t CountExpSteps(const CExportSource& source)
{
    // Frames 10 to 20 with 4 samples per frame give (20 - 10) * 4 + 1 = 41 steps.
    return (source.ExportFrameEnd() - source.ExportFrameBegin()) * source.SamplesPerFrame() + 1;
}

ExpReport BuildC3dExpReport(const CExportSource& source, const CTavix2App& app)
{
    ExpReport report;
    report.m_pellion = GetPellionInfo(app.m_mapPellion);
    report.m_date = app.Today();
    report.m_dSampleRate = source.ChannelRate();
    for (const std::size_t i : SelectedIndices(source, ExportPart::Channels, source.ChannelCount())) {
        if (report.m_channels.size() == kReportChannels)
            break;
        // Channel numbers are 1-based, and columns are scaled with no decimals set.
        report.m_channels.push_back({static_cast<int>(i) + 1, source.ChannelColumn(i, true, 0)});
    }
    const uint64_t r = source.SamplesPerFrame();
    report.m_nFirstRow = source.ExportFrameBegin() * r;
    report.m_nEndRow = source.ExportFrameEnd() * r;
    report.m_nSteps = CountExpSteps(source);
    return report;
}

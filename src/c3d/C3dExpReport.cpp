#include "c3d/C3dExpReport.h"

#include "c3d/C3dDoc.h"
#include "shell/Tavix2App.h"

namespace {

constexpr std::size_t kReportChannels = 4;

}  // namespace

uint64_t CountExpSteps(const CC3dDoc& doc)
{
    const uint64_t r = doc.m_reader.m_nAnalogSamples;
    return (doc.ExportFrameEnd() - doc.ExportFrameBegin()) * r + 1;
}

ExpReport BuildC3dExpReport(const CC3dDoc& doc)
{
    const CC3d& reader = doc.m_reader;
    const CTavix2App& app = doc.GetApp();
    ExpReport report;
    report.m_pellion = GetPellionInfo(app.m_mapPellion);
    report.m_date = app.Today();
    report.m_dSampleRate = static_cast<double>(reader.m_nAnalogSamples) * static_cast<double>(reader.m_fFrameRate);
    for (std::size_t i = 0; i < reader.m_analog.size() && report.m_channels.size() < kReportChannels; ++i)
        if (CC3dDoc::IsSelected(doc.m_strAnalogSel, i))
            report.m_channels.push_back({static_cast<int>(i) + 1, doc.AnalogColumn(static_cast<int>(i), true, 0)});
    const uint64_t r = reader.m_nAnalogSamples;
    report.m_nFirstRow = doc.ExportFrameBegin() * r;
    report.m_nEndRow = doc.ExportFrameEnd() * r;
    report.m_nSteps = CountExpSteps(doc);
    return report;
}

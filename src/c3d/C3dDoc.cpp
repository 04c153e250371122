/*
 * Binds a C3D reader to the shared document core. ReadFile gives the reader a path and parses it,
 * and InitSelection then sizes the force-plate mask from the plate count the reader found. The
 * label and column methods turn the reader's analog and point buffers into labelled sample
 * columns. Each export wraps this document in a CC3dExportSource and hands it to a shared writer.
 * The VDO export also passes the reader itself and the plate mask.
 */
#include "c3d/C3dDoc.h"

#include "c3d/C3dExpReport.h"
#include "c3d/C3dExportSource.h"
#include "c3d/DstVdoWriter.h"
#include "export/DataLabels.h"
#include "shell/Tavix2App.h"

namespace {

// The returned span views the reader's own string array, so it is only valid while the reader
// holds its parameters.
std::span<const std::string> LabelStrings(const CC3d& reader, const char* group)
{
    const CParam* labels = reader.GetParam(group, "Labels");
    // Only a character parameter (type -1) yields labels. A missing or numeric LABELS parameter
    // gives an empty span.
    if (!labels || labels->m_nType != -1)
        return {};
    return labels->m_arrStrings;
}

}  // namespace

CC3dDoc::CC3dDoc(CTavix2App& app) : CDocumentCore(app, kC3dFormat), m_reader(app) {}

bool CC3dDoc::ReadFile(const std::string& path)
{
    m_reader.m_strFilePath = path;
    return m_reader.ReadC3dFile();
}

void CC3dDoc::InitSelection()
{
    CDocumentCore::InitSelection();
    // There is one '1' per output FX FY FZ DX DY TZ of each plate, so three plates give twelve
    // '1's. This must run after the file is read, because it takes the count from the reader.
    m_strPlateSel.assign(6 * static_cast<std::size_t>(m_reader.GetForcePlateCount()), '1');
}

std::vector<std::string> CC3dDoc::AnalogLabels() const
{
    return BuildDataLabels(LabelStrings(m_reader, "Analog"), m_reader.m_analog.size(), "Channel ", 2);
}

std::vector<std::string> CC3dDoc::PointLabels() const
{
    return BuildDataLabels(LabelStrings(m_reader, "Point"), m_reader.m_points.size(), "Marker ", 2);
}

SampleColumn CC3dDoc::AnalogColumn(int channel, bool scaled, int decimals) const
{
    // The channel index is used directly on m_analog, so the caller must pass one below
    // ChannelCount().
    const CSampleBuffer& samples = m_reader.m_analog[static_cast<std::size_t>(channel)].m_pSamples;
    // Scaled columns take the channel's stored offset as baseline. This differs from
    // GetScaledChannel, which can replace it with a zero-range mean.
    SampleColumn column =
        scaled ? ScaledChannelColumn(m_reader, samples, channel, m_reader.GetAnalogOffset(channel)) : RawColumn(samples);
    column.m_nDecimals = decimals;
    return column;
}

CExportResult CC3dDoc::ExportDstFull(const std::string& outputPath)
{
    return RunDstFull(CC3dExportSource(*this), outputPath);
}

std::optional<CExportResult> CC3dDoc::ExportDstVdo(const std::string& outputPath)
{
    CTavix2App& app = GetApp();
    VdoSettings settings;
    settings.m_labels = {app.m_arrVdoLabels, app.m_arrVdoNewLabels};
    settings.m_arrExtra = app.m_arrVdoExtra;
    settings.m_nPrecision = app.m_dstExport.m_nPrecision;
    // The source and the moved settings live in this frame, so the writer can only be run here,
    // within RunExport.
    const CC3dExportSource source(*this);
    CDstVdoWriter writer(source, m_reader, m_strPlateSel, std::move(settings), app.GetUi());
    return RunExport(outputPath, writer);
}

// The over-range warning follows a completed report only.
std::optional<CExportResult> CC3dDoc::ExportDstExp(const std::string& outputPath)
{
    return RunExpReport(outputPath, BuildC3dExpReport(CC3dExportSource(*this), GetApp()));
}

CExportResult CC3dDoc::ExportText(const std::string& outputPath)
{
    return RunText(CC3dExportSource(*this), outputPath);
}

/*
 * Writes a full DST export of a C3D document: the given first line and the source path, then the
 * header and events when the header is selected, followed by the selected groups, parameters,
 * analog channels and points in that order. Selection comes from the document's masks, tested per
 * record index by CC3dDoc::IsSelected, and each written item advances the progress by one step.
 * The analog and point loops stop as soon as the sink reports a failure.
 */
#include "c3d/DstFullWriter.h"

#include "base/TextSink.h"
#include "c3d/C3dDoc.h"
#include "export/DstBlocks.h"
#include "export/ExportRecords.h"

CDstFullWriter::CDstFullWriter(const CC3dDoc& doc, const DstExportSettings& settings, std::string firstLine)
    : m_doc(doc), m_settings(settings), m_strFirstLine(std::move(firstLine))
{
}

uint64_t CDstFullWriter::CountSteps() const
{
    return m_doc.CountDstSteps();
}

void CDstFullWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    sink.Write(m_strFirstLine);
    sink.Write("$OriginalFile\n");
    sink.WriteField(m_doc.SourcePath());
    sink.Write('\n');
    // Header and events together take one progress step.
    if (m_doc.m_bHeaderSel) {
        WriteDstHeader(sink);
        WriteDstEvents(sink);
        progress.Step();
    }
    WriteDstGroups(sink, progress);
    WriteDstParams(sink, progress);
    WriteDstAnalog(sink, progress);
    WriteDstPoints(sink, progress);
}

void CDstFullWriter::WriteDstHeader(CTextSink& sink) const
{
    sink.Write("$HeaderInformation\n");
    for (const HeaderItem& item : m_doc.HeaderItems()) {
        // A negative precision marks an integer item.
        if (item.m_nPrecision < 0)
            WriteDstIntField(sink, item.m_strLabel, item.m_nValue);
        else
            WriteDstFixedField(sink, item.m_strLabel, item.m_dValue, item.m_nPrecision);
    }
}

void CDstFullWriter::WriteDstEvents(CTextSink& sink) const
{
    for (const CEvent& event : m_doc.m_reader.m_events)
        WriteDstEvent(sink, MakeEventFields(event));
}

void CDstFullWriter::WriteDstGroups(CTextSink& sink, CExportProgress& progress) const
{
    const auto& groups = m_doc.m_reader.m_groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!CC3dDoc::IsSelected(m_doc.m_strGroupSel, i))
            continue;
        WriteDstGroup(sink, MakeGroupFields(groups[i]), true);
        progress.Step();
    }
}

void CDstFullWriter::WriteDstParams(CTextSink& sink, CExportProgress& progress) const
{
    const auto& params = m_doc.m_reader.m_params;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (!CC3dDoc::IsSelected(m_doc.m_strParamSel, i))
            continue;
        WriteDstParam(sink, MakeParamFields(params[i], m_doc.m_reader.m_groups), true);
        progress.Step();
    }
}

void CDstFullWriter::WriteDstAnalog(CTextSink& sink, CExportProgress& progress) const
{
    const CC3d& reader = m_doc.m_reader;
    const std::vector<std::string> labels = m_doc.AnalogLabels();
    const uint64_t r = reader.m_nAnalogSamples;
    // Frames become sample indices through the samples per frame: frames 10 to 20 with 4 samples
    // each give samples 40 to 80.
    const uint64_t begin = m_doc.ExportFrameBegin() * r;
    const uint64_t end = m_doc.ExportFrameEnd() * r;
    for (std::size_t i = 0; i < reader.m_analog.size(); ++i) {
        if (!CC3dDoc::IsSelected(m_doc.m_strAnalogSel, i))
            continue;
        // Unscaled channels of an integer file are raw words and get no decimals; scaled channels
        // and real files use the set precision.
        const int decimals = m_settings.m_bAnalogScaled || !reader.m_bIntFormat ? m_settings.m_nPrecision : 0;
        WriteDstDataHead(sink, labels[i], 1);
        WriteDstSamples(sink, m_doc.AnalogColumn(static_cast<int>(i), m_settings.m_bAnalogScaled != 0, decimals),
                        begin, end);
        progress.Step();
        // A failed sink ends the export early, and the remaining steps are not taken.
        if (sink.Failed())
            return;
    }
}

void CDstFullWriter::WriteDstPoints(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::string> labels = m_doc.PointLabels();
    // The column count is x, y and z plus one each for the residual and the camera mask when
    // shown, so 3 to 5.
    const int kind = 3 + (m_settings.m_bShowResid != 0) + (m_settings.m_bShowMask != 0);
    for (std::size_t i = 0; i < m_doc.m_reader.m_points.size(); ++i) {
        if (!CC3dDoc::IsSelected(m_doc.m_strPointSel, i))
            continue;
        WriteDstDataHead(sink, labels[i], kind);
        WriteDstPoint(sink, static_cast<int>(i));
        progress.Step();
        if (sink.Failed())
            return;
    }
}

void CDstFullWriter::WriteDstPoint(CTextSink& sink, int point) const
{
    const CC3d& reader = m_doc.m_reader;
    const CSampleBuffer& buffer = reader.m_points[static_cast<std::size_t>(point)].m_pSamples;
    const bool intFile = reader.m_bIntFormat != 0;
    // Integer files: raw words, or raw times the scale factor when scaled; real files: as stored.
    SampleColumn xyz;
    xyz.m_pInts = intFile ? buffer.Ints() : nullptr;
    xyz.m_pReals = intFile ? nullptr : buffer.Reals();
    xyz.m_nSize = buffer.Size();
    xyz.m_dFactor = intFile && m_settings.m_bVideoScaled ? static_cast<double>(reader.m_fScale) : 1.0;
    xyz.m_nDecimals = intFile && !m_settings.m_bVideoScaled ? 0 : m_settings.m_nPrecision;
    std::string mask;
    // Each frame takes four values of the buffer, of which the first three are written; the end is
    // capped at the frames the buffer holds.
    const uint64_t end = std::min<uint64_t>(m_doc.ExportFrameEnd(), buffer.Size() / 4);
    for (uint64_t f = m_doc.ExportFrameBegin(); f < end; ++f) {
        for (uint64_t k = 0; k < 3; ++k) {
            xyz.Write(sink, 4 * f + k);
            sink.Write(' ');
        }
        if (m_settings.m_bShowResid || m_settings.m_bShowMask) {
            // The residual and mask are fetched only when one of them is shown, and the same mask
            // string is passed for every frame.
            const float residual = reader.GetCameraMask(point, static_cast<int>(f), mask);
            if (m_settings.m_bShowResid) {
                // The residual uses the same decimals as x, y and z.
                sink.WriteFixed(residual, xyz.m_nDecimals);
                sink.Write(' ');
            }
            if (m_settings.m_bShowMask)
                sink.Write(mask);
        }
        sink.Write('\n');
    }
}

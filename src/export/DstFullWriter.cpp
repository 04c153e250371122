#include "export/DstFullWriter.h"

#include "base/TextSink.h"
#include "export/DstBlocks.h"
#include "export/ExportSource.h"

#include <algorithm>

CDstFullWriter::CDstFullWriter(const CExportSource& source, const DstExportSettings& settings,
                               std::string firstLine)
    : m_source(source), m_settings(settings), m_strFirstLine(std::move(firstLine))
{
}

// One step for the header block and one per selected record of every kind.
uint64_t CDstFullWriter::CountSteps() const
{
    const CExportSource& s = m_source;
    return (s.HeaderSelected() ? 1 : 0) + SelectedIndices(s, ExportPart::Groups, s.Groups().size()).size() +
           SelectedIndices(s, ExportPart::Params, s.Params().size()).size() +
           SelectedIndices(s, ExportPart::Channels, s.ChannelCount()).size() +
           SelectedIndices(s, ExportPart::Points, s.PointCount()).size();
}

void CDstFullWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    sink.Write(m_strFirstLine);
    sink.Write("$OriginalFile\n");
    sink.WriteField(m_source.SourcePath());
    sink.Write('\n');
    if (m_source.HeaderSelected()) {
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
    for (const HeaderItem& item : m_source.DstHeaderItems())
        WriteDstHeaderItem(sink, item);
}

void CDstFullWriter::WriteDstEvents(CTextSink& sink) const
{
    for (const EventFields& event : m_source.Events())
        WriteDstEvent(sink, event);
}

void CDstFullWriter::WriteDstGroups(CTextSink& sink, CExportProgress& progress) const
{
    const auto groups = m_source.Groups();
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Groups, groups.size())) {
        WriteDstGroup(sink, MakeGroupFields(groups[i]), m_source.ReplacesBlanksInBlockHeads());
        progress.Step();
    }
}

void CDstFullWriter::WriteDstParams(CTextSink& sink, CExportProgress& progress) const
{
    const auto params = m_source.Params();
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Params, params.size())) {
        WriteDstParam(sink, MakeParamFields(params[i], m_source.Groups()), m_source.ReplacesBlanksInBlockHeads());
        progress.Step();
    }
}

void CDstFullWriter::WriteDstAnalog(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::string> labels = m_source.ChannelLabels();
    const uint64_t r = m_source.SamplesPerFrame();
    const uint64_t begin = m_source.ExportFrameBegin() * r;
    const uint64_t end = m_source.ExportFrameEnd() * r;
    const bool scaled = m_settings.m_bAnalogScaled != 0;
    const int decimals = scaled || !m_source.IntegerSamples() ? m_settings.m_nPrecision : 0;
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Channels, m_source.ChannelCount())) {
        WriteDstDataHead(sink, labels[i], 1);
        WriteDstSamples(sink, m_source.ChannelColumn(i, scaled, decimals), begin, end);
        progress.Step();
        if (sink.Failed())
            return;
    }
}

void CDstFullWriter::WriteDstPoints(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::string> labels = m_source.PointLabels();
    const int kind = 3 + (m_settings.m_bShowResid != 0) + (m_settings.m_bShowMask != 0);
    // Integer files: raw words, or raw times the scale factor when scaled; real files: as stored.
    const bool scaled = m_settings.m_bVideoScaled != 0;
    const int decimals = PointDecimals(m_source, scaled, m_settings.m_nPrecision);
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Points, m_source.PointCount())) {
        WriteDstDataHead(sink, labels[i], kind);
        WriteDstPoint(sink, i, m_source.PointColumn(i, scaled, decimals));
        progress.Step();
        if (sink.Failed())
            return;
    }
}

void CDstFullWriter::WriteDstPoint(CTextSink& sink, std::size_t point, const SampleColumn& xyz) const
{
    std::string mask;
    const uint64_t end = std::min<uint64_t>(m_source.ExportFrameEnd(), xyz.m_nSize / 4);
    for (uint64_t f = m_source.ExportFrameBegin(); f < end; ++f) {
        for (uint64_t k = 0; k < 3; ++k) {
            xyz.Write(sink, 4 * f + k);
            sink.Write(' ');
        }
        if (m_settings.m_bShowResid || m_settings.m_bShowMask) {
            const float residual = m_source.PointResidual(point, f, mask);
            if (m_settings.m_bShowResid) {
                sink.WriteFixed(residual, xyz.m_nDecimals);
                sink.Write(' ');
            }
            if (m_settings.m_bShowMask)
                sink.Write(mask);
        }
        sink.Write('\n');
    }
}

/*
 * Writes a complete DST file from a CExportSource: the caller's first line, the original file's
 * path, then the header and events when the header is selected, then the selected groups,
 * parameters, analog channels and points, in that order. The settings choose scaling, precision
 * and whether point rows carry residual and mask columns. Progress steps once per block, and
 * CountSteps counts those same blocks, so a change to the steps in Write must also be made in
 * CountSteps. Analog and point rows are split into pieces by WriteRowPieces, which calls back for
 * heads, rows and the end of each piece.
 */
#include "export/DstFullWriter.h"

#include "base/TextSink.h"
#include "export/DstBlocks.h"
#include "export/ExportSource.h"
#include "export/RowPieces.h"

#include <algorithm>
#include <vector>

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
    // No line end is added after m_strFirstLine, so any line break must already be in the string.
    sink.Write(m_strFirstLine);
    sink.Write("$OriginalFile\n");
    sink.WriteField(m_source.SourcePath());
    sink.Write('\n');
    // The header and events together make one progress step, and both are skipped when the header
    // is not selected.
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
    // Frame indices become sample indices through the samples per frame: frames 10..20 at 4
    // samples per frame give samples 40..80.
    const uint64_t begin = m_source.ExportFrameBegin() * r;
    const uint64_t end = m_source.ExportFrameEnd() * r;
    const bool scaled = m_settings.m_bAnalogScaled != 0;
    const int decimals = SampleDecimals(m_source, scaled, m_settings.m_nPrecision);
    const std::vector<std::size_t> channels = SelectedIndices(m_source, ExportPart::Channels, m_source.ChannelCount());
    std::vector<SampleColumn> columns;
    std::vector<uint64_t> rows;
    for (std::size_t i : channels) {
        columns.push_back(m_source.ChannelColumn(i, scaled, decimals));
        // Each channel's row count is clamped to its column's size; a column that ends before
        // begin gets 0 rows.
        const uint64_t last = std::min(end, columns.back().m_nSize);
        rows.push_back(last > begin ? last - begin : 0);
    }
    RowPieces pieces;
    // The callbacks capture locals by reference and are used only inside WriteRowPieces; k indexes
    // the selected channels, not the source's channel numbers.
    pieces.head = [&](CTextSink& s, std::size_t k) { WriteDstDataHead(s, labels[channels[k]], 1); };
    pieces.rows = [&](CTextSink& s, std::size_t k, uint64_t first, uint64_t last) {
        WriteDstSamples(s, columns[k], begin + first, begin + last);
    };
    // Progress steps once per channel, when its last piece has been written.
    pieces.written = [&](std::size_t, uint64_t, uint64_t, bool last) {
        if (last)
            progress.Step();
    };
    WriteRowPieces(sink, rows, 1, pieces);
}

void CDstFullWriter::WriteDstPoints(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::string> labels = m_source.PointLabels();
    // Kind is 3 plus one for each optional column, so 3, 4 or 5 matches the number of values
    // WriteDstPointRows puts on each row.
    const int kind = 3 + (m_settings.m_bShowResid != 0) + (m_settings.m_bShowMask != 0);
    // Integer files: raw words, or raw times the scale factor when scaled; real files: as stored.
    const bool scaled = m_settings.m_bVideoScaled != 0;
    const int decimals = SampleDecimals(m_source, scaled, m_settings.m_nPrecision);
    const uint64_t begin = m_source.ExportFrameBegin();
    const std::vector<std::size_t> points = SelectedIndices(m_source, ExportPart::Points, m_source.PointCount());
    std::vector<SampleColumn> columns;
    std::vector<uint64_t> rows;
    for (std::size_t i : points) {
        columns.push_back(m_source.PointColumn(i, scaled, decimals));
        // A point column holds four slots per frame, of which rows use 4f to 4f+2, so a size of
        // 400 gives 100 frames.
        const uint64_t end = std::min<uint64_t>(m_source.ExportFrameEnd(), columns.back().m_nSize / 4);
        rows.push_back(end > begin ? end - begin : 0);
    }
    RowPieces pieces;
    pieces.head = [&](CTextSink& s, std::size_t k) { WriteDstDataHead(s, labels[points[k]], kind); };
    pieces.rows = [&](CTextSink& s, std::size_t k, uint64_t first, uint64_t last) {
        // Row numbers from WriteRowPieces are relative to the piece's start; adding begin turns
        // them into frame indices.
        WriteDstPointRows(s, points[k], columns[k], begin + first, begin + last);
    };
    pieces.written = [&](std::size_t, uint64_t, uint64_t, bool last) {
        if (last)
            progress.Step();
    };
    WriteRowPieces(sink, rows, 3, pieces);
}

void CDstFullWriter::WriteDstPointRows(CTextSink& sink, std::size_t point, const SampleColumn& xyz, uint64_t begin,
                                       uint64_t end) const
{
    // mask is a buffer that PointResidual fills for each frame, reused across the loop.
    std::string mask;
    for (uint64_t f = begin; f < end; ++f) {
        for (uint64_t k = 0; k < 3; ++k) {
            xyz.Write(sink, 4 * f + k);
            sink.Write(' ');
        }
        // PointResidual is called only when a residual or mask column is wanted, and the residual
        // uses the coordinates' decimals.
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

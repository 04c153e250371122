/*
 * Exports a source file as delimited text in a fixed order: header and events when the header is
 * selected, then groups, parameters, the analog table and the 3-D point table. CountSteps predicts
 * the progress total from that order: one step after each of the first three parts, plus one per
 * analog row and one per point frame. The analog table goes through WriteTextChannelTable. The
 * point table, whose rows add residual and mask cells, is built here on WriteRowPieces with the
 * same split: formatting on worker threads, statistics and progress on the calling thread.
 */
#include "export/TextWriter.h"

#include "base/NumberFormat.h"
#include "base/TextSink.h"
#include "export/ColumnStats.h"
#include "export/ExportSource.h"
#include "export/RowPieces.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kAxes[3] = {" X", " Y", " Z"};

}  // namespace

CTextWriter::CTextWriter(const CExportSource& source, const TextExportSettings& settings, std::string delimiter,
                         CLogPort& log)
    : m_source(source), m_log(log), m_settings(settings), m_strDelimiter(std::move(delimiter))
{
    // Numbers are padded to at most the formatter's widest field; names get the same width.
    m_settings.m_nColumnWidth = static_cast<uint16_t>(std::min<int>(m_settings.m_nColumnWidth, numfmt::kMaxWidth));
}

uint64_t CTextWriter::CountSteps() const
{
    const uint64_t frames = m_source.ExportFrameEnd() - m_source.ExportFrameBegin();
    // For example, frames 10 to 20 with 4 samples per frame and points present give 40 analog
    // rows, 10 point rows and 3 steps between parts, making 53.
    return m_source.SamplesPerFrame() * frames + (m_source.HasPoints() ? frames : 0) + 3;
}

void CTextWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    if (m_source.HeaderSelected()) {
        WriteTextHeader(sink);
        WriteTextEvents(sink);
    }
    // Stepped whether or not the header was written, so exactly the three steps CountSteps adds
    // are taken.
    progress.Step();
    WriteTextGroups(sink);
    progress.Step();
    WriteTextParams(sink);
    progress.Step();
    WriteTextAnalog(sink, progress);
    // The point table is skipped once the sink has failed.
    if (!sink.Failed())
        WriteTextPoints(sink, progress);
}

void CTextWriter::WriteTextHeader(CTextSink& sink) const
{
    WriteTextHeaderLabel(sink, "OriginalFile", m_strDelimiter);
    sink.WriteField(m_source.SourcePath());
    sink.Write('\n');
    for (const HeaderItem& item : m_source.TextHeaderItems())
        WriteTextHeaderItem(sink, m_strDelimiter, item);
}

void CTextWriter::WriteTextEvents(CTextSink& sink) const
{
    const std::vector<EventFields> events = m_source.Events();
    if (!events.empty())
        WriteTextEventTable(sink, m_strDelimiter, events);
}

void CTextWriter::WriteTextGroups(CTextSink& sink) const
{
    std::vector<GroupFields> groups;
    const auto all = m_source.Groups();
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Groups, all.size()))
        groups.push_back(MakeGroupFields(all[i]));
    if (!groups.empty())
        WriteTextGroupTable(sink, m_strDelimiter, groups);
}

void CTextWriter::WriteTextParams(CTextSink& sink) const
{
    std::vector<ParamFields> params;
    const auto all = m_source.Params();
    for (std::size_t i : SelectedIndices(m_source, ExportPart::Params, all.size()))
        params.push_back(MakeParamFields(all[i], m_source.Groups()));
    // Reported before the table and even when no table follows; with nothing selected it reports
    // nothing.
    ReportParamLengths(m_log, m_source.SourcePath(), m_source.ParamReportTag(), params);
    if (!params.empty())
        WriteTextParamTable(sink, m_strDelimiter, params);
}

TextLayout CTextWriter::Layout() const
{
    return {m_strDelimiter, m_settings.m_nColumnWidth, m_settings.m_bDelimitColNames != 0};
}

TextFirstColumn CTextWriter::FirstColumn(uint64_t firstIndex, double rate) const
{
    TextFirstColumn first;
    // A count column when samples are shown by frame, else a time column.
    first.m_bCount = m_settings.m_bSamplesByFrame != 0;
    // Starting at zero shows count 1 and time 0 on the first row. Otherwise the count goes on from
    // the index, so index 200 shows 201, and the time index adds the source's time origin.
    first.m_nCountStart = m_settings.m_bStartAtZero ? 1 : static_cast<int64_t>(firstIndex) + 1;
    first.m_nTimeStart = m_settings.m_bStartAtZero ? 0 : static_cast<int64_t>(firstIndex + m_source.TimeOrigin());
    first.m_dRate = rate;
    return first;
}

void CTextWriter::WriteTextAnalog(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::size_t> channels =
        SelectedIndices(m_source, ExportPart::Channels, m_source.ChannelCount());
    if (channels.empty())
        return;
    const std::vector<std::string> labels = m_source.ChannelLabels();
    const bool scaled = m_settings.m_bAnalogScaled != 0;
    std::vector<SampleColumn> columns;
    std::vector<std::string> names;
    for (std::size_t i : channels) {
        // Unscaled channels get 0 decimals, so integer data takes SampleColumn's raw integer path.
        columns.push_back(m_source.ChannelColumn(i, scaled, scaled ? m_settings.m_nPrecision : 0));
        names.push_back(labels[i]);
    }
    const uint64_t r = m_source.SamplesPerFrame();
    TextChannelTable table;
    table.m_layout = Layout();
    // Frames become sample indices: frames 10 to 20 at 4 samples a frame give begin 40 and 40
    // rows.
    table.m_nBegin = m_source.ExportFrameBegin() * r;
    table.m_nRows = (m_source.ExportFrameEnd() - m_source.ExportFrameBegin()) * r;
    table.m_first = FirstColumn(table.m_nBegin, m_source.ChannelRate());
    table.m_bHeadRow = m_settings.m_bAnalogColNames != 0;
    table.m_bMeanStdDev = m_settings.m_bMeanStdDev != 0;
    WriteTextChannelTable(sink, progress, table, columns, names);
}

void CTextWriter::WritePointHead(CTextSink& sink, const std::vector<std::size_t>& points) const
{
    const TextLayout layout = Layout();
    const std::vector<std::string> labels = m_source.PointLabels();
    // Only the kind of column decides the title, so the index and rate given are unused.
    sink.Write(FirstColumn(0, 0.0).Title());
    for (std::size_t i : points) {
        for (std::string_view axis : kAxes)
            WriteTextHeadCell(sink, layout, labels[i], axis);
        if (m_settings.m_bShowResid)
            WriteTextHeadCell(sink, layout, labels[i], " Res");
        if (m_settings.m_bShowMask)
            WriteTextHeadCell(sink, layout, labels[i], " Msk");
        // Each point gets an extra empty cell for double-limited trajectories, but only when the
        // names are delimited.
        if (m_settings.m_bDoubleLimitTrajectory && layout.m_bDelimitColNames)
            sink.Write(m_strDelimiter);
    }
    sink.Write('\n');
}

// Integer coordinates are always scaled; the setting only gives them decimals.
std::vector<SampleColumn> CTextWriter::PointColumns(const std::vector<std::size_t>& points) const
{
    // All point columns share one decimal count, which lets the stats rows take the first
    // column's.
    const int decimals = SampleDecimals(m_source, m_settings.m_bVideoScaled != 0, m_settings.m_nPrecision);
    std::vector<SampleColumn> columns;
    for (std::size_t i : points)
        columns.push_back(m_source.PointColumn(i, true, decimals));
    return columns;
}

void CTextWriter::WritePointRow(CTextSink& sink, const std::vector<std::size_t>& points,
                                const std::vector<SampleColumn>& columns, uint64_t f, std::string& mask) const
{
    const bool resid = m_settings.m_bShowResid != 0;
    const int w = m_settings.m_nColumnWidth;
    for (std::size_t k = 0; k < points.size(); ++k) {
        for (uint64_t a = 0; a < 3; ++a)
            columns[k].WriteCell(sink, m_strDelimiter, 4 * f + a, w);
        if (resid || m_settings.m_bShowMask) {
            // The residual call also fills mask, so it is made whenever either cell is shown. The
            // caller's mask string is reused from point to point.
            const float residual = m_source.PointResidual(points[k], f, mask);
            if (resid) {
                sink.Write(m_strDelimiter);
                sink.WriteFixed(residual, m_settings.m_nPrecision, w);
            }
            if (m_settings.m_bShowMask) {
                sink.Write(m_strDelimiter);
                sink.Write(mask);
            }
        }
        if (m_settings.m_bDoubleLimitTrajectory)
            sink.Write(m_strDelimiter);
    }
}

void CTextWriter::AddPointStats(CColumnStats& stats, const std::vector<std::size_t>& points,
                                const std::vector<SampleColumn>& columns, uint64_t f, std::string& mask) const
{
    const bool resid = m_settings.m_bShowResid != 0;
    // Stats columns run per point as X, Y, Z, then the residual when it is shown. With residuals,
    // point 2's Z is column 2 * 4 + 2 = 10.
    const std::size_t perPoint = resid ? 4 : 3;
    for (std::size_t k = 0; k < points.size(); ++k) {
        for (uint64_t a = 0; a < 3; ++a)
            stats.Add(k * perPoint + a, columns[k].Value(4 * f + a));
        if (resid)
            stats.Add(k * perPoint + 3, m_source.PointResidual(points[k], f, mask));
    }
}

void CTextWriter::WriteTextPoints(CTextSink& sink, CExportProgress& progress) const
{
    const std::vector<std::size_t> points = SelectedIndices(m_source, ExportPart::Points, m_source.PointCount());
    if (points.empty())
        return;
    const std::vector<SampleColumn> columns = PointColumns(points);
    uint64_t end = m_source.ExportFrameEnd();
    for (const SampleColumn& c : columns)
        end = std::min<uint64_t>(end, c.m_nSize / 4);
    sink.Write('\n');
    if (m_settings.m_bVideoColNames)
        WritePointHead(sink, points);
    CColumnStats stats(m_settings.m_bMeanStdDev ? points.size() * (m_settings.m_bShowResid ? 4 : 3) : 0);
    const uint64_t begin = m_source.ExportFrameBegin();
    const TextFirstColumn first = FirstColumn(begin, m_source.FrameRate());
    RowPieces pieces;
    pieces.rows = [&](CTextSink& s, std::size_t, uint64_t firstRow, uint64_t endRow) {
        // One mask per piece, since pieces run on separate threads at once.
        std::string mask;
        for (uint64_t row = firstRow; row < endRow; ++row) {
            first.Write(s, row);
            WritePointRow(s, points, columns, begin + row, mask);
            s.Write('\n');
        }
    };
    // The calling thread's own mask, kept across all written calls.
    std::string mask;
    pieces.written = [&](std::size_t, uint64_t firstRow, uint64_t endRow, bool) {
        for (uint64_t row = firstRow; row < endRow; ++row) {
            if (m_settings.m_bMeanStdDev)
                AddPointStats(stats, points, columns, begin + row, mask);
            progress.Step();
        }
    };
    // Rows count from the first export frame; there are none when the columns end before it.
    const uint64_t rows[] = {end > begin ? end - begin : 0};
    // The width counts three coordinates per point; residual and mask cells are left out.
    WriteRowPieces(sink, rows, 3 * points.size(), pieces);
    if (m_settings.m_bMeanStdDev) {
        // The points are not empty here, and every column has the same decimals.
        const int decimals = columns.front().m_nDecimals;
        WritePointStats(sink, stats, points.size(), decimals, false);
        WritePointStats(sink, stats, points.size(), decimals, true);
    }
}

// The mask column gets an empty cell here, so each mean stays under its own head.
void CTextWriter::WritePointStats(CTextSink& sink, const CColumnStats& stats, std::size_t points,
                                  int decimals, bool deviation) const
{
    const std::size_t perPoint = m_settings.m_bShowResid ? 4 : 3;
    sink.Write(deviation ? "StdDev" : "Mean");
    for (std::size_t k = 0; k < points; ++k) {
        for (std::size_t c = 0; c < perPoint; ++c) {
            const std::size_t column = k * perPoint + c;
            sink.Write(m_strDelimiter);
            sink.WriteFixed(deviation ? stats.StdDev(column) : stats.Mean(column), decimals,
                            m_settings.m_nColumnWidth);
        }
        if (m_settings.m_bShowMask)
            sink.Write(m_strDelimiter);
        if (m_settings.m_bDoubleLimitTrajectory)
            sink.Write(m_strDelimiter);
    }
    sink.Write('\n');
}

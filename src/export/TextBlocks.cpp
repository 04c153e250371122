/*
 * Writes the delimited text tables. In the event, group and parameter tables each record is one
 * column and each property one row. The channel data table is written by WriteTextChannelTable,
 * which first clips its row count to the data and writes the head row, then hands the rows to
 * WriteRowPieces. Its rows callback formats rows on worker threads and only reads. Its written
 * callback runs on the calling thread, feeds CColumnStats and steps progress, so the Mean and
 * StdDev rows can follow once every piece is in the sink.
 */
#include "export/TextBlocks.h"

#include "base/LogPort.h"
#include "base/NumberFormat.h"
#include "base/TextSink.h"
#include "export/ColumnStats.h"
#include "export/RowPieces.h"
#include "shell/ExporterFrame.h"

#include <algorithm>

namespace {

// A title row of a transposed table: title, then delimiter and cell per record.
template <class Records, class Cell>
void WriteTransposedRow(CTextSink& sink, std::string_view title, std::string_view d,
                        const Records& records, Cell cell)
{
    sink.Write(title);
    for (const auto& record : records) {
        sink.Write(d);
        cell(record);
    }
    sink.Write('\n');
}

void WriteTextParamCell(CTextSink& sink, const ParamFields& p, std::size_t k)
{
    // Type -1 holds strings: cell k is the k-th string, or empty when there are fewer strings than
    // rows.
    if (p.m_nType == -1) {
        if (k < p.m_strings.size())
            sink.WriteField(p.m_strings[k]);
        return;
    }
    // A row past the element count (taken as 0 when negative) or past the stored cells gets an
    // empty cell. Types that are neither integer nor 4 also write nothing, so the row keeps its
    // delimiter but has no value.
    if (k >= static_cast<std::size_t>(std::max(p.m_nCount, 0)) || k >= p.m_cells.size())
        return;
    if (CellIsInteger(p.m_nType))
        sink.WriteInt(CellAsInteger(p.m_nType, p.m_cells[k]));
    else if (p.m_nType == 4)
        sink.WriteFixed(CellAsReal(p.m_cells[k]), 4);
}

// Rows are numbered from 1 after the title, as "Dim 1", "Dim 2". A parameter with fewer dimensions
// or elements than there are rows gets an empty cell, so every row has one delimiter per
// parameter.
void WriteNumberedRows(CTextSink& sink, std::string_view d, std::span<const ParamFields> params,
                       std::string_view title, std::size_t rows, bool data)
{
    for (std::size_t k = 0; k < rows; ++k) {
        sink.Write(title);
        sink.WriteUInt(k + 1);
        for (const ParamFields& p : params) {
            sink.Write(d);
            if (data)
                WriteTextParamCell(sink, p, k);
            else if (k < p.m_dims.size())
                sink.WriteInt(p.m_dims[k]);
        }
        sink.Write('\n');
    }
}

void WriteStatsRow(CTextSink& sink, const TextLayout& layout, std::span<const SampleColumn> columns,
                   const CColumnStats& stats, bool deviation)
{
    sink.Write(deviation ? "StdDev" : "Mean");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        sink.Write(layout.m_strDelimiter);
        sink.WriteFixed(deviation ? stats.StdDev(c) : stats.Mean(c), columns[c].m_nDecimals, layout.m_nWidth);
    }
    sink.Write('\n');
}

}  // namespace

void WriteTextHeaderLabel(CTextSink& sink, std::string_view label, std::string_view delimiter)
{
    sink.Write(label);
    sink.Write(delimiter);
}

void WriteTextHeaderItem(CTextSink& sink, std::string_view delimiter, const HeaderItem& item)
{
    WriteTextHeaderLabel(sink, item.m_strLabel, delimiter);
    WriteHeaderValue(sink, item);
}

void ReportParamLengths(CLogPort& log, std::string_view sourcePath, std::string_view tag,
                        std::span<const ParamFields> params)
{
    // Only type -1 parameters are checked, against a count taken as 0 when negative; any other
    // type is never reported.
    for (const ParamFields& p : params)
        if (p.m_nType == -1 && p.m_strings.size() != static_cast<std::size_t>(std::max(p.m_nCount, 0)))
            log.LogMessage("ERROR in " + std::string(sourcePath) + " [" + std::string(tag) +
                               "::WriteTextParams()] Incorrect Parameter Length",
                           true, true);
}

void WriteTextEventTable(CTextSink& sink, std::string_view d, std::span<const EventFields> events)
{
    sink.Write('\n');
    WriteTransposedRow(sink, "Event Name", d, events, [&](const EventFields& e) { sink.WriteField(e.m_strLabel); });
    WriteTransposedRow(sink, "Status", d, events, [&](const EventFields& e) { sink.Write(EventStatusText(e.m_nDisplay)); });
    WriteTransposedRow(sink, "Time", d, events, [&](const EventFields& e) { sink.WriteFixed(e.m_fTime, 4); });
}

void WriteTextGroupTable(CTextSink& sink, std::string_view d, std::span<const GroupFields> groups)
{
    sink.Write('\n');
    WriteTransposedRow(sink, "Group Name", d, groups, [&](const GroupFields& g) { sink.WriteField(g.m_strName); });
    WriteTransposedRow(sink, "Description", d, groups, [&](const GroupFields& g) { sink.WriteField(g.m_strDescription); });
    WriteTransposedRow(sink, "Locked", d, groups, [&](const GroupFields& g) { sink.Write(g.m_bLocked ? "TRUE" : "FALSE"); });
    WriteTransposedRow(sink, "Number", d, groups, [&](const GroupFields& g) { sink.WriteInt(g.m_nNumber); });
}

void WriteTextParamTable(CTextSink& sink, std::string_view d, std::span<const ParamFields> params)
{
    // The numbered rows run to the largest dimension count and element count over all parameters.
    // For example, parameters with 1 and 2 dimensions give rows Dim 1 and Dim 2, and the first one
    // leaves its Dim 2 cell empty.
    std::size_t dims = 0;
    std::size_t elements = 0;
    for (const ParamFields& p : params) {
        dims = std::max(dims, p.m_dims.size());
        elements = std::max(elements, static_cast<std::size_t>(std::max(p.m_nCount, 0)));
    }
    sink.Write('\n');
    WriteTransposedRow(sink, "Param Name", d, params, [&](const ParamFields& p) { sink.WriteField(p.m_strName); });
    WriteTransposedRow(sink, "Description", d, params, [&](const ParamFields& p) { sink.WriteField(p.m_strDescription); });
    WriteTransposedRow(sink, "Group", d, params, [&](const ParamFields& p) { sink.WriteField(p.m_strGroupName); });
    WriteTransposedRow(sink, "Locked", d, params, [&](const ParamFields& p) { sink.Write(p.m_bLocked ? "TRUE" : "FALSE"); });
    WriteTransposedRow(sink, "Number", d, params, [&](const ParamFields& p) { sink.WriteInt(p.m_nGroup); });
    WriteTransposedRow(sink, "Data Type", d, params, [&](const ParamFields& p) { sink.Write(DataTypeName(p.m_nType)); });
    WriteTransposedRow(sink, "Dimensions", d, params, [&](const ParamFields& p) { sink.WriteUInt(p.m_dims.size()); });
    WriteNumberedRows(sink, d, params, "Dim ", dims, false);
    WriteNumberedRows(sink, d, params, "Data ", elements, true);
}

void TextFirstColumn::Write(CTextSink& sink, uint64_t row) const
{
    if (m_bCount) {
        // The count is the start plus the row's place in the table: start 201 and row 4 show 205.
        sink.WriteInt(m_nCountStart + static_cast<int64_t>(row), 4);
        return;
    }
    // The time is the absolute index over the rate: index start 100, row 20 and rate 100 give
    // 1.200 seconds.
    const double index = static_cast<double>(m_nTimeStart) + static_cast<double>(row);
    sink.WriteFixed(m_dRate > 0.0 ? index / m_dRate : 0.0, 3, 6);
}

void WriteTextHeadCell(CTextSink& sink, const TextLayout& layout, std::string_view name, std::string_view suffix)
{
    if (layout.m_bDelimitColNames)
        sink.Write(layout.m_strDelimiter);
    const std::size_t length = name.size() + suffix.size();
    // Padding counts the bytes of name and suffix together, and a longer name is not cut. With
    // width 12, "LASI" and " X" get six spaces before them.
    for (std::size_t i = length; i < static_cast<std::size_t>(std::max(layout.m_nWidth, 0)); ++i)
        sink.Write(' ');
    sink.WriteField(name);
    sink.WriteField(suffix);
}

void WriteTextChannelTable(CTextSink& sink, CExportProgress& progress, const TextChannelTable& table,
                           std::span<const SampleColumn> columns, std::span<const std::string> names)
{
    // Rows stop at the shortest column. With 1000 rows asked from begin 200 and a column of 1100
    // samples, 900 rows are written; a column that ends before begin gives none.
    uint64_t rows = table.m_nRows;
    for (const SampleColumn& column : columns)
        rows = std::min(rows, column.m_nSize > table.m_nBegin ? column.m_nSize - table.m_nBegin : 0);
    const TextLayout& layout = table.m_layout;
    sink.Write('\n');
    if (table.m_bHeadRow) {
        sink.Write(table.m_first.Title());
        for (const std::string& name : names)
            WriteTextHeadCell(sink, layout, name);
        sink.Write('\n');
    }
    CColumnStats stats(table.m_bMeanStdDev ? columns.size() : 0);
    const uint64_t begin = table.m_nBegin;
    RowPieces pieces;
    // Runs on worker threads. Row is counted from begin, which the first column's start already
    // carries, while the samples are read at begin + row.
    pieces.rows = [&](CTextSink& s, std::size_t, uint64_t first, uint64_t end) {
        // Locals, so the cell loop does not read them again after every byte it stores.
        const std::string_view delimiter = layout.m_strDelimiter;
        const int width = layout.m_nWidth;
        for (uint64_t row = first; row < end; ++row) {
            table.m_first.Write(s, row);
            for (const SampleColumn& column : columns)
                column.WriteCell(s, delimiter, begin + row, width);
            s.Write('\n');
        }
    };
    // Runs only on the calling thread, once a piece is in the sink. The stats and the progress are
    // touched only here, so the workers share no written state.
    pieces.written = [&](std::size_t, uint64_t first, uint64_t end, bool) {
        for (uint64_t row = first; row < end; ++row) {
            if (table.m_bMeanStdDev)
                for (std::size_t c = 0; c < columns.size(); ++c)
                    stats.Add(c, columns[c].Value(begin + row));
            progress.Step();
        }
    };
    // The whole table is one record. Its width per row is never 0, even with no columns.
    const uint64_t tableRows[] = {rows};
    WriteRowPieces(sink, tableRows, std::max<std::size_t>(1, columns.size()), pieces);
    if (table.m_bMeanStdDev) {
        WriteStatsRow(sink, layout, columns, stats, false);
        WriteStatsRow(sink, layout, columns, stats, true);
    }
}

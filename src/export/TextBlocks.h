#pragma once
#include "export/ExportRecords.h"
#include "export/HeaderItem.h"
#include "export/SampleColumn.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CExportProgress;
class CLogPort;
class CTextSink;

// The pieces of the delimited text format every text writer uses: header lines, the
// transposed event, group and parameter tables, the first column and head cells of
// the data tables, and the channel table with its Mean and StdDev rows.

// label + delimiter; the caller writes the value and the line end.
void WriteTextHeaderLabel(CTextSink& sink, std::string_view label, std::string_view delimiter);
// A header line: label, delimiter, the value and its suffix.
void WriteTextHeaderItem(CTextSink& sink, std::string_view delimiter, const HeaderItem& item);

// Each CHAR parameter whose strings differ in number from its element count is reported,
// shown and logged, as "ERROR in <source> [<tag>::WriteTextParams()] Incorrect Parameter
// Length"; its table is written all the same.
void ReportParamLengths(CLogPort& log, std::string_view sourcePath, std::string_view tag,
                        std::span<const ParamFields> params);

// Each table starts with an empty line and has one cell per record in every row.
void WriteTextEventTable(CTextSink& sink, std::string_view delimiter, std::span<const EventFields> events);
void WriteTextGroupTable(CTextSink& sink, std::string_view delimiter, std::span<const GroupFields> groups);
void WriteTextParamTable(CTextSink& sink, std::string_view delimiter, std::span<const ParamFields> params);

// First column of a data table: a count ("Frames", four wide, no decimals) or a time in
// seconds ("Time  ", six wide, three decimals), both worked out from the row number.
struct TextFirstColumn {
    bool m_bCount = true;
    int64_t m_nCountStart = 1;  // count shown on the first row
    int64_t m_nTimeStart = 0;   // sample or frame index whose time the first row shows
    double m_dRate = 0.0;       // rows per second; a rate that is not positive shows 0.000

    std::string_view Title() const { return m_bCount ? "Frames" : "Time  "; }
    void Write(CTextSink& sink, uint64_t row) const;
};

// How the cells of a data table are separated and padded.
struct TextLayout {
    std::string_view m_strDelimiter;
    int m_nWidth = 12;
    bool m_bDelimitColNames = true;  // a delimiter before each name of the head row
};

// One head-row cell: the delimiter when names are delimited, then name + suffix
// right-justified in the column width.
void WriteTextHeadCell(CTextSink& sink, const TextLayout& layout, std::string_view name,
                       std::string_view suffix = {});

// A table of sample columns: an empty line, the head row when asked, one row per
// sample index from m_nBegin on with one progress step each, then Mean and StdDev.
struct TextChannelTable {
    TextLayout m_layout;
    TextFirstColumn m_first;
    bool m_bHeadRow = true;
    bool m_bMeanStdDev = false;
    uint64_t m_nBegin = 0;
    uint64_t m_nRows = 0;
};
void WriteTextChannelTable(CTextSink& sink, CExportProgress& progress, const TextChannelTable& table,
                           std::span<const SampleColumn> columns, std::span<const std::string> names);

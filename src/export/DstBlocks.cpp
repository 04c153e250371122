/*
 * Writes the DST text syntax through a CTextSink: labels padded with blanks to a fixed colon
 * column, "$" block heads with field lines for events, groups and parameters, and "!" data heads
 * followed by one value per line. Most functions here write complete lines. WriteDstFieldLabel
 * stops after ": ", and WriteDstHeaderItem leaves the value to WriteHeaderValue. Padding comes
 * from one fixed blank string, and the writers above it build their blocks from the small field
 * helpers.
 */
#include "export/DstBlocks.h"

#include "base/TextSink.h"
#include "export/DataLabels.h"

#include <algorithm>
#include <string>

namespace {

// Padding is taken from kBlanks in slices, so a width larger than kBlanks still pads fully.
constexpr std::size_t kLabelWidth = 27;
constexpr std::string_view kBlanks = "                           ";

// "Dimensions" and "Data Type" keep the colon column but no blank after it.
void WriteDstBareLabel(CTextSink& sink, std::string_view label, std::size_t width = kLabelWidth)
{
    sink.Write(label);
    // "Type" (4 characters) gets 23 blanks, which puts the colon at column 28; a label at or past
    // the width gets no padding and pushes the colon right.
    for (std::size_t n = label.size(); n < width;) {
        const std::size_t blanks = std::min(width - n, kBlanks.size());
        sink.Write(kBlanks.substr(0, blanks));
        n += blanks;
    }
    sink.Write(':');
}

void WriteDstParamValues(CTextSink& sink, const ParamFields& param)
{
    // Type -1 holds strings, written one per line; m_nCount plays no part for them.
    if (param.m_nType == -1) {
        for (const std::string& s : param.m_strings) {
            sink.WriteField(s);
            sink.Write('\n');
        }
        return;
    }
    // At most the smaller of the stored cells and m_nCount is written; a negative count writes
    // nothing.
    const std::size_t count = std::min<std::size_t>(param.m_cells.size(),
                                                    static_cast<std::size_t>(std::max(param.m_nCount, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        // Integer types are written as integers and type 4 as fixed with 4 decimals; a cell of any
        // other type writes nothing, not even a line end.
        if (CellIsInteger(param.m_nType))
            sink.WriteInt(CellAsInteger(param.m_nType, param.m_cells[i]));
        else if (param.m_nType == 4)
            sink.WriteFixed(CellAsReal(param.m_cells[i]), 4);
        else
            continue;
        sink.Write('\n');
    }
}

}  // namespace

void WriteDstBlockHead(CTextSink& sink, std::string_view name, bool replaceBlanks)
{
    sink.Write('$');
    if (!replaceBlanks) {
        sink.WriteField(name);
    } else {
        // CR and LF would be written as blanks: they become '_' as blanks do.
        std::string head(name);
        std::replace_if(head.begin(), head.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n'; }, '_');
        sink.WriteField(head);
    }
    sink.Write('\n');
}

void WriteDstFieldLabel(CTextSink& sink, std::string_view label)
{
    WriteDstBareLabel(sink, label);
    sink.Write(' ');
}

void WriteDstTextField(CTextSink& sink, std::string_view label, std::string_view value)
{
    WriteDstFieldLabel(sink, label);
    sink.WriteField(value);
    sink.Write('\n');
}

void WriteDstIntField(CTextSink& sink, std::string_view label, int64_t value)
{
    WriteDstFieldLabel(sink, label);
    sink.WriteInt(value);
    sink.Write('\n');
}

void WriteDstFixedField(CTextSink& sink, std::string_view label, double value, int precision)
{
    WriteDstFieldLabel(sink, label);
    sink.WriteFixed(value, precision);
    sink.Write('\n');
}

void WriteDstHeaderItem(CTextSink& sink, const HeaderItem& item)
{
    // A negative item width counts as 0, which gives the label and the colon with no padding.
    WriteDstBareLabel(sink, item.m_strLabel, static_cast<std::size_t>(std::max(item.m_nLabelWidth, 0)));
    sink.Write(' ');
    WriteHeaderValue(sink, item);
}

void WriteDstEvent(CTextSink& sink, const EventFields& event)
{
    // Event heads always replace blanks, unlike group and parameter heads, which follow the
    // source's rule.
    WriteDstBlockHead(sink, event.m_strLabel, true);
    WriteDstTextField(sink, "Type", "EVENT");
    WriteDstTextField(sink, "Label", event.m_strLabel);
    WriteDstTextField(sink, "Status", EventStatusText(event.m_nDisplay));
    WriteDstFixedField(sink, "Time", event.m_fTime, 4);
}

void WriteDstGroup(CTextSink& sink, const GroupFields& group, bool replaceBlanks)
{
    WriteDstBlockHead(sink, group.m_strName, replaceBlanks);
    WriteDstTextField(sink, "Type", "GROUP");
    WriteDstTextField(sink, "Name", group.m_strName);
    WriteDstTextField(sink, "Description", group.m_strDescription);
    WriteDstTextField(sink, "Locked", group.m_bLocked ? "TRUE" : "FALSE");
    WriteDstIntField(sink, "Number", group.m_nNumber);
}

void WriteDstParam(CTextSink& sink, const ParamFields& param, bool replaceBlanks)
{
    WriteDstBlockHead(sink, param.m_strName, replaceBlanks);
    WriteDstTextField(sink, "Type", "PARAMETER");
    WriteDstTextField(sink, "Name", param.m_strName);
    WriteDstTextField(sink, "Description", param.m_strDescription);
    WriteDstTextField(sink, "Locked", param.m_bLocked ? "TRUE" : "FALSE");
    WriteDstTextField(sink, "Group", param.m_strGroupName);
    WriteDstIntField(sink, "Number of Dimensions", static_cast<int64_t>(param.m_dims.size()));
    // A parameter with no dimensions still gets the count line (0) but no Dimensions line.
    if (!param.m_dims.empty()) {
        WriteDstBareLabel(sink, "Dimensions");
        for (const uint8_t dim : param.m_dims) {
            sink.Write(' ');
            sink.WriteInt(dim);
        }
        sink.Write('\n');
    }
    WriteDstBareLabel(sink, "Data Type");
    sink.Write(DataTypeName(param.m_nType));
    sink.Write('\n');
    WriteDstParamValues(sink, param);
}

void WriteDstDataHead(CTextSink& sink, std::string_view label, int kind)
{
    sink.Write('!');
    // The label is cleaned by DstDataLabel first, unlike WriteDstValueHead, which writes the name
    // as given.
    sink.WriteField(DstDataLabel(label));
    sink.Write('-');
    sink.WriteInt(kind);
    sink.Write('\n');
}

void WriteDstValueHead(CTextSink& sink, std::string_view name)
{
    sink.Write('!');
    sink.WriteField(name);
    sink.Write('\n');
}

void WriteDstSamples(CTextSink& sink, const SampleColumn& column, uint64_t begin, uint64_t end)
{
    // end is clamped to the column's size, so a range past the data writes only the samples that
    // exist, and a begin at or past end writes nothing.
    end = std::min(end, column.m_nSize);
    // Raw integer columns are written straight from the int16 array; other columns compute each
    // value through Value(i) with the column's own decimals.
    if (column.IsRawInts()) {
        const int16_t* samples = column.m_pInts;
        for (uint64_t i = begin; i < end; ++i) {
            sink.WriteInt(samples[i]);
            sink.Write('\n');
        }
        return;
    }
    const SampleColumn local = column;
    for (uint64_t i = begin; i < end; ++i) {
        sink.WriteFixed(local.Value(i), local.m_nDecimals);
        sink.Write('\n');
    }
}

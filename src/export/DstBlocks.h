#pragma once
#include "export/ExportRecords.h"
#include "export/HeaderItem.h"
#include "export/SampleColumn.h"

#include <cstdint>
#include <string_view>

class CTextSink;

// The pieces of the DST syntax every DST writer uses: "$" block heads, field lines with
// the colon at column 28, the event, group and parameter blocks, and the "!" data heads
// with their value lines.

// "$" + name; with replaceBlanks every blank, CR and LF becomes '_', else CR and LF
// are written as blanks.
void WriteDstBlockHead(CTextSink& sink, std::string_view name, bool replaceBlanks);
// The label padded to 27 characters and ": "; the caller writes the value and line end.
void WriteDstFieldLabel(CTextSink& sink, std::string_view label);
void WriteDstTextField(CTextSink& sink, std::string_view label, std::string_view value);
void WriteDstIntField(CTextSink& sink, std::string_view label, int64_t value);
void WriteDstFixedField(CTextSink& sink, std::string_view label, double value, int precision);

// A header line: the label padded to the item's width, ": ", the value and its suffix.
void WriteDstHeaderItem(CTextSink& sink, const HeaderItem& item);

void WriteDstEvent(CTextSink& sink, const EventFields& event);
void WriteDstGroup(CTextSink& sink, const GroupFields& group, bool replaceBlanks);
void WriteDstParam(CTextSink& sink, const ParamFields& param, bool replaceBlanks);

// "!" + the label cleaned for a head + "-" + kind (1 analog, 3/4/5 points).
void WriteDstDataHead(CTextSink& sink, std::string_view label, int kind);
// "!" + name with no kind code, the head of value lines of the VDO and EMG report
// flavours; the name is written as it stands.
void WriteDstValueHead(CTextSink& sink, std::string_view name);
// One value line per sample index from begin up to end (exclusive).
void WriteDstSamples(CTextSink& sink, const SampleColumn& column, uint64_t begin, uint64_t end);

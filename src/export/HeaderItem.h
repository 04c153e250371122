#pragma once
#include <cstdint>
#include <string_view>

// One value of a file's header as the DST header block and the text header list show
// it: the label, the value (an integer, or a real with a number of decimals), a unit
// written after the value (" Hz", " sec") and the width the DST block pads the label to.
struct HeaderItem {
    std::string_view m_strLabel{};
    int64_t m_nValue = 0;
    double m_dValue = 0.0;
    int m_nPrecision = -1;  // -1: the integer m_nValue, else m_dValue with these decimals
    std::string_view m_strSuffix{};
    int m_nLabelWidth = 27;
};

class CTextSink;

// The value as the item's format gives it, its suffix and the line end.
void WriteHeaderValue(CTextSink& sink, const HeaderItem& item);

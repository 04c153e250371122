/*
 * Writes an item's value as an integer or fixed real, then its suffix and a newline.
 */
#include "export/HeaderItem.h"

#include "base/TextSink.h"

void WriteHeaderValue(CTextSink& sink, const HeaderItem& item)
{
    if (item.m_nPrecision < 0)
        sink.WriteInt(item.m_nValue);
    else
        sink.WriteFixed(item.m_dValue, item.m_nPrecision);
    sink.Write(item.m_strSuffix);
    sink.Write('\n');
}

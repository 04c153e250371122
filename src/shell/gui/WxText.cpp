#include "shell/gui/WxText.h"

wxString FromBytes(const std::string& bytes)
{
    const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!utf8.empty() || bytes.empty())
        return utf8;
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string ToBytes(const wxString& text)
{
    return text.utf8_string();
}

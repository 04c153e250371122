/*
 * Converts between the core's byte strings and wx strings. Display text uses UTF-8 with a Latin-1
 * fallback, and paths use one UTF-8 converter that maps invalid bytes to private-use characters so
 * they round-trip.
 */
#include "shell/gui/WxText.h"

wxString FromBytes(const std::string& bytes)
{
    const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for invalid input. So an empty result from non-empty bytes
    // means the bytes were not UTF-8, and they are reread as Latin-1, which accepts every byte.
    if (!utf8.empty() || bytes.empty())
        return utf8;
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string ToBytes(const wxString& text)
{
    return text.utf8_string();
}

namespace {

const wxMBConvUTF8& PathConv()
{
    // A single converter, built on first use and shared by both path directions.
    static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

}  // namespace

wxString PathFromBytes(const std::string& path)
{
    return wxString(path.data(), PathConv(), path.size());
}

std::string PathToBytes(const wxString& path)
{
    const wxCharBuffer bytes = path.mb_str(PathConv());
    return std::string(bytes.data(), bytes.length());
}

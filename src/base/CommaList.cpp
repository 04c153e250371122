#include "base/CommaList.h"

void SplitCommaList(std::string_view text, std::vector<std::string>& parts)
{
    parts.clear();
    for (;;) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    parts.emplace_back(text);
}

std::vector<std::string> SplitAtCommaRuns(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ',')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ',')
            ++i;
        if (i > start)
            parts.emplace_back(text.substr(start, i - start));
    }
    return parts;
}

std::string TrimWhiteSpace(std::string_view text)
{
    constexpr std::string_view kWhite = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhite);
    return std::string(text.substr(first, last - first + 1));
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

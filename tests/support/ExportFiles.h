#pragma once
#include "support/TempConfig.h"

#include <string>
#include <vector>

// The text between two lines starting with the given heads, or from the first to the
// end when last is empty.
inline std::string Section(const std::string& text, const std::string& first, const std::string& last = "")
{
    const std::size_t begin = text.find(first);
    if (begin == std::string::npos)
        return {};
    const std::size_t end = last.empty() ? std::string::npos : text.find(last, begin + first.size());
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The text with every CR LF turned into LF.
inline std::string Lf(const std::string& text)
{
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            lf += text[i];
    return lf;
}

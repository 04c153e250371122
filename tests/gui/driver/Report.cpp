/*
 * Keeps each reported line in memory for Count and HasSince, and appends it to the report file
 * when a path is set.
 */
#include "Report.h"

#include <fstream>

void CReport::Line(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    m_lines.push_back(line);
    // The file is reopened in append mode for each line, and the temporary stream flushes the line
    // when it is destroyed at the end of the statement.
    if (!m_strPath.empty())
        std::ofstream(m_strPath, std::ios::app) << line << '\n';
}

bool CReport::HasSince(std::size_t from, const std::string& prefix) const
{
    for (std::size_t i = from; i < m_lines.size(); ++i)
        if (m_lines[i].rfind(prefix, 0) == 0)
            return true;
    return false;
}

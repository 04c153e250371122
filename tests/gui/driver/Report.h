#pragma once
#include <string>
#include <vector>

// What a driven run reports, one line at a time, to the file the test reads back
// (TAVIX2_TEST_REPORT); each line reaches the file at once, so a run that is killed
// leaves what it reported. Line ends inside a line are written as \n and \r.
class CReport {
public:
    explicit CReport(std::string path) : m_strPath(std::move(path)) {}

    void Line(const std::string& line);
    std::size_t Count() const { return m_lines.size(); }
    // True when a line beginning with prefix was reported at or after line number from.
    bool HasSince(std::size_t from, const std::string& prefix) const;

private:
    std::string m_strPath;
    std::vector<std::string> m_lines;
};

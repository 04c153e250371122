#pragma once
#include <string>

// How a start of Tavix2 for one export went: an empty error name when it runs.
struct CExportStart {
    std::string m_strErrorName;
    std::string m_strMessage;

    bool Started() const { return m_strErrorName.empty(); }
};

// Checks that both names are absolute paths, then starts
// "<programDir>tavix2 --convert DATA EXPORT" detached, with the names as arguments of
// their own (no shell sees them). Returns once the program runs or failed to start.
CExportStart StartExport(const std::string& programDir, const std::string& dataFile,
                         const std::string& exportFile);

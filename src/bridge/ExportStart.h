#pragma once
#include "bridge/Lifeline.h"

#include <string>

// How a start of Tavix2 for one export went: an empty error name when it runs, and
// then the lifeline that tells when it has ended.
struct CExportStart {
    std::string m_strErrorName;
    std::string m_strMessage;
    CLifeline m_lifeline;

    bool Started() const { return m_strErrorName.empty(); }
};

// Starts "<programDir>tavix2 --convert DATA EXPORT" detached, with the names as
// arguments of their own (no shell sees them). Returns once the program runs or
// failed to start.
CExportStart StartExport(const std::string& programDir, const std::string& dataFile,
                         const std::string& exportFile);

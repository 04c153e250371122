#pragma once
#include "export/ExpReportWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// An EMG report as the writer writes it: its lines without their CR LF, the channels
// that went over 1000 uV and the progress steps taken.
struct WrittenReport {
    std::vector<std::string> m_lines;
    std::vector<int> m_overRange;
    uint64_t m_nSteps = 0;
};

WrittenReport WriteReport(ExpReport report);

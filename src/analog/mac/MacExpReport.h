#pragma once
#include "export/ExpReportWriter.h"

#include <cstdint>
#include <string_view>

class CMac;

// The EMG report of a MAC file: that of every analog file with each factor also times
// the MAC report scale, and a blank after the first value of every row.
ExpReport MakeMacExpReport(const CMac& reader, std::string_view analogSel, uint32_t firstFrame, uint32_t lastFrame,
                           const PellionInfo& pellion, const CalendarDate& date, float reportScale);

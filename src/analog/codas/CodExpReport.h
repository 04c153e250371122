#pragma once
#include "export/ExpReportWriter.h"

#include <cstdint>
#include <string_view>

class CCod;

// The EMG report of a CODAS file: the first four channels the selection holds, one row
// per frame of firstFrame .. lastFrame (from 1), values always scaled.
ExpReport MakeCodExpReport(const CCod& reader, std::string_view analogSel, uint32_t firstFrame, uint32_t lastFrame,
                           const PellionInfo& pellion, const CalendarDate& date);

#pragma once
#include "export/ExpReportWriter.h"

#include <cstdint>
#include <string_view>

class CAnalogReader;

// The EMG report of an analog file: the first four channels the selection holds, one
// row per frame of firstFrame .. lastFrame (from 1), at the reader's rate, values always
// scaled. A channel's factor is the general scale times its own scale times
// reportScale, rounded to single precision.
ExpReport MakeAnalogExpReport(const CAnalogReader& reader, std::string_view analogSel, uint32_t firstFrame,
                              uint32_t lastFrame, const PellionInfo& pellion, const CalendarDate& date,
                              float reportScale = 1.0f);

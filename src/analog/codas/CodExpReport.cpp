/*
 * Builds the CODAS EMG report by passing every argument unchanged to the shared analog report
 * builder, with no report scale.
 */
#include "analog/codas/CodExpReport.h"

#include "analog/AnalogExpReport.h"
#include "analog/codas/Cod.h"

ExpReport MakeCodExpReport(const CCod& reader, std::string_view analogSel, uint32_t firstFrame, uint32_t lastFrame,
                           const PellionInfo& pellion, const CalendarDate& date)
{
    return MakeAnalogExpReport(reader, analogSel, firstFrame, lastFrame, pellion, date);
}

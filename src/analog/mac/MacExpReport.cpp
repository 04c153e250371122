/*
 * Builds the MAC EMG report with the shared analog builder, passing the MAC report scale. It then
 * marks the report for a blank after each row's first value.
 */
#include "analog/mac/MacExpReport.h"

#include "analog/AnalogExpReport.h"
#include "analog/mac/Mac.h"

ExpReport MakeMacExpReport(const CMac& reader, std::string_view analogSel, uint32_t firstFrame, uint32_t lastFrame,
                           const PellionInfo& pellion, const CalendarDate& date, float reportScale)
{
    ExpReport report = MakeAnalogExpReport(reader, analogSel, firstFrame, lastFrame, pellion, date, reportScale);
    report.m_bBlankAfterFirst = true;
    return report;
}

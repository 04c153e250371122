#pragma once
#include "export/ExpReportWriter.h"

class CExportSource;
class CTavix2App;

// The EMG report of a C3D document: the application's test-set values and today's
// date, the analog rate, the first four selected channels in volts, one row per analog
// sample of the export range.
ExpReport BuildC3dExpReport(const CExportSource& source, const CTavix2App& app);

// Rows of the export range plus the header's step.
uint64_t CountExpSteps(const CExportSource& source);

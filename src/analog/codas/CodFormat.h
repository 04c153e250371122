#pragma once
#include "analog/AnalogDoc.h"
#include "analog/codas/Cod.h"

// The CODAS documents of templates 133 (*.dat) and 134 (*.wdq), alike but for the
// template: the CODAS selection defaults, the header lines with the sampling rate, and
// the EMG report as the DST flavour 2.
extern const CAnalogDescriptor<CCod> kCodDatFormat;
extern const CAnalogDescriptor<CCod> kCodWdqFormat;

using CCodDoc = CAnalogDocOf<CCod, kCodDatFormat>;
using CCodWdqDoc = CAnalogDocOf<CCod, kCodWdqFormat>;

#pragma once
#include "analog/AnalogDoc.h"
#include "analog/mac/Mac.h"

// The MAC document: template 132, the MAC selection defaults, the header lines of MAC
// exports (the rate last, with three decimals), the EMG report on the DST flavour
// setting 2 scaled by the MAC report scale, and an empty status pane after a failed
// open.
extern const CAnalogDescriptor<CMac> kMacFormat;

using CMacDoc = CAnalogDocOf<CMac, kMacFormat>;

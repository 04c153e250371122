#pragma once
#include "analog/AnalogDoc.h"
#include "analog/adc/Adc.h"

// The ADC document: template 131, the ADC selection defaults, the header lines of ADC
// exports, and after Defaults the new general scale and rates in the open file.
extern const CAnalogDescriptor<CAdc> kAdcFormat;

using CAdcDoc = CAnalogDocOf<CAdc, kAdcFormat>;

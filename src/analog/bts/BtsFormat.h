#pragma once
#include "analog/AnalogDoc.h"
#include "analog/bts/Bts.h"

// The BTS document: template 135, the BTS selection defaults, header lines with the
// sampling rate and the recording's start and end time, and samples written as stored
// whatever the scale setting says.
extern const CAnalogDescriptor<CBts> kBtsFormat;

using CBtsDoc = CAnalogDocOf<CBts, kBtsFormat>;

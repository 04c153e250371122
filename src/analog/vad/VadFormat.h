#pragma once
#include "analog/AnalogDoc.h"
#include "analog/vad/Vad.h"

// The VAD document: template 130, the VAD selection defaults, the header lines of VAD
// exports, and Save As with a third filter that writes the whole file as C3D.
extern const CAnalogDescriptor<CVad> kVadFormat;

using CVadDoc = CAnalogDocOf<CVad, kVadFormat>;

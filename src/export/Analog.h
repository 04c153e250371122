#pragma once
#include "export/SampleBuffer.h"

// One analog channel: sample s of file frame f (both from 0) at f x samples per
// frame + s.
class CAnalog {
public:
    CSampleBuffer m_pSamples;
};

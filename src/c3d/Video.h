#pragma once
#include "export/SampleBuffer.h"

// One 3-D point: X, Y, Z and W of file frame f (from 0) at 4f .. 4f + 3.
class CVideo {
public:
    CSampleBuffer m_pSamples;
};

#pragma once
#include "export/Group.h"
#include "export/Param.h"

#include <vector>

class CVad;

// The groups and parameters of the C3D file written from a VAD reader: the reader's
// records with C3D's names (upper case, ORIGIN), CORNERS dimensioned 3, 4, plates,
// POINT RATE at the written frame rate, POINT USED and SCALE first in POINT and
// DATA_START last. The reader's own records stay as they are.
struct VadC3dRecords {
    std::vector<CGroup> m_groups;
    std::vector<CParam> m_params;
};

// DATA_START holds 0 until the writer knows the block it names.
VadC3dRecords MakeVadC3dRecords(const CVad& vad, float frameRate);

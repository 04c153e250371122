#pragma once
#include <string>

// One group record of a C3D parameter section.
class CGroup {
public:
    std::string m_strName;         // as stored, e.g. ANALOG, POINT, FORCE_PLATFORM
    int m_bLocked = 0;             // 1 when the name length was negative
    int m_nNumber = 0;             // the record's negative identifier, -1 to -128
    std::string m_strDescription;  // possibly empty
};

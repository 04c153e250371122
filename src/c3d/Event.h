#pragma once
#include <cstdint>
#include <string>

// One event of a C3D header block.
class CEvent {
public:
    std::string m_strLabel;  // at most 4 characters
    float m_fTime = 0.0f;    // seconds
    int16_t m_nFrame = 0;    // ceil(time x frame rate + 1)
    int m_nDisplay = 0;      // display flag byte, 0 to 255
};

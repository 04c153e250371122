#pragma once
#include <cstdint>
#include <string>

// One 48-byte channel description of a VAD file. Kept as read; nothing shows it, the
// channel names come from the parameter file.
struct CVadChan {
    int16_t m_nInfo1 = 0;
    int16_t m_nInfo2 = 0;
    std::string m_strLabel;        // at most 12 characters, trailing white space removed
    std::string m_strDescription;  // at most 32 characters, trailing white space removed
};

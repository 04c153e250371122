#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The option blocks the application object holds; plain values, copied whole by the
// options sheet.

struct DstExportSettings {
    int m_bAnalogScaled = 0;
    int m_bVideoScaled = 0;
    int m_bShowResid = 0;
    int m_bShowMask = 0;
    uint8_t m_nPrecision = 0;
    uint8_t m_nLexicon = 0;  // 0 full DST, 1 VDO, 2 EMG report
};

struct TextExportSettings {
    int m_bAnalogScaled = 0;
    int m_bAnalogColNames = 0;
    int m_bVideoScaled = 0;
    int m_bVideoColNames = 0;
    int m_bShowResid = 0;
    int m_bShowMask = 0;
    uint8_t m_nDelimiter = 0;  // 0 comma, 1 blank, 2 tab
    uint8_t m_nPrecision = 0;
    int m_bSamplesByFrame = 0;
    int m_bStartAtZero = 0;
    int m_bDoubleLimitTrajectory = 0;
    uint16_t m_nColumnWidth = 0;
    int m_bDelimitColNames = 0;
    int m_bMeanStdDev = 0;
};

// Default export selection of one format: the header flag, the channel flag and the
// stored group names with their flags. After every load and copy m_nNumPar equals the
// size of both arrays and no name is empty. The VAD, ADC, CODAS and BTS blocks are this.
struct SelectionSettings {
    int m_bHeader = 0;
    int m_bAnalogData = 0;
    int m_nNumPar = 0;
    std::vector<std::string> m_arrParName;
    std::vector<uint8_t> m_arrParSel;
};

struct C3dSelectionSettings : SelectionSettings {
    int m_bVideoData = 0;  // shown as "Marker Data"
};

struct MacSelectionSettings : SelectionSettings {
    float m_fScale = 0.0f;  // factor of the MAC EMG report
};

#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The option blocks the application object holds; plain values. The settings table
// (SettingsTable.h) stores them and copies them for the options sheet.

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

// The names of the text delimiters, same index as m_nDelimiter: stored as "Delimiter"
// and shown by the Text Export page.
inline constexpr std::array<const char*, 3> kDelimiterNames = {"Comma", "Space", "Tab"};

// Every option value the settings store holds; the application object is one of these,
// an options sheet works on a copy.
struct OptionSettings {
    uint8_t m_nExportTo = 0;  // 0 DST, 1 delimited text
    int m_bLog = 0;
    std::string m_strLogFile;
    int m_bLogErrorOnly = 0;
    DstExportSettings m_dstExport;
    TextExportSettings m_textExport;
    C3dSelectionSettings m_c3dSelection;
    SelectionSettings m_vadSelection;
    SelectionSettings m_adcSelection;
    MacSelectionSettings m_macSelection;
    SelectionSettings m_codasSelection;
    SelectionSettings m_btsSelection;
    uint8_t m_nAdcRateIndex = 0;
    float m_fAdcGenScale = 0.0f;
    std::map<std::string, std::string> m_mapPellion;  // "Location", "Serial", "Equip", "Res"
};

#pragma once
#include "shell/OptionsPage.h"
#include "shell/Settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The pages of the options sheet, each on a settings copy the sheet's session owns.

// "DST Export".
class CPropExport final : public COptionsPage {
public:
    explicit CPropExport(DstExportSettings& settings);
};

// "Text Export"; the delimiter names are the application's.
class CPropExportT final : public COptionsPage {
public:
    CPropExportT(TextExportSettings& settings, const std::vector<std::string>& delimiterNames);
};

// "ADC Parameters": general scale and the video rate chosen from the rate table.
class CPropAdcParam final : public COptionsPage {
public:
    CPropAdcParam(float& genScale, uint8_t& rateIndex, const std::array<float, 4>& rates);

private:
    std::vector<std::string> m_rateTexts;  // "%.2f" of each rate
};

// The fields of one format's selection block that its page shows. Video (C3D) and
// scale (MAC) are null for the formats that have none.
struct CSelectionFields {
    int* m_pHeader = nullptr;
    int* m_pAnalogData = nullptr;
    int* m_pVideoData = nullptr;
    float* m_pScale = nullptr;
    int m_nNumPar = 0;
    std::vector<std::string>* m_pParName = nullptr;
    std::vector<uint8_t>* m_pParSel = nullptr;
};
CSelectionFields SelectionFields(C3dSelectionSettings& settings);
CSelectionFields SelectionFields(SelectionSettings& settings);
CSelectionFields SelectionFields(MacSelectionSettings& settings);

// One model for the six selection pages ("C3D Selection", "VAD Selection", ...): the
// fixed rows, then one row per stored group name.
class CPropSelection final : public COptionsPage {
public:
    CPropSelection(std::string title, const CSelectionFields& fields);
};

#pragma once
#include "shell/OptionsPage.h"
#include "shell/Settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTavix2App;

// One run of the options sheet: copies of every export and selection block and of the
// two ADC values, and the nine pages on them in tab order. The application object is
// touched only by CommitTo, which the sheet's OK calls.
class COptionsSession {
public:
    explicit COptionsSession(const CTavix2App& app);
    COptionsSession(const COptionsSession&) = delete;
    COptionsSession& operator=(const COptionsSession&) = delete;

    // 0 (DST Export) when the default export format is DST, else 1 (Text Export).
    std::size_t FirstPage() const { return m_nExportTo == 0 ? 0 : 1; }
    std::size_t PageCount() const { return m_pages.size(); }
    COptionsPage& Page(std::size_t index) { return *m_pages[index]; }

    // Every block back into the application, whether or not its page was shown.
    void CommitTo(CTavix2App& app) const;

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

private:
    uint8_t m_nExportTo = 0;
    std::vector<std::string> m_arrDelimiterNames;
    std::array<float, 4> m_fAdcRates{};
    std::vector<std::unique_ptr<COptionsPage>> m_pages;
};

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

// One run of the options sheet: a copy of the application's option settings and the
// nine pages on it in tab order. The application object is touched only by CommitTo,
// which the sheet's OK calls.
class COptionsSession {
public:
    explicit COptionsSession(const CTavix2App& app);
    COptionsSession(const COptionsSession&) = delete;
    COptionsSession& operator=(const COptionsSession&) = delete;

    // 0 (DST Export) when the default export format is DST, else 1 (Text Export).
    std::size_t FirstPage() const { return m_settings.m_nExportTo == 0 ? 0 : 1; }
    std::size_t PageCount() const { return m_pages.size(); }
    COptionsPage& Page(std::size_t index) { return *m_pages[index]; }

    // Every value the pages edit back into the application, whether or not its page
    // was shown.
    void CommitTo(CTavix2App& app) const;

    OptionSettings m_settings;

private:
    std::vector<std::string> m_arrDelimiterNames;
    std::array<float, 4> m_fAdcRates{};
    std::vector<std::unique_ptr<COptionsPage>> m_pages;
};

/*
 * Holds one options-sheet session. It copies the application's settings, delimiter names and ADC
 * rates, builds the nine pages bound to those copies, and CommitTo writes the edited values back.
 */
#include "shell/OptionsSession.h"

#include "shell/OptionsPages.h"
#include "shell/SettingsTable.h"
#include "shell/Tavix2App.h"

COptionsSession::COptionsSession(const CTavix2App& app)
    : m_settings(app), m_arrDelimiterNames(app.m_arrDelimiterNames), m_fAdcRates(app.m_fAdcRates)
{
    OptionSettings& s = m_settings;
    // The push order is the tab order, and FirstPage relies on DST Export and Text Export being
    // pages 0 and 1. Every page holds references into this session's members, which is why copying
    // is deleted.
    m_pages.push_back(std::make_unique<CPropExport>(s.m_dstExport));
    m_pages.push_back(std::make_unique<CPropExportT>(s.m_textExport, m_arrDelimiterNames));
    m_pages.push_back(std::make_unique<CPropSelection>("C3D Selection", SelectionFields(s.m_c3dSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("VAD Selection", SelectionFields(s.m_vadSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("ADC Selection", SelectionFields(s.m_adcSelection)));
    m_pages.push_back(std::make_unique<CPropAdcParam>(s.m_fAdcGenScale, s.m_nAdcRateIndex, m_fAdcRates));
    m_pages.push_back(std::make_unique<CPropSelection>("MAC Selection", SelectionFields(s.m_macSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("CODAS Selection", SelectionFields(s.m_codasSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("BTS Selection", SelectionFields(s.m_btsSelection)));
}

void COptionsSession::CommitTo(CTavix2App& app) const
{
    // Only rows marked as on the sheet are copied, so the application's export format, log options
    // and Pellion values stay as they were.
    CopySheetSettings(m_settings, app);
}

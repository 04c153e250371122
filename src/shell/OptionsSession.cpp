#include "shell/OptionsSession.h"

#include "shell/OptionsPages.h"
#include "shell/Tavix2App.h"

COptionsSession::COptionsSession(const CTavix2App& app)
    : m_nExportTo(app.m_nExportTo), m_arrDelimiterNames(app.m_arrDelimiterNames), m_fAdcRates(app.m_fAdcRates)
{
    CTavix2App::CopyDstSettings(&app.m_dstExport, &m_dstExport);
    CTavix2App::CopyTextSettings(&app.m_textExport, &m_textExport);
    CTavix2App::CopyC3dSelection(&app.m_c3dSelection, &m_c3dSelection);
    CTavix2App::CopySelection(&app.m_vadSelection, &m_vadSelection);
    CTavix2App::CopySelection(&app.m_adcSelection, &m_adcSelection);
    CTavix2App::CopyMacSelection(&app.m_macSelection, &m_macSelection);
    CTavix2App::CopySelection(&app.m_codasSelection, &m_codasSelection);
    CTavix2App::CopySelection(&app.m_btsSelection, &m_btsSelection);
    m_nAdcRateIndex = app.m_nAdcRateIndex;
    m_fAdcGenScale = app.m_fAdcGenScale;

    m_pages.push_back(std::make_unique<CPropExport>(m_dstExport));
    m_pages.push_back(std::make_unique<CPropExportT>(m_textExport, m_arrDelimiterNames));
    m_pages.push_back(std::make_unique<CPropSelection>("C3D Selection", SelectionFields(m_c3dSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("VAD Selection", SelectionFields(m_vadSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("ADC Selection", SelectionFields(m_adcSelection)));
    m_pages.push_back(std::make_unique<CPropAdcParam>(m_fAdcGenScale, m_nAdcRateIndex, m_fAdcRates));
    m_pages.push_back(std::make_unique<CPropSelection>("MAC Selection", SelectionFields(m_macSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("CODAS Selection", SelectionFields(m_codasSelection)));
    m_pages.push_back(std::make_unique<CPropSelection>("BTS Selection", SelectionFields(m_btsSelection)));
}

void COptionsSession::CommitTo(CTavix2App& app) const
{
    CTavix2App::CopyDstSettings(&m_dstExport, &app.m_dstExport);
    CTavix2App::CopyTextSettings(&m_textExport, &app.m_textExport);
    CTavix2App::CopyC3dSelection(&m_c3dSelection, &app.m_c3dSelection);
    CTavix2App::CopySelection(&m_vadSelection, &app.m_vadSelection);
    CTavix2App::CopySelection(&m_adcSelection, &app.m_adcSelection);
    CTavix2App::CopyMacSelection(&m_macSelection, &app.m_macSelection);
    CTavix2App::CopySelection(&m_codasSelection, &app.m_codasSelection);
    CTavix2App::CopySelection(&m_btsSelection, &app.m_btsSelection);
    app.m_nAdcRateIndex = m_nAdcRateIndex;
    app.m_fAdcGenScale = m_fAdcGenScale;
}

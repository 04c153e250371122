#include "shell/gui/StatusGauge.h"

#include <wx/gauge.h>
#include <wx/statusbr.h>

#include <algorithm>

void CStatusGauge::Begin(uint32_t steps)
{
    End();
    wxRect rect;
    m_bar.GetFieldRect(1, rect);
    m_pGauge = new wxGauge(&m_bar, wxID_ANY, kRange, rect.GetPosition(), rect.GetSize(),
                           wxGA_HORIZONTAL | wxGA_SMOOTH);
    m_nSteps = steps;
    m_nDone = 0;
    m_nShown = 0;
    m_nRepaints = 0;
    m_pGauge->SetValue(0);
    m_pGauge->Update();
}

void CStatusGauge::Step()
{
    if (!m_pGauge)
        return;
    ++m_nDone;
    const int value = m_nSteps == 0 ? kRange
                                    : static_cast<int>(std::min<uint64_t>(m_nDone, m_nSteps) * kRange / m_nSteps);
    if (value == m_nShown)
        return;
    m_nShown = value;
    ++m_nRepaints;
    m_pGauge->SetValue(value);
    m_pGauge->Update();
}

void CStatusGauge::End()
{
    if (!m_pGauge)
        return;
    m_pGauge->Destroy();
    m_pGauge = nullptr;
}

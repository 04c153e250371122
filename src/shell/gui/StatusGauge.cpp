/*
 * Shows a wxGauge over status-bar pane 1 for one run at a time: Begin creates it, Step advances
 * it, End destroys it. Every change of value goes through ShowValue, which counts the repaint and
 * calls PaintOnly so the bar is drawn mid-handler.
 */
#include "shell/gui/StatusGauge.h"

#include "shell/gui/PaintOnly.h"

#include <wx/gauge.h>
#include <wx/statusbr.h>

#include <algorithm>

void CStatusGauge::Begin(uint32_t steps)
{
    // A Begin while a run is still going drops the old gauge first.
    End();
    wxRect rect;
    m_bar.GetFieldRect(1, rect);
    m_pGauge = new wxGauge(&m_bar, wxID_ANY, kRange, rect.GetPosition(), rect.GetSize(),
                           wxGA_HORIZONTAL | wxGA_SMOOTH);
    // The toolkit draws its bar along one edge of a taller control: centre it in the pane.
    const int height = std::min(rect.height, m_pGauge->GetBestSize().y);
    m_pGauge->SetSize(rect.x, rect.y + (rect.height - height) / 2, rect.width, height);
    m_nSteps = steps;
    m_nDone = 0;
    m_nRepaints = 0;
    ShowValue(0);
}

void CStatusGauge::Step()
{
    if (!m_pGauge)
        return;
    ++m_nDone;
    // With 400 steps, every 2 steps raise the value by 1; zero steps show the bar full at once,
    // and extra steps stay clamped at kRange.
    const int value = m_nSteps == 0 ? kRange
                                    : static_cast<int>(std::min<uint64_t>(m_nDone, m_nSteps) * kRange / m_nSteps);
    // Only a changed value repaints, so a run repaints at most kRange+1 times, counting Begin's 0.
    if (value != m_nShown)
        ShowValue(value);
}

void CStatusGauge::ShowValue(int value)
{
    m_nShown = value;
    ++m_nRepaints;
    m_pGauge->SetValue(value);
    PaintOnly();
}

void CStatusGauge::End()
{
    if (!m_pGauge)
        return;
    m_pGauge->Destroy();
    m_pGauge = nullptr;
}

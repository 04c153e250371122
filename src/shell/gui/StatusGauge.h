#pragma once
#include <cstdint>

class wxGauge;
class wxStatusBar;

// The exporters' progress bar over pane 1 of the status bar. The export runs inside one
// handler, so each time the bar visibly moves (at most kRange times an export) the
// toolkit is let draw it, and only draw: input waits for the export's end.
class CStatusGauge {
public:
    explicit CStatusGauge(wxStatusBar& bar) : m_bar(bar) {}

    void Begin(uint32_t steps);
    void Step();
    void End();
    bool IsRunning() const { return m_pGauge != nullptr; }

    // What the latest run showed: its steps, how often the bar was repainted and the
    // value it ended at (of kRange).
    struct CRun {
        uint64_t m_nSteps = 0;
        int m_nRepaints = 0;
        int m_nShown = 0;
    };
    CRun LatestRun() const { return {m_nSteps, m_nRepaints, m_nShown}; }
    static constexpr int kRange = 200;

private:
    // Sets the bar and lets the toolkit draw it.
    void ShowValue(int value);

    wxStatusBar& m_bar;
    wxGauge* m_pGauge = nullptr;
    uint64_t m_nSteps = 0;
    uint64_t m_nDone = 0;
    int m_nShown = 0;
    int m_nRepaints = 0;
};

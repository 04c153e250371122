#pragma once
#include "shell/PlacementCodec.h"
#include "shell/gui/StatusGauge.h"

#include <wx/docmdi.h>
#include <wx/weakref.h>

#include <memory>

// The main window: menu 128, the toolbar whose Open button drops down the recent
// files, the two-pane status bar (pane 1 carries the exporters' gauge), the stored
// placement and bar layout, dropped files.
class CMainFrame : public wxDocMDIParentFrame {
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Restores the stored placement and bar layout and shows the window.
    void ShowWithPlacement(uint32_t showCmd);
    CStatusGauge& Gauge() { return *m_gauge; }
    // Rebuilds the recent-file entries of the main and every document menu bar.
    void RefreshRecentMenus();
    void ShowRecentFileMenu();
    // Called by every new document window as it is made.
    void NoteNewChild(wxMDIChildFrame& child) { m_newestChild = &child; }
    void OnInternalIdle() override;
    // The next or previous tab, from either end to the other.
    void ActivateNext() override { ActivateNeighbour(1); }
    void ActivatePrevious() override { ActivateNeighbour(-1); }

private:
    void CreateToolbar();
    void CreateStatusPanes();
    void LoadBarState();
    void SaveBarState();
    void TrackNormalRect();
    void ActivateNeighbour(int step);
    void OnClose(wxCloseEvent& event);
    void OnToolDropDown(wxCommandEvent& event);
    void OnToggleBar(wxCommandEvent& event);
    void OnUpdateBar(wxUpdateUIEvent& event);

    std::unique_ptr<CStatusGauge> m_gauge;
    CRectI m_rcNormal;
    wxWeakRef<wxMDIChildFrame> m_newestChild;
};

#pragma once
#include "shell/PlacementCodec.h"
#include "shell/gui/ChildFrameFactory.h"
#include "shell/gui/StatusGauge.h"

#include <wx/docmdi.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>

class CDesktopServices;
class CTavix2App;

// The main window: its menu bar, the toolbar whose Open button drops down the recent
// files, the two-pane status bar (pane 1 carries the exporters' gauge), the stored
// placement and bar layout, dropped files. It makes the document windows, its tabs.
class CMainFrame : public wxDocMDIParentFrame, public CChildFrameFactory {
public:
    // Opens a file in a document window, as File Open does.
    using FileOpener = std::function<void(const std::string& path)>;

    CMainFrame(wxDocManager* manager, CTavix2App& app, CDesktopServices& services, FileOpener openFile);
    ~CMainFrame() override;

    // Restores the stored placement and bar layout and shows the window.
    void ShowWithPlacement(uint32_t showCmd);
    CStatusGauge& Gauge() { return *m_gauge; }
    // Rebuilds the recent-file entries of the main and every document menu bar.
    void RefreshRecentMenus();
    void ShowRecentFileMenu();
    wxWindow* CreateChildFrame(wxDocument& doc, wxView& view) override;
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

    CTavix2App& m_app;
    CDesktopServices& m_services;
    FileOpener m_openFile;
    std::unique_ptr<CStatusGauge> m_gauge;
    CRectI m_rcNormal;
    wxWeakRef<wxMDIChildFrame> m_newestChild;
};

#include "shell/gui/MainFrame.h"

#include "platform/SettingsStore.h"
#include "shell/MenuTables.h"
#include "shell/RecentMenu.h"
#include "shell/Tavix2App.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/DesktopServices.h"
#include "shell/gui/Icons.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/WxText.h"

#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace {

const char* const kBarSection[2] = {"Control Bars-Bar0", "Control Bars-Bar1"};  // toolbar, status bar

class CFileDropTarget : public wxFileDropTarget {
public:
    explicit CFileDropTarget(CMainFrame::FileOpener openFile) : m_openFile(std::move(openFile)) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        for (const wxString& file : files)
            m_openFile(PathToBytes(file));
        return true;
    }

private:
    CMainFrame::FileOpener m_openFile;
};

std::vector<CRectI> Displays()
{
    std::vector<CRectI> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        displays.push_back({r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1});
    }
    return displays;
}

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager, CTavix2App& app, CDesktopServices& services, FileOpener openFile)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, "Kestrova Tavix2", wxDefaultPosition, wxSize(900, 650)),
      m_app(app), m_services(services), m_openFile(std::move(openFile))
{
    SetIcon(ProgramIcon());
    SetMenuBar(CreateMenuBarFor(nullptr));
    CreateToolbar();
    CreateStatusPanes();
    SetDropTarget(new CFileDropTarget(m_openFile));
    // Room for the document tabs and a few lines of a tree, however small a stored
    // placement: below that the toolkit cannot lay the tabs out.
    SetMinClientSize(FromDIP(wxSize(240, 120)));
    const wxRect r = GetRect();
    m_rcNormal = {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_TOOL_DROPDOWN, &CMainFrame::OnToolDropDown, this, WxId(cmd::kFileOpen));
    Bind(wxEVT_MENU, &CMainFrame::OnToggleBar, this, WxId(cmd::kViewToolbar), WxId(cmd::kViewStatusBar));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBar, this, WxId(cmd::kViewToolbar), WxId(cmd::kViewStatusBar));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { TrackNormalRect(); e.Skip(); });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& e) { TrackNormalRect(); e.Skip(); });
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateToolbar()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TEXT | wxTB_DOCKABLE);
    bar->SetToolBitmapSize(wxSize(16, 15));
    for (int id : ToolbarButtons()) {
        if (id == 0) {
            bar->AddSeparator();
            continue;
        }
        const CCommandPrompt prompt = GetCommandPrompt(id);
        const wxString caption = wxString::FromUTF8(prompt.m_strTip);
        bar->AddTool(WxId(id), caption, ToolbarBitmap(id), caption,
                     id == cmd::kFileOpen ? wxITEM_DROPDOWN : wxITEM_NORMAL);
        bar->SetToolLongHelp(WxId(id), wxString::FromUTF8(prompt.m_strPrompt));
    }
    bar->Realize();
}

void CMainFrame::CreateStatusPanes()
{
    wxStatusBar* bar = CreateStatusBar(2);
    // Pane 1 is as wide as 56 underscores: room for the exporters' gauge.
    const int wide = bar->GetTextExtent(wxString('_', 56)).GetWidth();
    const int widths[2] = {-1, wide};
    bar->SetStatusWidths(2, widths);
    SetStatusBarPane(0);
    m_gauge = std::make_unique<CStatusGauge>(*bar);
}

void CMainFrame::TrackNormalRect()
{
    if (IsMaximized() || IsIconized() || !IsShown())
        return;
    const wxRect r = GetRect();
    m_rcNormal = {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
}

void CMainFrame::ShowWithPlacement(uint32_t showCmd)
{
    CSettingsStore store = CSettingsStore::OpenUser();
    CWindowPlacement stored;
    if (ReadWindowPlacement(store.GetString("Settings", "WindowPos"), stored) && HasUsableRect(stored)) {
        const CWindowPlacement p = PlacementForStart(stored, showCmd, Displays());
        store.WriteString("Settings", "WindowPos", WriteWindowPlacement(p));
        store.Save();
        LoadBarState();
        const CRectI& rc = p.m_rcNormal;
        SetSize(rc.m_nLeft, rc.m_nTop, rc.m_nRight - rc.m_nLeft, rc.m_nBottom - rc.m_nTop);
        m_rcNormal = rc;
        showCmd = p.m_nShowCmd;
    }
    Show(true);
    if (showCmd == kSwShowMaximized)
        Maximize(true);
}

void CMainFrame::LoadBarState()
{
    const CSettingsStore store = CSettingsStore::OpenUser();
    wxWindow* bars[2] = {GetToolBar(), GetStatusBar()};
    for (int i = 0; i < 2; ++i)
        if (bars[i])
            bars[i]->Show(store.GetInt(kBarSection[i], "Visible", 1) != 0);
    Layout();
}

void CMainFrame::SaveBarState()
{
    CSettingsStore store = CSettingsStore::OpenUser();
    wxWindow* bars[2] = {GetToolBar(), GetStatusBar()};
    for (int i = 0; i < 2; ++i)
        if (bars[i])
            store.WriteInt(kBarSection[i], "Visible", bars[i]->IsShown() ? 1 : 0);
    store.Save();
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (IsShown()) {
        CSettingsStore store = CSettingsStore::OpenUser();
        const CWindowPlacement p = PlacementAtClose(m_rcNormal, IsMaximized(), IsIconized());
        store.WriteString("Settings", "WindowPos", WriteWindowPlacement(p));
        store.Save();
        SaveBarState();
    }
    event.Skip();
}

wxWindow* CMainFrame::CreateChildFrame(wxDocument& doc, wxView& view)
{
    auto* child = new CChildFrame(&doc, &view, this, KindOf(doc), m_app.m_recentFiles);
    m_newestChild = child;
    return child;
}

void CMainFrame::OnInternalIdle()
{
    // At the first idle time after a document window was added, wx brings the last tab
    // to the front and attaches the active window's menu bar without looking. A window
    // closed before that (a failed open, a batch row's document) leaves the request
    // behind: the menu bar of the window in front is attached already, and attaching it
    // again asserts. The request went with the window.
    if (m_justInserted && !m_newestChild)
        m_justInserted = false;
    wxDocMDIParentFrame::OnInternalIdle();
    // Without a document window nothing in the frame has the keyboard focus, and keys
    // reach the frame's accelerators (F1) only through a window that has: the empty
    // client area takes it.
    if (IsActive() && !GetActiveChild() && !FindFocus())
        GetClientWindow()->SetFocus();
}

void CMainFrame::ActivateNeighbour(int step)
{
    // The document windows in the order of their tabs; wx on GTK stops at either end.
    std::vector<wxMDIChildFrame*> tabs;
    for (wxWindow* w : GetClientWindow()->GetChildren())
        if (auto* child = dynamic_cast<wxMDIChildFrame*>(w); child && !child->IsBeingDeleted())
            tabs.push_back(child);
    const auto active = std::find(tabs.begin(), tabs.end(), GetActiveChild());
    if (active == tabs.end())
        return;
    const auto count = static_cast<std::ptrdiff_t>(tabs.size());
    tabs[static_cast<std::size_t>(((active - tabs.begin()) + step + count) % count)]->Activate();
}

void CMainFrame::OnToggleBar(wxCommandEvent& event)
{
    wxWindow* bar = event.GetId() == WxId(cmd::kViewToolbar) ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
    if (!bar)
        return;
    bar->Show(!bar->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnUpdateBar(wxUpdateUIEvent& event)
{
    wxWindow* bar = event.GetId() == WxId(cmd::kViewToolbar) ? static_cast<wxWindow*>(GetToolBar()) : GetStatusBar();
    event.Check(bar && bar->IsShown());
}

void CMainFrame::OnToolDropDown(wxCommandEvent&)
{
    ShowRecentFileMenu();
}

void CMainFrame::ShowRecentFileMenu()
{
    std::vector<std::string> files;
    m_app.GetRecentFiles(files);
    const std::vector<std::string> labels = RecentDropDownLabels(files);
    // The drop-down arrow was just clicked, so the pointer is on the Open button.
    const int chosen = m_services.ChooseFromMenu(*this, labels);
    if (chosen >= 1 && static_cast<std::size_t>(chosen) <= files.size())
        m_openFile(files[static_cast<std::size_t>(chosen) - 1]);
}

void CMainFrame::RefreshRecentMenus()
{
    const std::vector<std::string>& files = m_app.m_recentFiles;
    if (wxMenuBar* bar = GetMenuBar())
        UpdateRecentItems(*bar, files);
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector())
        for (wxView* view : doc->GetViewsVector())
            if (wxWindow* frame = view->GetFrame())
                if (auto* child = dynamic_cast<wxFrame*>(frame); child && child->GetMenuBar())
                    UpdateRecentItems(*child->GetMenuBar(), files);
}

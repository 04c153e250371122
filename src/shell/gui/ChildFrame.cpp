/*
 * Creates one document window with its kind's menu bar and recent files. A show command shared by
 * all child windows is read from settings once and applied each time a window is first shown.
 */
#include "shell/gui/ChildFrame.h"

#include "platform/SettingsStore.h"
#include "shell/PlacementCodec.h"
#include "shell/gui/Icons.h"
#include "shell/gui/MenuBars.h"

#include <wx/menu.h>

uint32_t CChildFrame::s_nShowCmd = kSwShowMaximized;

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const CDocumentKind& kind,
                         const std::vector<std::string>& recentFiles)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName())
{
    SetIcon(ProgramIcon());
    wxMenuBar* bar = CreateMenuBarFor(&kind);
    UpdateRecentItems(*bar, recentFiles);
    SetMenuBar(bar);
}

void CChildFrame::LoadShowCmd()
{
    const CSettingsStore store = CSettingsStore::OpenUser();
    const int stored = store.GetInt("Settings", "ShowCmd", static_cast<int>(s_nShowCmd));
    // The stored value passes through ShowCmdForStart before use.
    s_nShowCmd = ShowCmdForStart(static_cast<uint32_t>(stored));
}

void CChildFrame::ActivateFrame()
{
    Show(true);
    // Only the maximised command changes the window's size; any other value shows it at its
    // default size.
    if (s_nShowCmd == kSwShowMaximized)
        Maximize(true);
    Activate();
}

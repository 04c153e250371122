/*
 * Sets up the main window with the program icon, a menu bar built from short tables of command ids
 * and labels, and handlers for Exit and About. BuildMenu turns each table entry into a menu item,
 * or into a separator when its id is 0. Only the Exit and About commands are bound to handlers.
 */
#include "bridge/gui/MainFrame.h"

#include "bridge/gui/AboutDlg.h"
#include "bridge/gui/Icons.h"

#include <wx/menu.h>

namespace tavixmsg {

namespace {

struct CMenuItem {
    int m_nId;  // 0: a separator
    const char* m_pszLabel;
};

wxMenu* BuildMenu(std::initializer_list<CMenuItem> items)
{
    auto* menu = new wxMenu;
    for (const CMenuItem& item : items) {
        if (item.m_nId == 0) {
            menu->AppendSeparator();
            continue;
        }
        menu->Append(item.m_nId, wxString::FromUTF8(item.m_pszLabel));
        // Only Exit and About are left enabled, matching the two ids bound in the constructor;
        // New, Save, Recent File and the edit commands stay greyed out.
        menu->Enable(item.m_nId, item.m_nId == wxID_EXIT || item.m_nId == wxID_ABOUT);
    }
    return menu;
}

wxMenuBar* BuildMenuBar()
{
    auto* bar = new wxMenuBar;
    bar->Append(BuildMenu({{wxID_NEW, "&New\tCtrl+N"},
                           {wxID_OPEN, "&Open...\tCtrl+O"},
                           {wxID_SAVE, "&Save\tCtrl+S"},
                           {wxID_SAVEAS, "Save &As..."},
                           {0, nullptr},
                           {wxID_FILE1, "Recent File"},
                           {0, nullptr},
                           {wxID_EXIT, "E&xit"}}),
                "&File");
    bar->Append(BuildMenu({{wxID_UNDO, "&Undo\tCtrl+Z"},
                           {0, nullptr},
                           {wxID_CUT, "Cu&t\tCtrl+X"},
                           {wxID_COPY, "&Copy\tCtrl+C"},
                           {wxID_PASTE, "&Paste\tCtrl+V"}}),
                "&Edit");
    bar->Append(BuildMenu({{wxID_ABOUT, "&About TavixMsg..."}}), "&Help");
    return bar;
}

}  // namespace

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "TavixMsg")
{
    SetIcon(ProgramIcon());
    SetMenuBar(BuildMenuBar());
    Bind(wxEVT_MENU, &CMainFrame::OnExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &CMainFrame::OnAppAbout, this, wxID_ABOUT);
}

void CMainFrame::OnExit(wxCommandEvent&)
{
    Close();
}

void CMainFrame::OnAppAbout(wxCommandEvent&)
{
    // The dialog lives on the stack: ShowModal blocks until it is dismissed, and the dialog is
    // destroyed when the handler returns.
    CTavixMsgAboutDlg dlg(this);
    dlg.ShowModal();
}

}  // namespace tavixmsg

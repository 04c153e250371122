#pragma once
#include <wx/frame.h>

namespace tavixmsg {

// The window TavixMsg shows when started by hand: its title, menu 128 and an empty
// client area. The document it stands for holds nothing, so only Exit and About do
// anything.
class CMainFrame : public wxFrame {
public:
    CMainFrame();

private:
    void OnExit(wxCommandEvent& event);
    void OnAppAbout(wxCommandEvent& event);
};

}  // namespace tavixmsg

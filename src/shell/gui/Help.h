#pragma once
#include <string>

class wxWindow;

// The help book of res/help in the help viewer: "" shows the contents page, otherwise
// the named page (e.g. "frames.html").
void ShowHelpPage(const std::string& page);
// F1 anywhere in the dialog or sheet shows its page.
void BindHelpKey(wxWindow& window, const std::string& page);
// F1 and the Help button (wxID_HELP, window name "Help") of a property sheet show its page.
void BindSheetHelp(wxWindow& sheet, const std::string& page);
// Closes the viewer and frees it; called once at exit.
void ShutDownHelp();

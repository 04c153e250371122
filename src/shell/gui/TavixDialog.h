#pragma once
#include <wx/dialog.h>

#include <string>

// Base of the program's modal dialogs: the Help button and F1 open the dialog's page of
// the help book. The window name ("Logging") names the dialog to accessibility tools and
// test drivers, as the names of its controls name them.
class CTavixDialog : public wxDialog {
public:
    CTavixDialog(wxWindow* parent, const wxString& title, const char* name, std::string helpPage);

protected:
    // The dialog's own message box ("You need to enter a file name, ...").
    void ShowMessage(const std::string& text);
    // Adds OK, the optional Cancel and the optional Help button (id helpId) in a row.
    wxSizer* CreateButtonRow(bool withCancel, int helpId);

private:
    void OnHelpButton(wxCommandEvent&);

    std::string m_strHelpPage;
};

#pragma once
#include <wx/dialog.h>

#include <string>

// Base of the program's modal dialogs: the Help button opens the dialog's page of the
// help book, and a scripted test run can fill and press the dialog.
class CTavixDialog : public wxDialog {
public:
    CTavixDialog(wxWindow* parent, const wxString& title, std::string scriptName, std::string helpPage);

    int ShowModal() override;

protected:
    // The dialog's own message box ("You need to enter a file name, ...").
    void ShowMessage(const std::string& text);
    // Adds OK, the optional Cancel and the optional Help button (id helpId) in a row.
    wxSizer* CreateButtonRow(bool withCancel, int helpId);

private:
    void OnHelpButton(wxCommandEvent&);

    std::string m_strScriptName;
    std::string m_strHelpPage;
};

#pragma once
#include "base/Ui.h"

#include <string>
#include <wx/dialog.h>

// The batch run's four-answer overwrite prompt. Every button ends the dialog with
// wxID_OK; the answer is in m_nAnswer: 1 Yes, 2 Yes To All, 3 No, 4 Cancel.
class CYesNoAllDlg : public wxDialog {
public:
    enum { kIdMessage = 1044, kIdNo = 1045, kIdYesToAll = 1046 };

    CYesNoAllDlg(wxWindow* pParent, const std::string& message);

    std::string m_strMessage;
    int m_nAnswer = -1;

private:
    void End(int answer);
    void OnOK(wxCommandEvent&) { End(1); }
    void OnYesToAll(wxCommandEvent&) { End(2); }
    void OnNo(wxCommandEvent&) { End(3); }
    void OnCancel(wxCommandEvent&) { End(4); }
};

// Runs the prompt modally; a prompt that cannot be shown counts as Cancel.
Ui::Answer RunYesNoAllDialog(wxWindow* parent, const std::string& message);

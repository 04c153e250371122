/*
 * Edits three logging settings. The members are copied into the controls when the dialog is
 * filled. On OK the switch and the file name are checked together by the shared rule before any
 * member changes.
 */
#include "shell/gui/LoggingDlg.h"

#include "shell/DialogRules.h"
#include "shell/gui/WxText.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CLoggingDlg::CLoggingDlg(wxWindow* parent) : CTavixDialog(parent, "Logging", "Logging", "logging.html")
{
    m_pEnable = new wxCheckBox(this, kIdEnable, "Enable Logging", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "enable");
    m_pFile = new wxTextCtrl(this, kIdFile, "", wxDefaultPosition, wxSize(320, -1), 0, wxDefaultValidator, "file");
    m_pErrorsOnly = new wxCheckBox(this, kIdErrorsOnly, "Log on Errors Only", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "errorsonly");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pEnable, 0, wxALL, 8);
    top->Add(new wxStaticText(this, wxID_ANY, "Log File"), 0, wxLEFT | wxRIGHT, 8);
    top->Add(m_pFile, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
    top->Add(m_pErrorsOnly, 0, wxALL, 8);
    top->Add(CreateButtonRow(true, kIdHelp), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(top);
    Bind(wxEVT_BUTTON, &CLoggingDlg::OnOK, this, wxID_OK);
}

bool CLoggingDlg::TransferDataToWindow()
{
    m_pEnable->SetValue(m_bEnableLogging);
    m_pFile->ChangeValue(FromBytes(m_strLogFileName));
    m_pErrorsOnly->SetValue(m_bLogErrorsOnly);
    // Fits the dialog to its controls each time it is filled.
    GetSizer()->SetSizeHints(this);
    return true;
}

void CLoggingDlg::OnOK(wxCommandEvent&)
{
    const bool enable = m_pEnable->GetValue();
    const std::string file = ToBytes(m_pFile->GetValue());
    // An empty string means accepted; any other text is shown, and the dialog stays open with the
    // members untouched.
    const std::string error = LoggingDlgError(enable, file);
    if (!error.empty()) {
        ShowMessage(error);
        return;
    }
    m_bEnableLogging = enable;
    m_strLogFileName = file;
    // The errors-only box takes no part in the check and is stored as it stands.
    m_bLogErrorsOnly = m_pErrorsOnly->GetValue();
    EndModal(wxID_OK);
}

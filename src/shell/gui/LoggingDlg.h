#pragma once
#include "shell/gui/TavixDialog.h"

#include <string>

class wxCheckBox;
class wxTextCtrl;

// "Logging": the log switch, the log file and errors-only logging. Cancel, Esc and the
// close box leave the values as they were.
class CLoggingDlg : public CTavixDialog {
public:
    enum { kIdEnable = 1019, kIdFile = 1020, kIdHelp = 1021, kIdErrorsOnly = 1022 };

    explicit CLoggingDlg(wxWindow* parent);

    bool TransferDataToWindow() override;

    bool m_bEnableLogging = false;
    std::string m_strLogFileName;
    bool m_bLogErrorsOnly = false;

private:
    void OnOK(wxCommandEvent&);

    wxCheckBox* m_pEnable = nullptr;
    wxTextCtrl* m_pFile = nullptr;
    wxCheckBox* m_pErrorsOnly = nullptr;
};

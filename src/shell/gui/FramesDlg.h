#pragma once
#include "shell/gui/TavixDialog.h"

#include <cstdint>
#include <string>

class wxTextCtrl;

// "Frames": the export range of a document. The caller sets all six members, runs the
// dialog and on wxID_OK takes m_nFirstFrame and m_nLastFrame.
class CFramesDlg : public CTavixDialog {
public:
    enum { kIdFirstLabel = 1006, kIdLastLabel = 1007, kIdFirst = 1008, kIdLast = 1009, kIdHelp = 1024 };

    explicit CFramesDlg(wxWindow* parent);

    bool TransferDataToWindow() override;

    uint32_t m_nMaxFrame = 0;
    uint32_t m_nMinFrame = 0;
    uint32_t m_nFirstFrame = 0;
    uint32_t m_nLastFrame = 0;
    std::string m_strFirstLabel;
    std::string m_strLastLabel;

private:
    void OnOK(wxCommandEvent&);
    bool ReadField(wxTextCtrl* field, uint32_t& value);

    wxTextCtrl* m_pFirst = nullptr;
    wxTextCtrl* m_pLast = nullptr;
};

/*
 * A modal prompt for one value. The caller sets the prompt and range, the controls are filled when
 * the dialog is shown, and OK keeps the typed text only when the shared rules accept it.
 */
#include "shell/gui/EnterValueDlg.h"

#include "shell/DialogRules.h"
#include "shell/gui/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CEnterValueDlg::CEnterValueDlg(wxWindow* parent) : CTavixDialog(parent, "Enter Value", "EnterValue", "")
{
    // Left blank here; TransferDataToWindow puts the caller's prompt in.
    m_pPrompt = new wxStaticText(this, kIdPrompt, "");
    m_pValue = new wxTextCtrl(this, kIdValue, "", wxDefaultPosition, wxSize(260, -1), 0, wxDefaultValidator, "value");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_pPrompt, 0, wxALL, 8);
    top->Add(m_pValue, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
    top->Add(CreateButtonRow(true, 0), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(top);
    Bind(wxEVT_BUTTON, &CEnterValueDlg::OnOK, this, wxID_OK);
}

void CEnterValueDlg::SetPrompt(const std::string& prompt, bool checkRange, float minValue, float maxValue)
{
    m_strPrompt = prompt;
    m_bCheckRange = checkRange;
    m_fMinValue = minValue;
    m_fMaxValue = maxValue;
}

bool CEnterValueDlg::TransferDataToWindow()
{
    m_pPrompt->SetLabel(FromBytes(m_strPrompt));
    m_pValue->ChangeValue(FromBytes(m_strValue));
    // Refits the dialog because the prompt's length is known only now.
    GetSizer()->SetSizeHints(this);
    return true;
}

void CEnterValueDlg::OnOK(wxCommandEvent&)
{
    const std::string value = ToBytes(m_pValue->GetValue());
    // On rejection the dialog stays open and m_strValue keeps its earlier text.
    if (!EnterValueAccepts(m_bCheckRange, m_fMinValue, m_fMaxValue, value, m_bFiniteFloat))
        return;
    m_strValue = value;
    EndModal(wxID_OK);
}

/*
 * Edits a first and last frame as two unsigned fields. The numbers and the labels beside them are
 * copied in when the dialog is filled. On OK each field is parsed, and the pair is checked against
 * the allowed range before the dialog closes.
 */
#include "shell/gui/FramesDlg.h"

#include "base/NumberFormat.h"
#include "shell/DialogRules.h"
#include "shell/gui/WxText.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CFramesDlg::CFramesDlg(wxWindow* parent) : CTavixDialog(parent, "Frames", "Frames", "frames.html")
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Output Frame Range");
    // Three columns per row: a caption, the field, and a label the caller supplies.
    auto* grid = new wxFlexGridSizer(3, 5, 10);
    m_pFirst = new wxTextCtrl(box->GetStaticBox(), kIdFirst, "", wxDefaultPosition, wxSize(90, -1), 0,
                              wxDefaultValidator, "first");
    m_pLast = new wxTextCtrl(box->GetStaticBox(), kIdLast, "", wxDefaultPosition, wxSize(90, -1), 0,
                             wxDefaultValidator, "last");
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "First Frame"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pFirst);
    // TransferDataToWindow finds this label again by its id, so the id must stay unique within the
    // dialog.
    grid->Add(new wxStaticText(box->GetStaticBox(), kIdFirstLabel, ""), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "Last Frame"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pLast);
    grid->Add(new wxStaticText(box->GetStaticBox(), kIdLastLabel, ""), 0, wxALIGN_CENTER_VERTICAL);
    box->Add(grid, 0, wxALL, 8);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 0, wxALL | wxEXPAND, 8);
    top->Add(CreateButtonRow(true, kIdHelp), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 4);
    SetSizer(top);
    Bind(wxEVT_BUTTON, &CFramesDlg::OnOK, this, wxID_OK);
}

bool CFramesDlg::TransferDataToWindow()
{
    m_pFirst->ChangeValue(numfmt::UInt(m_nFirstFrame));
    m_pLast->ChangeValue(numfmt::UInt(m_nLastFrame));
    FindWindow(kIdFirstLabel)->SetLabel(FromBytes(m_strFirstLabel));
    FindWindow(kIdLastLabel)->SetLabel(FromBytes(m_strLastLabel));
    GetSizer()->SetSizeHints(this);
    return true;
}

bool CFramesDlg::ReadField(wxTextCtrl* field, uint32_t& value)
{
    if (ParseUnsignedField(ToBytes(field->GetValue()), value))
        return true;
    ShowMessage(kUnsignedFieldMessage);
    field->SetFocus();
    field->SelectAll();
    return false;
}

void CFramesDlg::OnOK(wxCommandEvent&)
{
    uint32_t first = 0;
    uint32_t last = 0;
    // The first field is read before the last, so a bad first field stops there, and focus lands
    // on the first bad field.
    if (!ReadField(m_pFirst, first) || !ReadField(m_pLast, last))
        return;
    // Stored before the range check, so a rejected pair still leaves the typed numbers in the
    // members while the dialog stays open.
    m_nFirstFrame = first;
    m_nLastFrame = last;
    if (!FramesDlgAccepts(m_nMinFrame, m_nMaxFrame, m_nFirstFrame, m_nLastFrame))
        return;
    EndModal(wxID_OK);
}

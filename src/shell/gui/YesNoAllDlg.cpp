/*
 * Asks a question with Yes, Yes To All, No and Cancel buttons. The close box stores answer 4
 * through End, which ends the dialog with wxID_OK. RunYesNoAllDialog maps m_nAnswer 1, 2 and 3 to
 * Yes, YesToAll and No, and maps any other value, or any ShowModal result other than wxID_OK, to
 * Cancel.
 */
#include "shell/gui/YesNoAllDlg.h"

#include "shell/gui/WxText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CYesNoAllDlg::CYesNoAllDlg(wxWindow* pParent, const std::string& message)
    : wxDialog(pParent, wxID_ANY, "Tavix", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "YesNoAll"),
      m_strMessage(message)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, kIdMessage, FromBytes(m_strMessage)), 0, wxALL, 12);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Each button gets a window name (yes, yestoall, no, cancel), so the test hook can find it and
    // click it.
    const auto button = [this](int id, const char* label, const char* name) {
        return new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    };
    // Yes uses wxID_OK, so a scripted ok press and Enter on the default button both reach OnOK.
    wxButton* yes = button(wxID_OK, "Yes", "yes");
    buttons->Add(yes, 0, wxALL, 4);
    buttons->Add(button(kIdYesToAll, "Yes To All", "yestoall"), 0, wxALL, 4);
    buttons->Add(button(kIdNo, "No", "no"), 0, wxALL, 4);
    buttons->Add(button(wxID_CANCEL, "Cancel", "cancel"), 0, wxALL, 4);
    top->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
    yes->SetDefault();
    yes->SetFocus();
    // Escape acts as the Cancel button.
    SetEscapeId(wxID_CANCEL);
    CentreOnParent();

    Bind(wxEVT_BUTTON, &CYesNoAllDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CYesNoAllDlg::OnYesToAll, this, kIdYesToAll);
    Bind(wxEVT_BUTTON, &CYesNoAllDlg::OnNo, this, kIdNo);
    Bind(wxEVT_BUTTON, &CYesNoAllDlg::OnCancel, this, wxID_CANCEL);
    // The close box gives answer 4, which RunYesNoAllDialog turns into Cancel.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { End(4); });
}

void CYesNoAllDlg::End(int answer)
{
    m_nAnswer = answer;
    // Here wxID_OK only means an answer was stored; the caller reads which answer from m_nAnswer.
    EndModal(wxID_OK);
}

Ui::Answer RunYesNoAllDialog(wxWindow* parent, const std::string& message)
{
    CYesNoAllDlg dlg(parent, message);
    if (dlg.ShowModal() != wxID_OK)
        return Ui::Answer::Cancel;
    switch (dlg.m_nAnswer) {
    case 1:
        return Ui::Answer::Yes;
    case 2:
        return Ui::Answer::YesToAll;
    case 3:
        return Ui::Answer::No;
    default:
        return Ui::Answer::Cancel;
    }
}

/*
 * Base dialog behaviour. The constructor stores the help page and binds the help key when a page
 * is given. CreateButtonRow builds the OK, optional Cancel and optional Help buttons, and Help
 * opens that same page. ShowMessage puts up a message box owned by the dialog.
 */
#include "shell/gui/TavixDialog.h"

#include "shell/gui/Help.h"
#include "shell/gui/WxText.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

CTavixDialog::CTavixDialog(wxWindow* parent, const wxString& title, const char* name, std::string helpPage)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, name),
      m_strHelpPage(std::move(helpPage))
{
    if (!m_strHelpPage.empty())
        BindHelpKey(*this, m_strHelpPage);
}

void CTavixDialog::ShowMessage(const std::string& text)
{
    wxMessageBox(FromBytes(text), "Tavix2", wxOK, this);
}

wxSizer* CTavixDialog::CreateButtonRow(bool withCancel, int helpId)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // As the default button, OK is what Enter presses.
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 5);
    if (withCancel)
        row->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 5);
    // A helpId of 0 means there is no Help button.
    if (helpId != 0) {
        auto* help = new wxButton(this, helpId, "Help");
        help->Bind(wxEVT_BUTTON, &CTavixDialog::OnHelpButton, this);
        row->Add(help, 0, wxALL, 5);
    }
    return row;
}

void CTavixDialog::OnHelpButton(wxCommandEvent&)
{
    ShowHelpPage(m_strHelpPage);
}

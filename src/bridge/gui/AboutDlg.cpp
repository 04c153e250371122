/*
 * Builds the About dialog: the program bitmap beside the version text in one row, and an OK button
 * aligned right beneath it; the sizer then fits the dialog to its contents.
 */
#include "bridge/gui/AboutDlg.h"

#include "bridge/gui/Icons.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace tavixmsg {

CTavixMsgAboutDlg::CTavixMsgAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About TavixMsg")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, ProgramBitmap()), 0, wxALL, 12);
    row->Add(new wxStaticText(this, wxID_ANY, "TavixMsg Version 1.0"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 12);
    // wxID_OK lets the dialog's standard handling end ShowModal, and SetDefault makes Enter press
    // it.
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    top->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);
}

}  // namespace tavixmsg

/*
 * Builds the About dialog: the program icon beside three text lines (name, a label and the version
 * from kTavix2Version), with the dialog's OK row below. Every control is made in the constructor
 * and the sizers fit the window to them.
 */
#include "shell/gui/AboutDlg.h"

#include "shell/Version.h"
#include "shell/gui/Icons.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// Gives the height in pixels rather than points, through a zero-width wxSize, so the text keeps
// the same pixel size on any screen.
wxFont AboutFont(int pixelHeight, wxFontWeight weight)
{
    return wxFont(wxFontInfo(wxSize(0, pixelHeight)).Family(wxFONTFAMILY_SWISS).FaceName("Arial").Weight(weight));
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : CTavixDialog(parent, "About Tavix", "About", "")
{
    auto* title = new wxStaticText(this, kIdTitle, "Kestrova Tavix2");
    title->SetFont(AboutFont(18, wxFONTWEIGHT_BOLD));
    auto* info = new wxStaticText(this, kIdInfo, "Additional Information:");
    info->SetFont(AboutFont(12, wxFONTWEIGHT_MEDIUM));
    // The trailing newline leaves an empty line under the version before the button row.
    auto* version = new wxStaticText(this, kIdVersion, wxString("  Version : ") + kTavix2Version + "\n");
    version->SetFont(AboutFont(14, wxFONTWEIGHT_MEDIUM));

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(title, 0, wxBOTTOM, 10);
    texts->Add(info, 0, wxBOTTOM, 4);
    texts->Add(version);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, ProgramIcon32()), 0, wxALL, 12);
    row->Add(texts, 1, wxALL, 12);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    top->Add(CreateButtonRow(false, 0), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

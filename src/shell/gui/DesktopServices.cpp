#include "shell/gui/DesktopServices.h"

#include "shell/gui/WxText.h"

#include <wx/docview.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/utils.h>
#include <wx/window.h>

void CWxDesktopServices::OpenWebPage(const std::string& address)
{
    // wx reports a browser that did not start in an error box of its own.
    wxLogNull quiet;
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}

void CWxDesktopServices::Print(wxView& view)
{
    wxPrinter printer;
    wxDocPrintout printout(&view, view.GetDocument()->GetUserReadableName());
    printer.Print(view.GetFrame(), &printout, true);
}

int CWxDesktopServices::ChooseFromMenu(wxWindow& window, const std::vector<std::string>& labels)
{
    // GTK would show a menu without items for an empty list.
    if (labels.empty())
        return 0;
    wxMenu menu;
    for (std::size_t i = 0; i < labels.size(); ++i)
        menu.Append(static_cast<int>(i) + 1, FromBytes(labels[i]));
    const int chosen = window.GetPopupMenuSelectionFromUser(menu);
    return chosen == wxID_NONE ? 0 : chosen;
}

/*
 * Creates wx's help frame, then sizes and lays out every page of each book control found anywhere
 * in it.
 */
#include "shell/gui/HelpController.h"

#include <wx/bookctrl.h>
#include <wx/html/helpfrm.h>

namespace {

void LayOutEveryPage(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = wxDynamicCast(child, wxBookCtrlBase)) {
            for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
                // Each page is sized to the book's client area first, since Layout alone would
                // keep the page's tiny starting size.
                book->GetPage(i)->SetSize(book->GetClientSize());
                book->GetPage(i)->Layout();
            }
        }
        LayOutEveryPage(*child);
    }
}

}  // namespace

wxHtmlHelpFrame* CHelpController::CreateHelpFrame(wxHtmlHelpData* data)
{
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    frame->Layout();
    LayOutEveryPage(*frame);
    return frame;
}

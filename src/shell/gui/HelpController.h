#pragma once
#include <wx/html/helpctrl.h>

// The help viewer's controller: wx's own, except that each page of the viewer's
// navigation (contents, index, search) is laid out at the viewer's size before the
// viewer first shows. Left at their first tiny size, the hidden pages' lists are
// allocated by the toolkit with no room at all, and it warns about each.
class CHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};

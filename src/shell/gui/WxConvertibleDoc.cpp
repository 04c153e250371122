/*
 * Binds the Defaults menu command for each wrapped document. The command adds the document's
 * groups to the defaults, shows the options sheet over the document's frame, and tells the core
 * document only when the sheet is accepted.
 */
#include "shell/gui/WxConvertibleDoc.h"

#include "shell/MenuTables.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/OptionsSheet.h"

CWxConvertibleDoc::CWxConvertibleDoc(CTavix2App& app) : m_app(app)
{
    Bind(wxEVT_MENU, &CWxConvertibleDoc::OnDefaults, this, WxId(cmd::kDocDefaults));
}

wxWindow* CWxConvertibleDoc::Frame() const
{
    // This is null when the document has no view.
    wxView* view = GetFirstView();
    return view ? view->GetFrame() : nullptr;
}

void CWxConvertibleDoc::OnDefaults(wxCommandEvent&)
{
    Convertible().AddGroupsToDefaults();
    if (EditOptions(Frame(), m_app))
        Convertible().OnDefaultsAccepted();
}

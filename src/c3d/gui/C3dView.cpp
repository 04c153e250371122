/*
 * Hooks File Print into the C3D tree view: the item is always enabled and hands the view to the
 * desktop services to print.
 */
#include "c3d/gui/C3dView.h"

#include "shell/MenuTables.h"
#include "shell/gui/DesktopServices.h"
#include "shell/gui/MenuBars.h"

bool CC3dView::OnCreate(wxDocument* doc, long flags)
{
    if (!CDocTreeView::OnCreate(doc, flags))
        return false;
    Bind(wxEVT_MENU, &CC3dView::OnFilePrint, this, WxId(cmd::kFilePrint));
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, WxId(cmd::kFilePrint));
    return true;
}

void CC3dView::OnFilePrint(wxCommandEvent&)
{
    m_services.Print(*this);
}

#include "c3d/gui/C3dWxDoc.h"

#include "c3d/gui/C3dView.h"
#include "shell/MenuTables.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/VdoInfoSheet.h"

CC3dWxDoc::CC3dWxDoc(CTavix2App& app) : CCoreWxDoc(app, std::make_unique<CC3dDoc>(app))
{
    Bind(wxEVT_MENU, &CC3dWxDoc::OnVdoInformation, this, WxId(cmd::kDocVdoInfo));
}

void CC3dWxDoc::OnVdoInformation(wxCommandEvent&)
{
    EditVdoInfoForDoc(Frame(), Doc().GetApp(), Doc().m_strPlateSel);
}

const CWxTemplateFactory kC3dWxTemplate{
    [](CTavix2App& app) -> wxDocument* { return new CC3dWxDoc(app); },
    []() -> wxView* { return new CC3dView; },
};

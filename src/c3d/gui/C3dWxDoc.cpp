/*
 * Builds the wx document around a new C3D document, with VDO Information opening the VDO editor on
 * its plate selection; the template factory creates this document and a C3D tree view from the
 * shared context.
 */
#include "c3d/gui/C3dWxDoc.h"

#include "c3d/gui/C3dView.h"
#include "shell/MenuTables.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/VdoInfoSheet.h"

CC3dWxDoc::CC3dWxDoc(const CDocContext& context)
    : CCoreWxDoc(context, std::make_unique<CC3dDoc>(context.m_app))
{
    Bind(wxEVT_MENU, &CC3dWxDoc::OnVdoInformation, this, WxId(cmd::kDocVdoInfo));
}

void CC3dWxDoc::OnVdoInformation(wxCommandEvent&)
{
    EditVdoInfoForDoc(Frame(), Doc().GetApp(), Doc().m_strPlateSel);
}

const CWxTemplateFactory kC3dWxTemplate{
    [](const CDocContext& context) -> wxDocument* { return new CC3dWxDoc(context); },
    [](const CDocContext& context) -> wxView* { return new CC3dView(context.m_frames, context.m_ports.m_services); },
};

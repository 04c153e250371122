#include "c3d/gui/C3dWxDoc.h"

#include "base/PathFunctions.h"
#include "c3d/gui/C3dView.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/FileChooser.h"
#include "shell/gui/FramesDlg.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/VdoInfoSheet.h"
#include "shell/gui/WxText.h"

CC3dWxDoc::CC3dWxDoc(CTavix2App& app) : CWxConvertibleDoc(app), m_doc(app)
{
    Bind(wxEVT_MENU, &CC3dWxDoc::OnFileSave, this, WxId(cmd::kFileSave));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnFileSaveAs, this, WxId(cmd::kFileSaveAs));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnExportFrames, this, WxId(cmd::kExportFrames));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnVdoInformation, this, WxId(cmd::kDocVdoInfo));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnFileClose, this, WxId(cmd::kFileClose));
    for (int id : {WxId(cmd::kFileSave), WxId(cmd::kFileSaveAs), WxId(cmd::kExportFrames), WxId(cmd::kFileClose)})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
}

bool CC3dWxDoc::OnOpenDocument(const wxString& filename)
{
    const std::string path = PathToBytes(filename);
    if (!m_doc.OnOpenDocument(path))
        return false;
    SetFilename(filename, true);
    SetTitle(FromBytes(GetFileTitleFromPath(path) + GetExtFromPath(path)));
    Modify(false);
    UpdateAllViews();
    for (wxView* view : GetViewsVector())
        if (auto* frame = dynamic_cast<CChildFrame*>(view->GetFrame()))
            frame->ActivateFrame();
    return true;
}

bool CC3dWxDoc::OnCloseDocument()
{
    m_doc.OnCloseDocument();
    return wxDocument::OnCloseDocument();
}

void CC3dWxDoc::OnFileSave(wxCommandEvent&)
{
    m_doc.OnFileSave();
}

void CC3dWxDoc::OnFileSaveAs(wxCommandEvent&)
{
    const std::string initialName = m_doc.SaveAsInitialName();
    CFileRequest request;
    request.m_strTitle = "Save As";
    request.m_strDir = GetDriveFromPath(initialName) + GetDirFromPath(initialName);
    request.m_strName = GetFileTitleFromPath(initialName) + GetExtFromPath(initialName);
    request.m_strFilter = SaveAsDialogFilter(m_doc.Format().m_saveAsFilters);
    request.m_nFilterIndex = m_doc.GetApp().m_nExportTo + 1;
    request.m_bSave = true;
    CFileChoice choice;
    if (GetTavixApp().Files().ChooseFile(Frame(), request, choice))
        m_doc.SaveAs(choice.m_strPath, choice.m_nFilterIndex);
}

void CC3dWxDoc::OnExportFrames(wxCommandEvent&)
{
    const FramesRange range = m_doc.GetFramesRange();
    CFramesDlg dlg(Frame());
    dlg.m_nMinFrame = range.m_nMinFrame;
    dlg.m_nMaxFrame = range.m_nMaxFrame;
    dlg.m_nFirstFrame = range.m_nFirstFrame;
    dlg.m_nLastFrame = range.m_nLastFrame;
    dlg.m_strFirstLabel = range.m_strFirstLabel;
    dlg.m_strLastLabel = range.m_strLastLabel;
    if (dlg.ShowModal() == wxID_OK)
        m_doc.SetFrames(dlg.m_nFirstFrame, dlg.m_nLastFrame);
}

void CC3dWxDoc::OnVdoInformation(wxCommandEvent&)
{
    EditVdoInfoForDoc(Frame(), m_doc.GetApp(), m_doc.m_strPlateSel);
}

void CC3dWxDoc::OnFileClose(wxCommandEvent&)
{
    GetDocumentManager()->CloseDocument(this);
}

const CWxTemplateFactory kC3dWxTemplate{
    [](CTavix2App& app) -> wxDocument* { return new CC3dWxDoc(app); },
    []() -> wxView* { return new CC3dView; },
};

/*
 * Adapts one document core to the wx document manager. The constructor binds the Save, Save As,
 * Frames and Close menu commands to handlers that forward to the core, and enables those four
 * commands whatever state the document is in. Opening hands the byte form of the path to the core;
 * only when the core succeeds are the filename, title and views updated. Save As and Frames fill a
 * chooser or dialog from the core's values and send the user's choice back to the core only when
 * it is confirmed.
 */
#include "export/gui/CoreWxDoc.h"

#include "base/PathFunctions.h"
#include "base/Ui.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/DocContext.h"
#include "shell/gui/FileChooser.h"
#include "shell/gui/FramesDlg.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/WxText.h"

CCoreWxDoc::CCoreWxDoc(const CDocContext& context, std::unique_ptr<CDocumentCore> doc)
    : CWxConvertibleDoc(context.m_app), m_files(context.m_ports.m_files), m_pDoc(std::move(doc))
{
    Bind(wxEVT_MENU, &CCoreWxDoc::OnFileSave, this, WxId(cmd::kFileSave));
    Bind(wxEVT_MENU, &CCoreWxDoc::OnFileSaveAs, this, WxId(cmd::kFileSaveAs));
    Bind(wxEVT_MENU, &CCoreWxDoc::OnExportFrames, this, WxId(cmd::kExportFrames));
    Bind(wxEVT_MENU, &CCoreWxDoc::OnFileClose, this, WxId(cmd::kFileClose));
    // Each of the four commands answers update-UI with Enable(true), so none is ever greyed out.
    for (int id : {WxId(cmd::kFileSave), WxId(cmd::kFileSaveAs), WxId(cmd::kExportFrames), WxId(cmd::kFileClose)})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
}

bool CCoreWxDoc::OnOpenDocument(const wxString& filename)
{
    const std::string path = PathToBytes(filename);
    if (!m_pDoc->OnOpenDocument(path))
        return false;
    // Nothing is touched when the core refuses the file, and the method returns false before this
    // point.
    SetFilename(filename, true);
    // The title is the file title plus its extension, with no directory.
    SetTitle(FromBytes(GetFileTitleFromPath(path) + GetExtFromPath(path)));
    Modify(false);
    UpdateAllViews();
    // Each view whose frame is a child frame is activated, so the newly opened window comes to the
    // front.
    for (wxView* view : GetViewsVector())
        if (auto* frame = dynamic_cast<CChildFrame*>(view->GetFrame()))
            frame->ActivateFrame();
    return true;
}

bool CCoreWxDoc::OnCloseDocument()
{
    m_pDoc->OnCloseDocument();
    // The last document takes its status text with it; otherwise the one that comes
    // to the front shows its own.
    if (GetDocumentManager()->GetDocumentsVector().size() <= 1)
        m_pDoc->GetApp().GetUi().SetStatusText(std::string());
    return wxDocument::OnCloseDocument();
}

void CCoreWxDoc::OnFileSave(wxCommandEvent&)
{
    m_pDoc->OnFileSave();
}

void CCoreWxDoc::OnFileSaveAs(wxCommandEvent&)
{
    const std::string initialName = m_pDoc->SaveAsInitialName();
    CFileRequest request;
    request.m_strTitle = "Save As";
    // The chooser starts in the directory of the core's proposed name and shows that name's title
    // and extension.
    request.m_strDir = GetDriveFromPath(initialName) + GetDirFromPath(initialName);
    request.m_strName = GetFileTitleFromPath(initialName) + GetExtFromPath(initialName);
    request.m_strFilter = SaveAsDialogFilter(m_pDoc->Format().m_saveAsFilters);
    // The filter index is the app's export choice plus one, so m_nExportTo 0 selects index 1.
    request.m_nFilterIndex = m_pDoc->GetApp().m_nExportTo + 1;
    request.m_bSave = true;
    CFileChoice choice;
    // SaveAs runs only when the chooser reports a choice, and it receives both the chosen path and
    // the chosen filter index.
    if (m_files.ChooseFile(Frame(), request, choice))
        m_pDoc->SaveAs(choice.m_strPath, choice.m_nFilterIndex);
}

void CCoreWxDoc::OnExportFrames(wxCommandEvent&)
{
    const FramesRange range = m_pDoc->GetFramesRange();
    CFramesDlg dlg(Frame());
    dlg.m_nMinFrame = range.m_nMinFrame;
    dlg.m_nMaxFrame = range.m_nMaxFrame;
    dlg.m_nFirstFrame = range.m_nFirstFrame;
    dlg.m_nLastFrame = range.m_nLastFrame;
    dlg.m_strFirstLabel = range.m_strFirstLabel;
    dlg.m_strLastLabel = range.m_strLastLabel;
    // The core's frames change only on OK; the dialog's bounds come from the core's range.
    if (dlg.ShowModal() == wxID_OK)
        m_pDoc->SetFrames(dlg.m_nFirstFrame, dlg.m_nLastFrame);
}

void CCoreWxDoc::OnFileClose(wxCommandEvent&)
{
    // Closing goes through the document manager, which ends up calling OnCloseDocument above.
    GetDocumentManager()->CloseDocument(this);
}

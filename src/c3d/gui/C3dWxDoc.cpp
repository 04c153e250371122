#include "c3d/gui/C3dWxDoc.h"

#include "base/PathFunctions.h"
#include "c3d/gui/C3dView.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/FileDialog.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/FramesDlg.h"
#include "shell/gui/TestHook.h"
#include "shell/gui/WxText.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

// The save dialog, or the scripted answer of a test run. filterIndex counts from 1.
bool ChooseSaveAsFile(wxWindow* parent, const std::string& initialName, std::string& path, int& filterIndex)
{
    if (testhook::IsActive()) {
        testhook::Record("save dialog: filter " + std::to_string(filterIndex) + " name " + initialName);
        return testhook::TakeFileAnswer("save", path, filterIndex);
    }
    const wxFileName initial(PathFromBytes(initialName));
    wxFileDialog dlg(parent, "Save As", initial.GetPath(), initial.GetFullName(),
                     wxString::FromUTF8(SaveAsDialogFilter()), wxFD_SAVE);
    return RunFileDialog(dlg, path, filterIndex);
}

}  // namespace

CC3dWxDoc::CC3dWxDoc(CTavix2App& app) : m_doc(app)
{
    Bind(wxEVT_MENU, &CC3dWxDoc::OnFileSave, this, WxId(cmd::kFileSave));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnFileSaveAs, this, WxId(cmd::kFileSaveAs));
    Bind(wxEVT_MENU, &CC3dWxDoc::OnExportFrames, this, WxId(cmd::kExportFrames));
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

wxWindow* CC3dWxDoc::Frame() const
{
    wxView* view = GetFirstView();
    return view ? view->GetFrame() : nullptr;
}

void CC3dWxDoc::OnFileSave(wxCommandEvent&)
{
    m_doc.OnFileSave();
}

void CC3dWxDoc::OnFileSaveAs(wxCommandEvent&)
{
    std::string path;
    int filterIndex = m_doc.GetApp().m_nExportTo + 1;
    if (!ChooseSaveAsFile(Frame(), m_doc.SaveAsInitialName(), path, filterIndex))
        return;
    m_doc.SaveAs(path, filterIndex);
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

void CC3dWxDoc::OnFileClose(wxCommandEvent&)
{
    GetDocumentManager()->CloseDocument(this);
}

const CWxTemplateFactory kC3dWxTemplate{
    [](CTavix2App& app) -> wxDocument* { return new CC3dWxDoc(app); },
    []() -> wxView* { return new CC3dView; },
};

#pragma once
#include <wx/docview.h>

class CChildFrameFactory;
class CDocumentCore;
class wxTreeCtrl;
class wxTreeEvent;
class wxTreeItemId;
namespace checktree {
struct CTreeNode;
}

// The check-box tree of a document of any kind. A double-click on a node selects or
// deselects it, or everything below it, and leaves the node expanded or collapsed as
// it was. Its window comes from the frame factory it is handed.
class CDocTreeView : public wxView {
public:
    explicit CDocTreeView(CChildFrameFactory& frames) : m_frames(frames) {}

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;
    // The window came to the front: the status pane shows its document's text.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    void FillTree();
    void RefreshImages();

private:
    CDocumentCore& Doc() const;
    void AddNode(const wxTreeItemId& parent, const checktree::CTreeNode& node);
    void RefreshBelow(const wxTreeItemId& item);
    void OnDblclk(wxTreeEvent& event);

    CChildFrameFactory& m_frames;
    wxTreeCtrl* m_pTree = nullptr;
};

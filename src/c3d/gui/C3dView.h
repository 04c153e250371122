#pragma once
#include <wx/docview.h>

class CC3dDoc;
class wxTreeCtrl;
class wxTreeEvent;
class wxTreeItemId;
namespace c3dtree {
struct CTreeNode;
}

// The check-box tree of a C3D document. A double-click on a node selects or deselects
// it, or everything below it, and leaves the node expanded or collapsed as it was.
// Printing gives an empty page.
class CC3dView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

    void FillTree();
    void RefreshImages();

private:
    CC3dDoc& Doc() const;
    void AddNode(const wxTreeItemId& parent, const c3dtree::CTreeNode& node);
    void RefreshBelow(const wxTreeItemId& item);
    void OnDblclk(wxTreeEvent& event);
    void OnFilePrint(wxCommandEvent&);

    wxTreeCtrl* m_pTree = nullptr;
};

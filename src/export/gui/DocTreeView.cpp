/*
 * Shows a document core as a check-box tree in a child frame obtained from the frame factory.
 * FillTree rebuilds the whole control from checktree::BuildTree, storing each node's integer code
 * as item data. A double-click passes that code to checktree::ToggleItem. When the toggle changes
 * something, only the pictures are recomputed from the core, and the tree's structure and
 * expansion are left alone. OnUpdate rebuilds the tree only when the core is loaded and has marked
 * the tree dirty. FillTree clears that mark.
 */
#include "export/gui/DocTreeView.h"

#include "export/CheckTree.h"
#include "export/gui/CoreWxDoc.h"
#include "shell/gui/ChildFrameFactory.h"
#include "shell/gui/Icons.h"
#include "shell/gui/WxText.h"

#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

namespace {

// Holds a node's code on its tree item; the tree control owns the item data and deletes it along
// with the item.
class CItemCodeData : public wxTreeItemData {
public:
    explicit CItemCodeData(int32_t code) : m_nCode(code) {}
    int32_t m_nCode;
};

int32_t CodeOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    const auto* data = static_cast<const CItemCodeData*>(tree.GetItemData(item));
    // An item without data reads as code 0.
    return data ? data->m_nCode : 0;
}

}  // namespace

bool CDocTreeView::OnCreate(wxDocument* doc, long)
{
    wxWindow* frame = m_frames.CreateChildFrame(*doc, *this);
    m_pTree = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE, wxDefaultValidator, "doctree");
    // The check-box strip is cut into 16-pixel images, with white as the mask colour. Node picture
    // numbers index into this list, and the tree takes ownership of it.
    auto* images = new wxImageList(16, 16, true, 4);
    images->Add(CheckBoxStrip(), *wxWHITE);
    m_pTree->AssignImageList(images);
    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CDocTreeView::OnDblclk, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pTree, 1, wxEXPAND);
    frame->SetSizer(sizer);
    // The view records its frame here, and OnClose destroys that frame.
    SetFrame(frame);
    return true;
}

CDocumentCore& CDocTreeView::Doc() const
{
    // This relies on every view of this kind belonging to a CCoreWxDoc, which is how the wx
    // template pairs them.
    return static_cast<CCoreWxDoc*>(GetDocument())->Core();
}

void CDocTreeView::OnDraw(wxDC*)
{
}

void CDocTreeView::OnUpdate(wxView*, wxObject*)
{
    if (Doc().m_bDocLoaded && Doc().m_bTreeDirty)
        FillTree();
}

bool CDocTreeView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    if (deleteWindow && GetFrame()) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CDocTreeView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (activate)
        Doc().ShowStatus();
}

void CDocTreeView::FillTree()
{
    CDocumentCore& doc = Doc();
    // The dirty mark is cleared before rebuilding, so later OnUpdate calls do nothing until the
    // core marks the tree again.
    doc.m_bTreeDirty = 0;
    m_pTree->DeleteAllItems();
    // The root node's text is the document's user-readable name.
    const checktree::CTreeNode root = checktree::BuildTree(doc, ToBytes(GetDocument()->GetUserReadableName()));
    // The same picture serves for the normal and the selected state.
    const wxTreeItemId id = m_pTree->AddRoot(FromBytes(root.m_strText), root.m_nPicture, root.m_nPicture,
                                             new CItemCodeData(root.m_nCode));
    for (const checktree::CTreeNode& child : root.m_children)
        AddNode(id, child);
}

void CDocTreeView::AddNode(const wxTreeItemId& parent, const checktree::CTreeNode& node)
{
    const wxTreeItemId id = m_pTree->AppendItem(parent, FromBytes(node.m_strText), node.m_nPicture, node.m_nPicture,
                                                new CItemCodeData(node.m_nCode));
    for (const checktree::CTreeNode& child : node.m_children)
        AddNode(id, child);
}

void CDocTreeView::RefreshImages()
{
    // An empty tree, which has no valid root, is left as it is.
    const wxTreeItemId root = m_pTree->GetRootItem();
    if (root.IsOk())
        RefreshBelow(root);
}

void CDocTreeView::RefreshBelow(const wxTreeItemId& item)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(item, cookie); child.IsOk();
         child = m_pTree->GetNextChild(item, cookie)) {
        // Pictures are recomputed below the root only; the root's own picture stays as FillTree
        // set it.
        const int picture = checktree::PictureForCode(Doc(), CodeOf(*m_pTree, child));
        m_pTree->SetItemImage(child, picture, wxTreeItemIcon_Normal);
        m_pTree->SetItemImage(child, picture, wxTreeItemIcon_Selected);
        RefreshBelow(child);
    }
}

void CDocTreeView::OnDblclk(wxTreeEvent& event)
{
    // The node that was double-clicked; handling the event here also keeps the tree
    // from toggling its expansion.
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    // The pictures are refreshed only when ToggleItem reports a change.
    if (checktree::ToggleItem(Doc(), CodeOf(*m_pTree, item)))
        RefreshImages();
}

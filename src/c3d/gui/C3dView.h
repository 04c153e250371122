#pragma once
#include "export/gui/DocTreeView.h"

// The tree view of a C3D document: the tree of every kind, and File Print, which gives
// an empty page.
class CC3dView : public CDocTreeView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;

private:
    void OnFilePrint(wxCommandEvent&);
};

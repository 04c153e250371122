#pragma once
#include "export/gui/DocTreeView.h"

class CDesktopServices;

// The tree view of a C3D document: the tree of every kind, and File Print, which gives
// an empty page; the desktop services print it.
class CC3dView : public CDocTreeView {
public:
    CC3dView(CChildFrameFactory& frames, CDesktopServices& services) : CDocTreeView(frames), m_services(services) {}

    bool OnCreate(wxDocument* doc, long flags) override;

private:
    void OnFilePrint(wxCommandEvent&);

    CDesktopServices& m_services;
};

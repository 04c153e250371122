#pragma once

class wxDocument;
class wxView;
class wxWindow;

// Makes the window of a new view. Views are handed the factory when they are made and
// ask it from their OnCreate, so a view needs to know neither the main window nor the
// menus of its kind.
class CChildFrameFactory {
public:
    virtual ~CChildFrameFactory() = default;
    // A document window inside the main window, with the menu of the document's kind.
    virtual wxWindow* CreateChildFrame(wxDocument& doc, wxView& view) = 0;
};

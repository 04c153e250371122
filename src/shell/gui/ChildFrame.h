#pragma once
#include <wx/docmdi.h>

#include <cstdint>
#include <string>
#include <vector>

struct CDocumentKind;

// The window of one document, with the menu of its kind and the recent files in it.
// Every new document window opens with the child show command read once at start-up
// (maximised by default).
class CChildFrame : public wxDocMDIChildFrame {
public:
    CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const CDocumentKind& kind,
                const std::vector<std::string>& recentFiles);

    // Reads "Settings" "ShowCmd" with the current value as default.
    static void LoadShowCmd();

    // Shows the window the first time with the kept show command.
    void ActivateFrame();

private:
    static uint32_t s_nShowCmd;
};

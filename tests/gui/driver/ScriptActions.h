#pragma once
#include <wx/toplevel.h>
#include <wx/treebase.h>

#include <string>
#include <vector>

class CReport;
class CTavix2WxApp;
class wxFrame;
class wxTreeCtrl;

// The actions of a script on the running program, as a person would take them.

// The first modal dialog of type T that is open (the sheet beneath an Enter Value box
// included), or null.
template <class T>
T* OpenModal()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(w); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// The program under test: the driver runs inside it, as code of its wx application.
CTavix2WxApp& DrivenApp();
// The same, or null while no wx application of the program exists (start-up, end).
CTavix2WxApp* DrivenAppIfAny();
// The active document window, else the main window.
wxFrame* ActiveFrame();
// The tree of the active document window; null when there is none.
wxTreeCtrl* ActiveTree();
// The node at "A/B/C" below the root ("" is the root); not ok when there is none.
wxTreeItemId FindNode(wxTreeCtrl& tree, const std::string& path);

// Runs the command from the active window's menu bar, as a click on its item does;
// an item that is not in the menus, or disabled, is refused (and reported).
void RunMenuCommand(CReport& report, const std::string& name);
// "key F1", "key P ctrl", "key S ctrl shift", "key F1 at 300,200": a real key press
// through the display server, into the main window (raised first, unless a modal dialog
// is open: then into that) or at a screen point.
void PressKey(CReport& report, const std::vector<std::string>& words);
// dblclick (the tree's activation), mouse-dblclick (a real double-click on the node's
// label), expand or select on the node at path.
void TreeAction(CReport& report, const std::string& verb, const std::string& path);
// Drops the file on the main window.
void DropFile(const std::string& path);
// Saves a picture of the main window as PNG.
void Screenshot(CReport& report, const std::string& path);

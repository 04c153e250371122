/*
 * Locates the parts of the program under test: the application, the active frame and the active
 * document tree. It also performs script actions on them. Menu commands and tree activation go
 * through wx event processing, as a click would. Keys and "mouse-dblclick" go through
 * wxUIActionSimulator, so they arrive as input from the display server. All lookups start from the
 * application instance, so every action needs the main frame to exist.
 */
#include "ScriptActions.h"

#include "CommandNames.h"
#include "Report.h"

#include "base/NumberFormat.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/dcscreen.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <sstream>

CTavix2WxApp& DrivenApp()
{
    // The static_cast assumes the instance is a CTavix2WxApp; DrivenAppIfAny uses dynamic_cast
    // instead, so it gives null when there is no instance or it has another type.
    return *static_cast<CTavix2WxApp*>(wxApp::GetInstance());
}

CTavix2WxApp* DrivenAppIfAny()
{
    return dynamic_cast<CTavix2WxApp*>(wxApp::GetInstance());
}

wxFrame* ActiveFrame()
{
    CMainFrame* main = DrivenApp().MainFrame();
    if (wxMDIChildFrame* child = main->GetActiveChild())
        return child;
    return main;
}

wxTreeCtrl* ActiveTree()
{
    wxMDIChildFrame* child = DrivenApp().MainFrame()->GetActiveChild();
    // Searches the active child's windows for one named "doctree"; the result is null when there
    // is none or when that window is not a wxTreeCtrl.
    return child ? dynamic_cast<wxTreeCtrl*>(wxWindow::FindWindowByName("doctree", child)) : nullptr;
}

wxTreeItemId FindNode(wxTreeCtrl& tree, const std::string& path)
{
    wxTreeItemId item = tree.GetRootItem();
    std::istringstream in(path);
    // Each '/'-separated part picks the first child whose label matches exactly. The loop stops
    // once a part matches nothing, leaving an invalid id. An empty path reads no parts and returns
    // the root. "Trials/T1" goes from the root to its child "Trials", then to that node's child
    // "T1".
    for (std::string part; item.IsOk() && std::getline(in, part, '/');) {
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree.GetFirstChild(item, cookie);
        while (child.IsOk() && ToBytes(tree.GetItemText(child)) != part)
            child = tree.GetNextChild(item, cookie);
        item = child;
    }
    return item;
}

void RunMenuCommand(CReport& report, const std::string& name)
{
    const int id = CommandId(name);
    wxFrame* frame = ActiveFrame();
    // The update-UI handlers run first, so a command that was disabled a moment ago is judged on
    // its current state.
    frame->DoMenuUpdates();
    wxMenuBar* bar = frame->GetMenuBar();
    // A zero id is treated as no command, and is reported as "is not in the menus".
    const wxMenuItem* item = id && bar ? bar->FindItem(WxId(id)) : nullptr;
    if (!item || !item->IsEnabled()) {
        report.Line("menu refused: " + name + (item ? " is disabled" : " is not in the menus"));
        return;
    }
    wxCommandEvent event(wxEVT_MENU, WxId(id));
    event.SetEventObject(frame);
    // For a checkable item, the event's int carries the state the click would produce, the
    // opposite of the current check; for a plain item it is 0.
    event.SetInt(item->IsCheckable() && !item->IsChecked());
    frame->GetEventHandler()->ProcessEvent(event);
}

void PressKey(CReport& report, const std::vector<std::string>& words)
{
    if (words.size() < 2) {
        report.Line("key: no key named");
        return;
    }
    const std::string& key = words[1];
    // "Esc" gives the escape key, and a single character gives its own code. Any other name is
    // read as a function key from its second character, so "F5" gives WXK_F1 + 5 - 1, which is
    // WXK_F5.
    const int code = key == "Esc" ? WXK_ESCAPE : key.size() == 1 ? key[0] : WXK_F1 + numfmt::ParseInt(key.substr(1)) - 1;
    int modifiers = wxMOD_NONE;
    wxUIActionSimulator input;
    bool placed = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "ctrl")
            modifiers |= wxMOD_CONTROL;
        else if (words[i] == "shift")
            modifiers |= wxMOD_SHIFT;
        else if (words[i] == "at" && i + 1 < words.size()) {
            const std::string& point = words[++i];
            const auto comma = point.find(',');
            // Splits "x,y" at the first comma and moves the real pointer there in screen
            // coordinates; the key then goes to whatever window is under the pointer or has focus
            // there.
            input.MouseMove(numfmt::ParseInt(point.substr(0, comma)), numfmt::ParseInt(point.substr(comma + 1)));
            placed = true;
        }
    }
    // Into the main window, or into the modal dialog in front of it.
    if (!placed && !OpenModal<wxDialog>())
        DrivenApp().MainFrame()->Raise();
    // Sends the press and release of the key with the collected modifiers.
    input.Char(code, modifiers);
}

void TreeAction(CReport& report, const std::string& verb, const std::string& path)
{
    wxTreeCtrl* tree = ActiveTree();
    const wxTreeItemId item = tree ? FindNode(*tree, path) : wxTreeItemId();
    if (!item.IsOk()) {
        report.Line("no node: " + path);
        return;
    }
    if (verb == "mouse-dblclick") {
        wxRect rect;
        // Takes the label's rectangle only, then aims 4 pixels into it, halfway down, converted to
        // screen coordinates.
        tree->GetBoundingRect(item, rect, true);
        wxUIActionSimulator mouse;
        mouse.MouseMove(tree->ClientToScreen(rect.GetPosition() + wxPoint(4, rect.height / 2)));
        mouse.MouseDblClick();
    } else if (verb == "expand") {
        tree->Expand(item);
    } else if (verb == "select") {
        tree->SelectItem(item);
    } else {
        // What the tree does with a double-click: the activation event first, and only
        // when nobody handles it, its own expand or collapse.
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        // ProcessEvent returns false when no handler took the event, and only then is the node
        // with children toggled.
        if (!tree->GetEventHandler()->ProcessEvent(event) && tree->ItemHasChildren(item))
            tree->Toggle(item);
    }
}

void DropFile(const std::string& path)
{
    wxArrayString files;
    files.Add(PathFromBytes(path));
    // The static_cast assumes the main frame's drop target is a wxFileDropTarget; the drop point
    // is given as 0,0.
    static_cast<wxFileDropTarget*>(DrivenApp().MainFrame()->GetDropTarget())->OnDropFiles(0, 0, files);
}

void Screenshot(CReport& report, const std::string& path)
{
    CMainFrame* main = DrivenApp().MainFrame();
    // Pending paints are flushed first, because the picture is copied from the screen and not
    // drawn from the frame, so whatever covers the frame's rectangle is captured too.
    main->Update();
    const wxRect r = main->GetScreenRect();
    wxBitmap bitmap(r.width, r.height);
    wxMemoryDC mem(bitmap);
    wxScreenDC screen;
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    // The bitmap is deselected from the memory DC before it is saved.
    mem.SelectObject(wxNullBitmap);
    report.Line(bitmap.SaveFile(FromBytes(path), wxBITMAP_TYPE_PNG) ? "screenshot: " + path : "screenshot failed");
}

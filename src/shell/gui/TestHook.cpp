/*
 * Runs a line-per-step test script, named by TAVIX2_TEST_SCRIPT, against the running program.
 * Start reads every line and starts a 40 ms timer, and each tick runs at most one line through
 * Step. A step either finishes, which moves on to the next line, or returns false to be retried on
 * the next tick, which is how the waits work. Answers, file choices and dialog scripts are only
 * queued in the shared CHookState, for TakeAnswer and TakeFileAnswer to hand out when the program
 * asks. Other verbs drive menus, trees, keys and drops, and results go through Record to the
 * TAVIX2_TEST_REPORT file.
 */
#include "shell/gui/TestHook.h"

#include "base/NumberFormat.h"
#include "shell/MenuTables.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/TestHookState.h"
#include "shell/gui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace testhook {
namespace {


// Splits the line on whitespace; a blank line gives an empty vector.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Everything after the first space, so a path argument keeps its own spaces; a verb on its own
// yields an empty string.
std::string Rest(const std::string& line)
{
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// The active document window, or the main frame when none is active. Commands and menu dumps go
// there because each window has its own menu bar.
wxFrame* ActiveFrame()
{
    CMainFrame* main = GetTavixApp().MainFrame();
    if (wxMDIChildFrame* child = main->GetActiveChild())
        return child;
    return main;
}

wxTreeCtrl* ActiveTree()
{
    wxMDIChildFrame* child = GetTavixApp().MainFrame()->GetActiveChild();
    // The active child's control named "c3dtree"; null when no document window is active or it has
    // no such tree control.
    return child ? dynamic_cast<wxTreeCtrl*>(wxWindow::FindWindowByName("c3dtree", child)) : nullptr;
}

// The node at "A/B/C" below the root; "" is the root itself.
wxTreeItemId FindItem(wxTreeCtrl& tree, const std::string& path)
{
    // For "A/B" the root's child labelled "A" is taken, then that node's child "B". A missing part
    // gives an invalid id, which ends the loop, and "" yields no part, so the root is returned.
    wxTreeItemId item = tree.GetRootItem();
    std::istringstream in(path);
    for (std::string part; item.IsOk() && std::getline(in, part, '/');) {
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree.GetFirstChild(item, cookie);
        while (child.IsOk() && ToBytes(tree.GetItemText(child)) != part)
            child = tree.GetNextChild(item, cookie);
        item = child;
    }
    return item;
}

void DumpTree(wxTreeCtrl& tree, const wxTreeItemId& item, int depth)
{
    // Two spaces of indent per depth, the label, the image index in brackets and " +" when
    // expanded; the depth-first recursion keeps the tree's order.
    Record("tree: " + std::string(static_cast<std::size_t>(depth) * 2, ' ') + ToBytes(tree.GetItemText(item)) + " [" +
           numfmt::Int(tree.GetItemImage(item)) + "]" + (tree.IsExpanded(item) ? " +" : ""));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree.GetFirstChild(item, cookie); c.IsOk(); c = tree.GetNextChild(item, cookie))
        DumpTree(tree, c, depth + 1);
}

void Dump()
{
    CMainFrame* main = GetTavixApp().MainFrame();
    Record("title: " + ToBytes(main->GetTitle()));
    Record("status: " + ToBytes(main->GetStatusBar()->GetStatusText(0)));
    Record("documents: " + numfmt::UInt(GetTavixApp().DocManager().GetDocumentsVector().size()));
    std::size_t windows = 0;
    // Windows that are closed but not yet destroyed are left out of the count.
    for (const wxWindow* w : main->GetClientWindow()->GetChildren())
        windows += dynamic_cast<const wxMDIChildFrame*>(w) && !w->IsBeingDeleted();
    Record("windows: " + numfmt::UInt(windows));
    for (const std::string& file : GetTavixApp().Core().m_recentFiles)
        Record("recent: " + file);
    const wxRect r = main->GetRect();
    Record("frame: " + numfmt::Int(r.x) + "," + numfmt::Int(r.y) + "," + numfmt::Int(r.width) + "," +
           numfmt::Int(r.height));
    // Runs the update-UI handlers first, so the check and enable states below are current rather
    // than those from when the menu was last opened.
    ActiveFrame()->DoMenuUpdates();
    if (wxMenuBar* bar = ActiveFrame()->GetMenuBar()) {
        const wxMenuItem* dst = bar->FindItem(WxId(cmd::kExportDst));
        const wxMenuItem* text = bar->FindItem(WxId(cmd::kExportText));
        Record(std::string("export check: dst=") + (dst && dst->IsChecked() ? "1" : "0") +
               " text=" + (text && text->IsChecked() ? "1" : "0"));
        std::string enabled = "enabled:";
        // Only commands present in the active bar are listed.
        for (int id : {cmd::kFileSave, cmd::kFileSaveAs, cmd::kExportFrames, cmd::kBatchFile, cmd::kAppDefaults,
                       cmd::kDocDefaults, cmd::kAppVdoInfo, cmd::kDocVdoInfo, cmd::kPellionInfo})
            if (const wxMenuItem* item = bar->FindItem(WxId(id)))
                enabled += " " + numfmt::Int(id) + "=" + (item->IsEnabled() ? "1" : "0");
        Record(enabled);
        std::string file = "file menu:";
        // The File menu's labels in order, without separators, so the recent entries or the
        // placeholder show up here.
        for (const wxMenuItem* item : bar->GetMenu(0)->GetMenuItems())
            if (!item->IsSeparator())
                file += " [" + ToBytes(item->GetItemLabel()) + (item->IsEnabled() ? "" : " (off)") + "]";
        Record(file);
    }
    Record(std::string("bars: toolbar=") + (main->GetToolBar()->IsShown() ? "1" : "0") +
           " status=" + (main->GetStatusBar()->IsShown() ? "1" : "0"));
    if (wxTreeCtrl* tree = ActiveTree(); tree && tree->GetRootItem().IsOk())
        DumpTree(*tree, tree->GetRootItem(), 0);
}

void Screenshot(const std::string& path)
{
    CMainFrame* main = GetTavixApp().MainFrame();
    // Flushes pending repaints before the screen is copied. The copy is of the screen area, so
    // anything lying over the frame is captured too.
    main->Update();
    const wxRect r = main->GetScreenRect();
    wxBitmap bitmap(r.width, r.height);
    wxMemoryDC mem(bitmap);
    wxScreenDC screen;
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    mem.SelectObject(wxNullBitmap);
    Record(bitmap.SaveFile(FromBytes(path), wxBITMAP_TYPE_PNG) ? "screenshot: " + path : "screenshot failed");
}

void TreeAction(const std::string& verb, const std::string& path)
{
    wxTreeCtrl* tree = ActiveTree();
    const wxTreeItemId item = tree ? FindItem(*tree, path) : wxTreeItemId();
    if (!item.IsOk()) {
        Record("no node: " + path);
        return;
    }
    if (verb == "mouse-dblclick") {
        // A real double-click through the display server, on the node's label.
        wxRect rect;
        tree->GetBoundingRect(item, rect, true);
        wxUIActionSimulator mouse;
        // Aims 4 pixels into the label, halfway down its height.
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
        if (!tree->GetEventHandler()->ProcessEvent(event) && tree->ItemHasChildren(item))
            tree->Toggle(item);
    }
}

// "key F1", "key P ctrl", "key F1 shift": a real key press through the display server.
void PressKey(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return;
    const std::string& key = words[1];
    // "P" gives 'P', "F1" gives WXK_F1 and "F5" gives WXK_F1+4; any longer name is read as a
    // function-key number from its second character.
    const int code = key.size() == 1 ? key[0] : WXK_F1 + numfmt::ParseInt(key.substr(1)) - 1;
    int modifiers = wxMOD_NONE;
    for (std::size_t i = 2; i < words.size(); ++i)
        modifiers |= words[i] == "ctrl" ? wxMOD_CONTROL : words[i] == "shift" ? wxMOD_SHIFT : wxMOD_NONE;
    // Raised so the simulated key press reaches this program's window.
    GetTavixApp().MainFrame()->Raise();
    wxUIActionSimulator keyboard;
    keyboard.Char(code, modifiers);
}

void RunCommand(int id)
{
    wxFrame* frame = ActiveFrame();
    // The script gives the command's own number, and WxId moves it to the wx id, as when the menu
    // item is chosen.
    wxCommandEvent event(wxEVT_MENU, WxId(id));
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
}

bool Step(const std::string& line)
{
    const std::vector<std::string> w = Words(line);
    // Blank lines and lines starting with '#' count as done at once.
    if (w.empty() || w[0][0] == '#')
        return true;
    CHookState& s = State();
    const std::string& verb = w[0];
    if (verb == "answer") s.m_answers.push_back(w.size() > 1 ? w[1] : "");
    else if (verb == "file") s.m_files.emplace_back(w.size() > 1 ? w[1] : "", w.size() > 2 ? numfmt::ParseInt(w[2]) : 0);
    else if (verb == "dialog") s.m_dialogs.push_back(ParseDialog(w));
    else if (verb == "open") GetTavixApp().OpenFile(Rest(line));
    else if (verb == "menu") RunCommand(numfmt::ParseInt(w.size() > 1 ? w[1] : ""));
    else if (verb == "dblclick" || verb == "mouse-dblclick" || verb == "expand" || verb == "select")
        TreeAction(verb, Rest(line));
    else if (verb == "wait") {
        // "wait 25" returns false on 24 ticks and finishes on the 25th, about one second at 40 ms;
        // the counter is shared with wait-file and reset when either finishes.
        if (++s.m_nWaitTicks < numfmt::ParseInt(Rest(line)))
            return false;
        s.m_nWaitTicks = 0;
    }
    else if (verb == "dropdown") GetTavixApp().MainFrame()->ShowRecentFileMenu();
    else if (verb == "drop") {
        wxArrayString files;
        files.Add(PathFromBytes(Rest(line)));
        // Hands one path to the frame's drop handler at point 0,0, as if the file had been dropped
        // on the window.
        static_cast<wxFileDropTarget*>(GetTavixApp().MainFrame()->GetDropTarget())->OnDropFiles(0, 0, files);
    }
    else if (verb == "key") PressKey(w);
    else if (verb == "dump") Dump();
    else if (verb == "screenshot") Screenshot(Rest(line));
    else if (verb == "touch") std::ofstream(Rest(line)).put('\n');
    else if (verb == "wait-file") {
        struct stat st;
        // Retries until the path exists, for at most 1200 ticks (about 48 s), then goes on either
        // way.
        if (::stat(Rest(line).c_str(), &st) != 0 && ++s.m_nWaitTicks < 1200)
            return false;
        s.m_nWaitTicks = 0;
    } else if (verb == "quit") GetTavixApp().MainFrame()->Close();
    else Record("unknown action: " + line);
    return true;
}

void OnTick()
{
    CHookState& s = State();
    // A modal dialog of one step runs its own loop, in which the timer fires again.
    if (s.m_bBusy || s.m_nNext >= s.m_lines.size())
        return;
    s.m_bBusy = true;
    // A step that returns false stays the next line and runs again on the following tick.
    if (Step(s.m_lines[s.m_nNext]))
        ++s.m_nNext;
    s.m_bBusy = false;
}

}  // namespace

CHookState& State()
{
    // One state for the process, made on first use.
    static CHookState state;
    return state;
}

bool IsActive()
{
    // The variable is read once and the answer kept for the rest of the run.
    static const bool active = std::getenv("TAVIX2_TEST_SCRIPT") != nullptr;
    return active;
}

void Start()
{
    CHookState& s = State();
    std::ifstream in(std::getenv("TAVIX2_TEST_SCRIPT"));
    for (std::string line; std::getline(in, line);)
        s.m_lines.push_back(line);
    s.m_timer = std::make_unique<wxTimer>();
    s.m_timer->Bind(wxEVT_TIMER, [](wxTimerEvent&) { OnTick(); });
    // At 40 ms per tick, a script line runs at most 25 times a second.
    s.m_timer->Start(40);
}

void Stop()
{
    State().m_timer.reset();
    State().m_helpCloser.reset();
}

void Record(const std::string& line)
{
    // Each line opens the report in append mode and closes it again, so earlier lines are already
    // on disk; with the variable unset, nothing is written.
    static const char* const report = std::getenv("TAVIX2_TEST_REPORT");
    if (report)
        std::ofstream(report, std::ios::app) << line << '\n';
}

std::string TakeAnswer(const std::string& question)
{
    Record(question);
    auto& answers = State().m_answers;
    // With no queued answer the result is an empty string; the question is recorded either way.
    if (answers.empty())
        return {};
    std::string a = answers.front();
    answers.pop_front();
    return a;
}

bool TakeFileAnswer(const std::string& dialog, std::string& path, int& filterIndex)
{
    auto& files = State().m_files;
    // With no queued file the dialog counts as cancelled, and the caller gets false.
    if (files.empty()) {
        Record(dialog + " dialog cancelled");
        return false;
    }
    path = files.front().first;
    // A filter index of 0 or less leaves the caller's filterIndex as it was.
    if (files.front().second > 0)
        filterIndex = files.front().second;
    files.pop_front();
    return true;
}

}  // namespace testhook

/*
 * Turns the running program's visible state into report lines and finds or closes the HTML help
 * viewer. DumpState reads the main frame, the active frame's menu bar, the toolbar, the status
 * gauge, the help viewer, the current document and the active tree, and writes one prefixed line
 * for each of them. The menu section is read only after the active frame has run its menu update
 * handlers. ShownHelpPage and CloseHelpViewers both find viewers through ShownHelpViewer, which
 * looks at the top-level windows.
 */
#include "Dump.h"

#include "CommandNames.h"
#include "Report.h"
#include "ScriptActions.h"

#include "base/NumberFormat.h"
#include "c3d/C3dDoc.h"
#include "shell/MenuTables.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/WxConvertibleDoc.h"
#include "shell/gui/WxText.h"

#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

namespace {

// Returns the first help frame among the top-level windows that is shown; hidden viewers are
// skipped, so a viewer that has been hidden stops counting at once.
wxHtmlHelpFrame* ShownHelpViewer()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* viewer = wxDynamicCast(w, wxHtmlHelpFrame); viewer && viewer->IsShown())
            return viewer;
    return nullptr;
}

// Writes one line per node and then recurses depth-first into the children in tree order, so the
// lines read like an outline of the tree.
void DumpTree(CReport& report, wxTreeCtrl& tree, const wxTreeItemId& item, int depth)
{
    // Indents two spaces per level, then adds the image index in brackets and " +" when the node
    // is expanded; a depth-2 node "Force" with image 3 that is expanded gives "tree:     Force [3]
    // +".
    report.Line("tree: " + std::string(static_cast<std::size_t>(depth) * 2, ' ') + ToBytes(tree.GetItemText(item)) +
                " [" + numfmt::Int(tree.GetItemImage(item)) + "]" + (tree.IsExpanded(item) ? " +" : ""));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree.GetFirstChild(item, cookie); c.IsOk(); c = tree.GetNextChild(item, cookie))
        DumpTree(report, tree, c, depth + 1);
}

void DumpMenus(CReport& report, wxMenuBar& bar)
{
    // A check item missing from the bar is reported as "0", the same as an unchecked one.
    const wxMenuItem* dst = bar.FindItem(WxId(cmd::kExportDst));
    const wxMenuItem* text = bar.FindItem(WxId(cmd::kExportText));
    report.Line(std::string("export check: dst=") + (dst && dst->IsChecked() ? "1" : "0") +
                " text=" + (text && text->IsChecked() ? "1" : "0"));
    std::string enabled = "enabled:";
    // A command that is not in this bar is left out of the line instead of being shown as 0, so
    // the words on the line also tell which commands the menus hold.
    for (int id : {cmd::kFileSave, cmd::kFileSaveAs, cmd::kExportFrames, cmd::kBatchFile, cmd::kAppDefaults,
                   cmd::kDocDefaults, cmd::kAppVdoInfo, cmd::kDocVdoInfo, cmd::kPellionInfo})
        if (const wxMenuItem* item = bar.FindItem(WxId(id)))
            enabled += " " + CommandName(id) + "=" + (item->IsEnabled() ? "1" : "0");
    report.Line(enabled);
    std::string file = "file menu:";
    // Menu 0 is read as the File menu; separators are skipped and disabled items are marked
    // "(off)".
    for (const wxMenuItem* item : bar.GetMenu(0)->GetMenuItems())
        if (!item->IsSeparator())
            file += " [" + ToBytes(item->GetItemLabel()) + (item->IsEnabled() ? "" : " (off)") + "]";
    report.Line(file);
}

void DumpWindows(CReport& report, CMainFrame& main)
{
    report.Line("documents: " + numfmt::UInt(main.GetDocumentManager()->GetDocumentsVector().size()));
    std::size_t windows = 0;
    // Counts only MDI child frames that are not being deleted, so a window closed earlier in the
    // same tick is not counted although it is still a child.
    for (const wxWindow* w : main.GetClientWindow()->GetChildren())
        windows += dynamic_cast<const wxMDIChildFrame*>(w) && !w->IsBeingDeleted();
    report.Line("windows: " + numfmt::UInt(windows));
    for (const std::string& file : DrivenApp().Core().m_recentFiles)
        report.Line("recent: " + file);
    // The frame rectangle is written as x,y,width,height in screen pixels.
    const wxRect r = main.GetRect();
    report.Line("frame: " + numfmt::Int(r.x) + "," + numfmt::Int(r.y) + "," + numfmt::Int(r.width) + "," +
                numfmt::Int(r.height));
}

}  // namespace

void DumpState(CReport& report)
{
    CMainFrame* main = DrivenApp().MainFrame();
    report.Line("title: " + ToBytes(main->GetTitle()));
    report.Line("status: " + ToBytes(main->GetStatusBar()->GetStatusText(0)));
    DumpWindows(report, *main);
    wxFrame* active = ActiveFrame();
    // Runs the update-UI handlers now, so the enabled and checked states read below are current
    // and not those left from the last idle time.
    active->DoMenuUpdates();
    if (wxMenuBar* bar = active->GetMenuBar())
        DumpMenus(report, *bar);
    std::string tools = "toolbar:";
    wxToolBar* toolbar = main->GetToolBar();
    // A separator is shown as " |" and a tool as its label in brackets, in position order.
    for (std::size_t i = 0; i < toolbar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = toolbar->GetToolByPos(static_cast<int>(i));
        tools += tool->IsSeparator() ? std::string(" |") : " [" + ToBytes(tool->GetLabel()) + "]";
    }
    report.Line(tools);
    report.Line(std::string("bars: toolbar=") + (main->GetToolBar()->IsShown() ? "1" : "0") +
                " status=" + (main->GetStatusBar()->IsShown() ? "1" : "0"));
    const CStatusGauge::CRun gauge = main->Gauge().LatestRun();
    // A gauge line is written only when the latest run had steps; otherwise nothing is written for
    // the gauge.
    if (gauge.m_nSteps > 0)
        report.Line("gauge: " + numfmt::Int(gauge.m_nRepaints) + " repaints for " + numfmt::UInt(gauge.m_nSteps) +
                    " steps, ended at " + numfmt::Int(gauge.m_nShown));
    if (const std::string page = ShownHelpPage(); !page.empty())
        report.Line("help: " + page);
    // The plate line appears only when the current document is a convertible document that wraps a
    // C3D document.
    if (auto* doc = dynamic_cast<CWxConvertibleDoc*>(main->GetDocumentManager()->GetCurrentDocument()))
        if (const auto* c3d = dynamic_cast<const CC3dDoc*>(&doc->Convertible()))
            report.Line("plates: " + c3d->m_strPlateSel);
    // The tree is dumped only when the active child window has a tree with a valid root.
    if (wxTreeCtrl* tree = ActiveTree(); tree && tree->GetRootItem().IsOk())
        DumpTree(report, *tree, tree->GetRootItem(), 0);
}

std::string ShownHelpPage()
{
    wxHtmlHelpFrame* viewer = ShownHelpViewer();
    // Returns an empty string when no viewer is shown, or when the shown one has no help window.
    if (!viewer || !viewer->GetHelpWindow())
        return {};
    const std::string page = ToBytes(viewer->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage());
    // Keeps only the text after the last '/' or ':', so an opened page "file:/x/help/intro.htm"
    // gives "intro.htm".
    const auto slash = page.find_last_of("/:");
    return slash == std::string::npos ? page : page.substr(slash + 1);
}

bool CloseHelpViewers()
{
    bool closed = false;
    // Close(true) forces the close, and Hide makes sure ShownHelpViewer no longer finds this
    // viewer even if its destruction is deferred, so the loop ends.
    while (wxHtmlHelpFrame* viewer = ShownHelpViewer()) {
        viewer->Close(true);
        viewer->Hide();
        closed = true;
    }
    return closed;
}

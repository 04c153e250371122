/*
 * Drives the modal property sheet in front for the GUI tests, the way a person would work it.
 * SheetAction checks the sheet's name, splits each later word at '=' into a verb and an argument,
 * and runs them in turn while a modal sheet stays open. Row, cell and tick verbs first check the
 * row range and scroll the row into view, then click with wxUIActionSimulator at a screen point
 * worked out from the list's geometry. Buttons get a synthesised wxEVT_BUTTON, and "dump" and
 * "geometry" write lines to the CReport. SheetHolds answers the wait conditions by looking at the
 * same front sheet and its current page.
 */
#include "SheetActions.h"

#include "Report.h"
#include "ScriptActions.h"

#include "base/NumberFormat.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/propdlg.h>
#include <wx/renderer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>

// GTK 3's notebook and widget calls, which wx does not wrap (the driver's own: the
// program asks nothing of a notebook's tabs).
extern "C" {
// These are declared with void* in place of GTK's pointer types, so the file needs no GTK headers;
// HiddenTitles passes the book's native handle to them as the notebook.
void* gtk_notebook_get_nth_page(void* notebook, int page);
void* gtk_notebook_get_tab_label(void* notebook, void* child);
int gtk_widget_get_mapped(void* widget);
}

namespace {

// Every caller treats a null result as there being no sheet in front.
wxPropertySheetDialog* FrontSheet()
{
    return OpenModal<wxPropertySheetDialog>();
}

// A control of the current page by name.
wxWindow* OnPage(wxPropertySheetDialog& sheet, const std::string& name)
{
    // The search covers only the selected page, so a control on another page is found only after
    // that page is selected; with no page the result is null.
    wxWindow* page = sheet.GetBookCtrl()->GetCurrentPage();
    return page ? wxWindow::FindWindowByName(FromBytes(name), page) : nullptr;
}

wxListCtrl* PageList(wxPropertySheetDialog& sheet)
{
    // Null when the current page has no control named "list" or it is not a wxListCtrl; the list
    // verbs and reports then skip the list.
    return dynamic_cast<wxListCtrl*>(OnPage(sheet, "list"));
}


wxTextCtrl* OpenEditor(wxPropertySheetDialog& sheet)
{
    // A "celledit" control that exists but is hidden does not count as an open editor here.
    auto* edit = dynamic_cast<wxTextCtrl*>(OnPage(sheet, "celledit"));
    return edit && edit->IsShown() ? edit : nullptr;
}

// The screen point of a cell, x pixels into the cell (its middle for -1).
wxPoint CellPoint(wxListCtrl& list, long row, int col, int x)
{
    wxRect rect;
    // wxLIST_RECT_BOUNDS gives the whole row, so the widths of the earlier columns are added to
    // reach the left edge of col.
    list.GetItemRect(row, rect, wxLIST_RECT_BOUNDS);
    int left = rect.x;
    for (int c = 0; c < col; ++c)
        left += list.GetColumnWidth(c);
    const int into = x >= 0 ? x : list.GetColumnWidth(col) / 2;
    // Example: row rect x=0, y=40, height 20, column widths 100 and 150, col 1 and x=-1 give
    // left=100 and into=75, so client (175,50), which is then turned into screen coordinates.
    return list.ClientToScreen(wxPoint(left + into, rect.y + rect.height / 2));
}

void ReportSheet(CReport& report, wxPropertySheetDialog& sheet)
{
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    // Gives "sheet NAME: [TITLE]" followed by each page title, with "*" before the selected one,
    // e.g. "sheet opts: [Options] A *B C".
    std::string line = "sheet " + ToBytes(sheet.GetName()) + ": [" + ToBytes(sheet.GetTitle()) + "]";
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        line += std::string(static_cast<int>(i) == book->GetSelection() ? " *" : " ") + ToBytes(book->GetPageText(i));
    report.Line(line);
    wxListCtrl* list = PageList(sheet);
    std::string rows = "rows:";
    // With no list the line is just "rows:". Each row shows as "[first]" or "[first=second]", plus
    // " x" or " o" when the list has check boxes.
    for (long row = 0; list && row < list->GetItemCount(); ++row) {
        rows += " [" + ToBytes(list->GetItemText(row, 0));
        if (list->GetColumnCount() > 1)
            rows += "=" + ToBytes(list->GetItemText(row, 1));
        if (list->HasCheckBoxes())
            rows += list->IsItemChecked(row) ? " x" : " o";
        rows += "]";
    }
    report.Line(rows);
    if (wxTextCtrl* edit = OpenEditor(sheet))
        report.Line("editor: " + ToBytes(edit->GetValue()));
}

std::string RectText(const wxRect& r)
{
    // Gives "X,Y,W,H", e.g. "10,20,640,480".
    return numfmt::Int(r.x) + "," + numfmt::Int(r.y) + "," + numfmt::Int(r.width) + "," + numfmt::Int(r.height);
}

// The page titles a person cannot see without scrolling: in a list of titles, those
// outside it; in tabs, all of them once the tabs have less room than they ask for.
std::string HiddenTitles(wxBookCtrlBase& book)
{
    std::string hidden;
    // The kind of book decides how hiddenness is judged: listbooks by item rectangles, anything
    // else through the toolkit's notebook tabs.
    if (auto* listbook = dynamic_cast<wxListbook*>(&book)) {
        wxListView* titles = listbook->GetListView();
        const wxRect shown(wxPoint(0, 0), titles->GetClientSize());
        for (long i = 0; i < titles->GetItemCount(); ++i) {
            wxRect item;
            // A title counts as hidden when its rectangle cannot be had or is not wholly inside
            // the client area at the origin; a title cut off by only one pixel counts.
            if (!titles->GetItemRect(i, item) || !shown.Contains(item))
                hidden += " [" + ToBytes(titles->GetItemText(i)) + "]";
        }
    } else {
        // The toolkit's tabs: those it has scrolled out of the strip are not mapped.
        void* tabs = book.GetHandle();
        for (std::size_t i = 0; i < book.GetPageCount(); ++i) {
            void* tab = gtk_notebook_get_tab_label(tabs, gtk_notebook_get_nth_page(tabs, static_cast<int>(i)));
            // A page with no tab label also counts as hidden.
            if (!tab || !gtk_widget_get_mapped(tab))
                hidden += " [" + ToBytes(book.GetPageText(i)) + "]";
        }
    }
    return hidden;
}

// A cell's text the list cuts: wider than its column less the list's margins.
std::string CutCells(wxListCtrl& list)
{
    constexpr int kMargins = 8;
    std::string cut;
    for (long row = 0; row < list.GetItemCount(); ++row)
        for (int col = 0; col < list.GetColumnCount(); ++col) {
            const wxString text = list.GetItemText(row, col);
            // The width is measured in the list's font. Because 8 is taken off the column width, a
            // 100-pixel column cuts 93-pixel text but not 92-pixel text.
            if (list.GetTextExtent(text).x > list.GetColumnWidth(col) - kMargins)
                cut += " [" + ToBytes(text) + "]";
        }
    return cut;
}

// "geometry: sheet X,Y,W,H screen W,H", the titles hidden, and for each page the rows
// it shows without scrolling and the cells it cuts.
void ReportGeometry(CReport& report, wxPropertySheetDialog& sheet)
{
    // The screen size reported is the size of the display that holds the sheet, not of the whole
    // desktop.
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(&sheet)).GetGeometry();
    report.Line("geometry: sheet " + RectText(sheet.GetScreenRect()) + " screen " + numfmt::Int(screen.width) + "," +
                numfmt::Int(screen.height));
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    report.Line("geometry: hidden titles:" + HiddenTitles(*book));
    // The loop switches pages, so the selection is saved here and restored at the end to leave the
    // sheet as the script left it.
    const int selected = book->GetSelection();
    for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
        // Selecting each page is needed because PageList looks only at the current page.
        book->SetSelection(i);
        wxListCtrl* list = PageList(sheet);
        if (!list)
            continue;
        // Only the first two columns are summed; when together they are wider than the client
        // area, the page is reported as too narrow.
        const int columns = list->GetColumnWidth(0) + list->GetColumnWidth(1);
        // The rows shown are the fewer of those that fit and those that exist: 12 fitting and 5
        // items give "rows 5 of 5".
        report.Line("geometry: page " + ToBytes(book->GetPageText(i)) + ": rows " +
                    numfmt::Int(std::min(list->GetCountPerPage(), list->GetItemCount())) + " of " +
                    numfmt::Int(list->GetItemCount()) + (columns > list->GetClientSize().x ? ", too narrow" : "") +
                    ", cut:" + CutCells(*list));
    }
    book->SetSelection(static_cast<std::size_t>(selected));
}

void PressButton(CReport& report, wxWindow* button)
{
    // A missing control gives a report line instead of a call through null.
    if (!button) {
        report.Line("no button");
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The event goes through the button's own handler chain at once, with no mouse involved.
    button->GetEventHandler()->ProcessEvent(click);
}

void Mouse(const wxPoint& at, bool twice)
{
    // Clicks closer together than the double-click time would join the last ones.
    wxMilliSleep(600);
    wxUIActionSimulator mouse;
    mouse.MouseMove(at);
    if (twice)
        mouse.MouseDblClick();
    else
        mouse.MouseClick();
}

void SheetAction(CReport& report, wxPropertySheetDialog& sheet, const std::string& verb, const std::string& arg)
{
    wxListCtrl* list = PageList(sheet);
    const long row = numfmt::ParseInt(arg);
    // The range check applies only to row verbs on a page with a list. Without a list, these verbs
    // match no later branch and end as "unknown sheet action".
    if (list && (verb == "cell" || verb == "row" || verb == "tick" || verb == "activate") &&
        (row < 0 || row >= list->GetItemCount())) {
        report.Line("no row: " + arg);
        return;
    }
    if (list && (verb == "cell" || verb == "row" || verb == "tick")) {
        // The row is scrolled into view and repainted first, so that CellPoint measures where it
        // now stands on screen.
        list->EnsureVisible(row);
        list->Update();
    }
    wxUIActionSimulator keys;
    if (verb == "page") {
        sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(numfmt::ParseInt(arg)));
    } else if (verb == "activate" && list) {
        // The row is selected before the activation event is sent, and the event carries the row
        // in m_itemIndex.
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(event);
    } else if (verb == "cell" && list) {
        const auto comma = arg.find(',');
        // "cell=3,1" targets column 1; with no comma, column 0 is used.
        const int col = comma == std::string::npos ? 0 : numfmt::ParseInt(arg.substr(comma + 1));
        Mouse(CellPoint(*list, row, col, -1), true);
    } else if (verb == "row" && list) {
        Mouse(CellPoint(*list, row, 0, -1), false);
    } else if (verb == "tick" && list) {
        const int box = wxRendererNative::Get().GetCheckBoxSize(list).x;
        // The click lands 2 pixels plus half the box width into the row: a 16-pixel box gives 10
        // pixels from the row's left edge.
        Mouse(CellPoint(*list, row, 0, 2 + box / 2), false);
    } else if (verb == "type") {
        keys.Text(arg.c_str());
    } else if (verb == "key") {
        // Only "esc", "back" and "f1" are named; any other argument sends Return.
        keys.Char(arg == "esc" ? WXK_ESCAPE : arg == "back" ? WXK_BACK : arg == "f1" ? WXK_F1 : WXK_RETURN);
    } else if (verb == "press") {
        PressButton(report, OnPage(sheet, arg));
    } else if (verb == "ok" || verb == "cancel" || verb == "close") {
        // These buttons are looked up by standard id across the whole sheet, not only on the
        // current page.
        PressButton(report, sheet.FindWindow(verb == "ok" ? wxID_OK : verb == "cancel" ? wxID_CANCEL : wxID_CLOSE));
    } else if (verb == "closebox") {
        // Close raises the close event, as the title bar's close box does, instead of pressing a
        // button.
        sheet.Close();
    } else if (verb == "dump") {
        ReportSheet(report, sheet);
    } else if (verb == "geometry") {
        ReportGeometry(report, sheet);
    } else {
        report.Line("unknown sheet action: " + verb);
    }
}

}  // namespace

void SheetAction(CReport& report, const std::vector<std::string>& words)
{
    wxPropertySheetDialog* sheet = FrontSheet();
    // words[0] is the command itself; words[1] must equal the front sheet's name.
    if (!sheet || words.size() < 2 || ToBytes(sheet->GetName()) != words[1]) {
        report.Line("no sheet: " + (words.size() > 1 ? words[1] : std::string()));
        return;
    }
    // The loop stops once no modal sheet is in front, so words after an action that closes the
    // sheet are skipped.
    for (std::size_t i = 2; i < words.size() && FrontSheet(); ++i) {
        const auto eq = words[i].find('=');
        // Only the first '=' splits: "type=a=b" types "a=b". A word without '=' gets an empty
        // argument.
        SheetAction(report, *sheet, words[i].substr(0, eq), eq == std::string::npos ? "" : words[i].substr(eq + 1));
    }
}

bool SheetHolds(const std::vector<std::string>& condition)
{
    // An empty condition becomes "" and falls through to the no-sheet test at the end.
    const std::string what = condition.empty() ? "" : condition[0];
    const std::string arg = condition.size() > 1 ? condition[1] : "";
    wxPropertySheetDialog* sheet = FrontSheet();
    if (what == "editor") {
        const wxTextCtrl* edit = sheet ? OpenEditor(*sheet) : nullptr;
        // Without TEXT any open editor satisfies the condition; with TEXT the value must match
        // exactly.
        return edit && (condition.size() < 2 || ToBytes(edit->GetValue()) == arg);
    }
    if (what == "no-editor")
        return !sheet || !OnPage(*sheet, "celledit");
    if (what == "sheet")
        return sheet && ToBytes(sheet->GetName()) == arg;
    if (what == "checked") {
        wxListCtrl* list = sheet ? PageList(*sheet) : nullptr;
        const long row = numfmt::ParseInt(arg);
        // The third word must be present; "1" expects the row to be checked, and any other word
        // expects it unchecked.
        return list && row >= 0 && row < list->GetItemCount() && condition.size() > 2 &&
               list->IsItemChecked(row) == (condition[2] == "1");
    }
    // Any condition not named above is also answered as "no-sheet".
    return !sheet;  // "no-sheet"
}

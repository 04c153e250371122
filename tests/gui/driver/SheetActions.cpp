#include "SheetActions.h"

#include "Report.h"
#include "ScriptActions.h"

#include "base/NumberFormat.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/propdlg.h>
#include <wx/renderer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

wxPropertySheetDialog* FrontSheet()
{
    return OpenModal<wxPropertySheetDialog>();
}

// A control of the current page by name.
wxWindow* OnPage(wxPropertySheetDialog& sheet, const std::string& name)
{
    wxWindow* page = sheet.GetBookCtrl()->GetCurrentPage();
    return page ? wxWindow::FindWindowByName(FromBytes(name), page) : nullptr;
}

wxListCtrl* PageList(wxPropertySheetDialog& sheet)
{
    return dynamic_cast<wxListCtrl*>(OnPage(sheet, "list"));
}


wxTextCtrl* OpenEditor(wxPropertySheetDialog& sheet)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(OnPage(sheet, "celledit"));
    return edit && edit->IsShown() ? edit : nullptr;
}

// The screen point of a cell, x pixels into the cell (its middle for -1).
wxPoint CellPoint(wxListCtrl& list, long row, int col, int x)
{
    wxRect rect;
    list.GetItemRect(row, rect, wxLIST_RECT_BOUNDS);
    int left = rect.x;
    for (int c = 0; c < col; ++c)
        left += list.GetColumnWidth(c);
    const int into = x >= 0 ? x : list.GetColumnWidth(col) / 2;
    return list.ClientToScreen(wxPoint(left + into, rect.y + rect.height / 2));
}

void ReportSheet(CReport& report, wxPropertySheetDialog& sheet)
{
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    std::string line = "sheet " + ToBytes(sheet.GetName()) + ": [" + ToBytes(sheet.GetTitle()) + "]";
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        line += std::string(static_cast<int>(i) == book->GetSelection() ? " *" : " ") + ToBytes(book->GetPageText(i));
    report.Line(line);
    wxListCtrl* list = PageList(sheet);
    std::string rows = "rows:";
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

void PressButton(CReport& report, wxWindow* button)
{
    if (!button) {
        report.Line("no button");
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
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
    if (list && (verb == "cell" || verb == "row" || verb == "tick" || verb == "activate") &&
        (row < 0 || row >= list->GetItemCount())) {
        report.Line("no row: " + arg);
        return;
    }
    if (list && (verb == "cell" || verb == "row" || verb == "tick")) {
        list->EnsureVisible(row);
        list->Update();
    }
    wxUIActionSimulator keys;
    if (verb == "page") {
        sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(numfmt::ParseInt(arg)));
    } else if (verb == "activate" && list) {
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(event);
    } else if (verb == "cell" && list) {
        const auto comma = arg.find(',');
        const int col = comma == std::string::npos ? 0 : numfmt::ParseInt(arg.substr(comma + 1));
        Mouse(CellPoint(*list, row, col, -1), true);
    } else if (verb == "row" && list) {
        Mouse(CellPoint(*list, row, 0, -1), false);
    } else if (verb == "tick" && list) {
        const int box = wxRendererNative::Get().GetCheckBoxSize(list).x;
        Mouse(CellPoint(*list, row, 0, 2 + box / 2), false);
    } else if (verb == "type") {
        keys.Text(arg.c_str());
    } else if (verb == "key") {
        keys.Char(arg == "esc" ? WXK_ESCAPE : arg == "back" ? WXK_BACK : arg == "f1" ? WXK_F1 : WXK_RETURN);
    } else if (verb == "press") {
        PressButton(report, OnPage(sheet, arg));
    } else if (verb == "ok" || verb == "cancel" || verb == "close") {
        PressButton(report, sheet.FindWindow(verb == "ok" ? wxID_OK : verb == "cancel" ? wxID_CANCEL : wxID_CLOSE));
    } else if (verb == "closebox") {
        sheet.Close();
    } else if (verb == "dump") {
        ReportSheet(report, sheet);
    } else {
        report.Line("unknown sheet action: " + verb);
    }
}

}  // namespace

void SheetAction(CReport& report, const std::vector<std::string>& words)
{
    wxPropertySheetDialog* sheet = FrontSheet();
    if (!sheet || words.size() < 2 || ToBytes(sheet->GetName()) != words[1]) {
        report.Line("no sheet: " + (words.size() > 1 ? words[1] : std::string()));
        return;
    }
    for (std::size_t i = 2; i < words.size() && FrontSheet(); ++i) {
        const auto eq = words[i].find('=');
        SheetAction(report, *sheet, words[i].substr(0, eq), eq == std::string::npos ? "" : words[i].substr(eq + 1));
    }
}

bool SheetHolds(const std::vector<std::string>& condition)
{
    const std::string what = condition.empty() ? "" : condition[0];
    const std::string arg = condition.size() > 1 ? condition[1] : "";
    wxPropertySheetDialog* sheet = FrontSheet();
    if (what == "editor") {
        const wxTextCtrl* edit = sheet ? OpenEditor(*sheet) : nullptr;
        return edit && (condition.size() < 2 || ToBytes(edit->GetValue()) == arg);
    }
    if (what == "no-editor")
        return !sheet || !OnPage(*sheet, "celledit");
    if (what == "sheet")
        return sheet && ToBytes(sheet->GetName()) == arg;
    if (what == "checked") {
        wxListCtrl* list = sheet ? PageList(*sheet) : nullptr;
        const long row = numfmt::ParseInt(arg);
        return list && row >= 0 && row < list->GetItemCount() && condition.size() > 2 &&
               list->IsItemChecked(row) == (condition[2] == "1");
    }
    return !sheet;  // "no-sheet"
}

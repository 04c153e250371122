/*
 * Adds in-place cell editing to a report list control. The constructor finds the child window that
 * draws the rows and binds its double-click and scroll events. Geometry describes column widths
 * and visible row rectangles in that window's coordinates; both hit testing and editor placement
 * work from it. A double-click on the focused row opens a CCellEdit over the cell. When the editor
 * ends, it reports to OnEditorEnded, which stores the result and delivers it later, after the
 * event, through DeliverEnd to the owner's handler. EndCellEdit forces that delivery at once.
 */
#include "shell/gui/CellListCtrl.h"

#include "shell/gui/WxText.h"

#include <algorithm>

namespace {

// GTK's list is the generic one: its rows are drawn, and clicked, in a child window.
wxWindow* FindRowsWindow(wxListCtrl& list)
{
    // Falls back to the list itself when no child is its rows window.
    for (wxWindow* child : list.GetChildren())
        if (static_cast<void*>(child) == static_cast<void*>(list.m_mainWin))
            return child;
    return &list;
}

long TextAlignment(wxListColumnFormat format)
{
    switch (format) {
    case wxLIST_FORMAT_RIGHT: return wxTE_RIGHT;
    case wxLIST_FORMAT_CENTRE: return wxTE_CENTRE;
    default: return wxTE_LEFT;
    }
}

}  // namespace

CCellListCtrl::CCellListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style, const wxString& name)
    : wxListCtrl(parent, id, wxDefaultPosition, size, style | wxLC_REPORT, wxDefaultValidator, name)
{
    m_pRows = FindRowsWindow(*this);
    m_pRows->Bind(wxEVT_LEFT_DCLICK, &CCellListCtrl::OnRowsDoubleClick, this);
    for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                            wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                            wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        m_pRows->Bind(type, &CCellListCtrl::OnRowsScroll, this);
    m_pRows->Bind(wxEVT_MOUSEWHEEL, &CCellListCtrl::OnRowsScroll, this);
}

CListGeometry CCellListCtrl::Geometry() const
{
    CListGeometry g;
    for (int c = 0; c < GetColumnCount(); ++c)
        g.m_columnWidths.push_back(GetColumnWidth(c));
    const long count = GetItemCount();
    // Visible rows run from the top item to one past a page, to include a partly shown row. For
    // example, 10 items, top 3 and 5 per page give rows 3 to 8; an empty list gives top 0, last -1
    // and no rectangles.
    const long top = count > 0 ? std::max(GetTopItem(), 0L) : 0;
    const long last = std::min(count - 1, top + GetCountPerPage());
    // Item rectangles are the list's; the rows window lies below the header.
    const wxPoint origin = m_pRows == this ? wxPoint() : m_pRows->GetPosition();
    g.m_nTopRow = static_cast<int>(top);
    for (long row = top; row <= last; ++row) {
        wxRect r;
        GetItemRect(row, r, wxLIST_RECT_BOUNDS);
        r.Offset(-origin);
        g.m_rowRects.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
    }
    g.m_nClientWidth = m_pRows->GetClientSize().x;
    return g;
}

int CCellListCtrl::CellFromPoint(const wxPoint& point, int* pCol)
{
    return ::CellFromPoint(Geometry(), point.x, point.y, pCol);
}

void CCellListCtrl::OnRowsDoubleClick(wxMouseEvent& event)
{
    // The list selects and activates first; the editor opens after that.
    event.Skip();
    const wxPoint point = event.GetPosition();
    CallAfter([this, point] { OpenEditorAt(point); });
}

void CCellListCtrl::OpenEditorAt(const wxPoint& point)
{
    int col = 0;
    const int row = CellFromPoint(point, &col);
    if (row < 0)
        return;
    // The first double-click on a row that lacks focus only selects and focuses it; only a
    // double-click on the focused row goes on to editing.
    if (!(GetItemState(row, wxLIST_STATE_FOCUSED) & wxLIST_STATE_FOCUSED)) {
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        return;
    }
    // Column 0 is edited only when allowed separately from the other columns.
    if (!m_bEditEnabled || (col == 0 && !m_bFirstColEditable))
        return;
    const uint8_t kind = static_cast<std::size_t>(col) < m_arrEditorKind.size() ? m_arrEditorKind[static_cast<std::size_t>(col)] : 0;
    if (kind == 0)
        BeginCellEdit(row, col);
}

CCellEdit* CCellListCtrl::BeginCellEdit(int row, int col)
{
    // Ends and reports any open edit first, so at most one editor exists at a time.
    EndCellEdit();
    if (row < 0 || row >= GetItemCount() || !EnsureVisible(row))
        return nullptr;
    CEditorPlace place;
    if (!PlaceCellEditor(Geometry(), row, col, place))
        return nullptr;
    if (place.m_nScrollBy != 0) {
        ScrollList(place.m_nScrollBy, 0);
        // The list scrolls in whole steps: place the editor where the cell is now.
        if (!PlaceCellEditor(Geometry(), row, col, place))
            return nullptr;
    }
    wxListItem column;
    column.SetMask(wxLIST_MASK_FORMAT);
    GetColumn(col, column);
    const CCellRect& r = place.m_rect;
    const wxRect rect(r.m_nLeft, r.m_nTop, r.m_nRight - r.m_nLeft, r.m_nBottom - r.m_nTop);
    m_pEdit = new CCellEdit(*this, row, col, rect, GetItemText(row, col), TextAlignment(column.GetAlign()));
    return m_pEdit;
}

void CCellListCtrl::EndCellEdit()
{
    // End reports through OnEditorEnded, which queues a deferred DeliverEnd. Delivering here at
    // once reports before the caller acts; the queued call later finds nothing pending and
    // returns.
    if (m_pEdit)
        m_pEdit->End(false);
    DeliverEnd();
}

void CCellListCtrl::OnEditorEnded(const CCellEditEnd& end)
{
    m_pendingEnd = end;
    if (m_pEdit)
        m_pEdit->Hide();
    // Hides the editor now but destroys it and reports only after the current event, so the editor
    // is not destroyed inside its own key or focus handler.
    CallAfter(&CCellListCtrl::DeliverEnd);
}

void CCellListCtrl::DeliverEnd()
{
    if (m_pEdit) {
        m_pEdit->Destroy();
        m_pEdit = nullptr;
    }
    if (!m_pendingEnd)
        return;
    // The end is taken out before the handler runs, so a handler that opens or ends another edit
    // cannot have this one reported twice.
    const CCellEditEnd end = *m_pendingEnd;
    m_pendingEnd.reset();
    if (m_endEdit)
        m_endEdit(end);
}

void CCellListCtrl::OnRowsScroll(wxEvent& event)
{
    if (m_pEdit)
        SetFocus();  // the editor loses the focus and commits
    event.Skip();
}

int CCellListCtrl::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(static_cast<int>(row));
    return static_cast<int>(rows.size());
}

// The editor is a child of the rows window, so the rectangle from Geometry, given in that window's
// coordinates, places it over the cell.
CCellEdit::CCellEdit(CCellListCtrl& list, int row, int col, const wxRect& rect, const wxString& text, long align)
    : wxTextCtrl(list.RowsWindow(), kId, text, rect.GetPosition(), rect.GetSize(), align, wxDefaultValidator,
                 "celledit"),
      m_list(list), m_nRow(row), m_nCol(col)
{
    SetFont(list.GetFont());
    Bind(wxEVT_CHAR_HOOK, &CCellEdit::OnCharHook, this);
    Bind(wxEVT_KILL_FOCUS, &CCellEdit::OnKillFocus, this);
    Bind(wxEVT_TEXT, &CCellEdit::OnText, this);
    SetFocus();
    // GTK places the caret when the focus arrives: select the text after that.
    CallAfter([this] { SelectAll(); });
}

void CCellEdit::End(bool cancelled)
{
    // A later call is ignored. Return or Esc ends the edit and then moves the focus away, which
    // fires the kill-focus End as well.
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_list.OnEditorEnded({m_nRow, m_nCol, ToBytes(GetValue()), cancelled});
}

void CCellEdit::OnCharHook(wxKeyEvent& event)
{
    // Kept here, so the sheet around neither closes nor presses its default button.
    if (event.GetKeyCode() == WXK_ESCAPE || event.GetKeyCode() == WXK_RETURN ||
        event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        End(event.GetKeyCode() == WXK_ESCAPE);
        // Returns the focus to the list once the edit has ended.
        m_list.SetFocus();
        return;
    }
    event.Skip();
}

void CCellEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    End(false);
}

void CCellEdit::OnText(wxCommandEvent&)
{
    // Text wider than the box widens it, up to the list's right edge.
    const int needed = GetTextExtent(GetValue()).x + 5;
    const wxRect r = GetRect();
    if (needed <= r.width)
        return;
    // Grows the box rightward but not past the rows window's client width, and never shrinks it.
    // For example, x 300, width 100, text 120 and client 500 give needed 125, right 425 and width
    // 125.
    const int right = std::min(r.x + needed, m_list.RowsWindow()->GetClientSize().x);
    SetSize(r.x, r.y, std::max(right - r.x, r.width), r.height);
}

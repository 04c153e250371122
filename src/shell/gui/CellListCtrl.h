#pragma once
#include "shell/CellList.h"

#include <wx/listctrl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CCellEdit;

// A report list whose cells are edited in place: a double-click on a cell of the focused
// row lays an edit box over it. The list never changes a cell itself; the end of an
// edit goes once to the owner's handler, after the event that ended it.
class CCellListCtrl : public wxListCtrl {
public:
    CCellListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style, const wxString& name);

    using EndEditHandler = std::function<void(const CCellEditEnd&)>;
    void SetEndEditHandler(EndEditHandler handler) { m_endEdit = std::move(handler); }

    // Editor of each column: 0 (or a column past the end) the edit box, anything else none.
    std::vector<uint8_t> m_arrEditorKind;
    void SetFirstColumnEditable(bool editable) { m_bFirstColEditable = editable; }
    void SetEditable(bool editable) { m_bEditEnabled = editable; }

    // Row under a point of the list's client area, or -1; *pCol gets the column.
    int CellFromPoint(const wxPoint& point, int* pCol);
    // Opens the edit box over a cell; null when the cell cannot be shown or is too narrow.
    CCellEdit* BeginCellEdit(int row, int col);
    // Ends an open edit with its typed text and reports it now: before scrolling, a
    // button's action, a page switch or the sheet closing.
    void EndCellEdit();
    // Indices of the selected rows, ascending; returns their count.
    int GetSelectedRows(std::vector<int>& rows) const;

    // Called by the edit box when it ends.
    void OnEditorEnded(const CCellEditEnd& end);
    // The window that draws the rows and takes their mouse input.
    wxWindow* RowsWindow() const { return m_pRows; }

private:
    CListGeometry Geometry() const;
    void OnRowsDoubleClick(wxMouseEvent& event);
    void OpenEditorAt(const wxPoint& point);
    void OnRowsScroll(wxEvent& event);
    void DeliverEnd();

    wxWindow* m_pRows = nullptr;
    bool m_bFirstColEditable = false;
    bool m_bEditEnabled = false;
    CCellEdit* m_pEdit = nullptr;
    std::optional<CCellEditEnd> m_pendingEnd;
    EndEditHandler m_endEdit;
};

// The edit box over one cell. Esc cancels and Return commits, both kept from the
// dialog around it; losing the focus commits.
class CCellEdit : public wxTextCtrl {
public:
    enum { kId = 1027 };

    CCellEdit(CCellListCtrl& list, int row, int col, const wxRect& rect, const wxString& text, long align);

    // Reports the edit to the list once; later calls do nothing.
    void End(bool cancelled);

private:
    void OnCharHook(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnText(wxCommandEvent& event);

    CCellListCtrl& m_list;
    int m_nRow;
    int m_nCol;
    bool m_bEnded = false;
};

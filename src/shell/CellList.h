#pragma once
#include <string>
#include <vector>

// What the editable list control decides without widgets: the cell under a point and
// where an editor goes over a cell.

struct CCellRect {
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;   // exclusive
    int m_nBottom = 0;  // exclusive
};

// The list as the hit test and the editor see it, in client coordinates: the column
// widths, the rectangles of the visible rows (scrolled: a row's left edge is minus the
// horizontal scroll position) and the client width.
struct CListGeometry {
    std::vector<int> m_columnWidths;
    int m_nTopRow = 0;                 // index of the first rectangle's row
    std::vector<CCellRect> m_rowRects; // visible rows from m_nTopRow on
    int m_nClientWidth = 0;
};

// The row under the point, or -1; *pCol (when given) gets the column. A point on a
// column boundary belongs to the left column; right of the last column is no cell.
int CellFromPoint(const CListGeometry& list, int x, int y, int* pCol);

// Where the editor of a cell goes: the horizontal scroll the list makes first (0 for
// none) and the editor's rectangle, which never leaves the client.
struct CEditorPlace {
    int m_nScrollBy = 0;
    CCellRect m_rect;
};
// False (no editor) for a row that is not visible, a missing column or a column
// narrower than 5 pixels.
bool PlaceCellEditor(const CListGeometry& list, int row, int col, CEditorPlace& place);

// The end of a cell edit as the editor reports it, once.
struct CCellEditEnd {
    int m_nRow = -1;
    int m_nCol = 0;
    std::string m_strText;
    bool m_bCancelled = false;  // Esc: the text is not to be taken
};

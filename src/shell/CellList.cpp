/*
 * Works out list geometry without widgets. It hit-tests a point to a visible row and column, and
 * it places an in-place editor over a cell, scrolling first when the cell starts outside the
 * client.
 */
#include "shell/CellList.h"

#include <algorithm>

int CellFromPoint(const CListGeometry& list, int x, int y, int* pCol)
{
    if (pCol)
        *pCol = 0;
    for (std::size_t i = 0; i < list.m_rowRects.size(); ++i) {
        const CCellRect& r = list.m_rowRects[i];
        // Rows are matched by their vertical span only, and a point left of a row's left edge is
        // skipped.
        if (y < r.m_nTop || y >= r.m_nBottom || x < r.m_nLeft)
            continue;
        int left = r.m_nLeft;
        for (std::size_t col = 0; col < list.m_columnWidths.size(); ++col) {
            const int right = left + list.m_columnWidths[col];
            if (x >= left && x <= right) {
                if (pCol)
                    *pCol = static_cast<int>(col);
                return list.m_nTopRow + static_cast<int>(i);
            }
            left = right;
        }
        // The point is within this row's span but right of every column, so there is no cell and
        // no later row is tried.
        return -1;
    }
    return -1;
}

bool PlaceCellEditor(const CListGeometry& list, int row, int col, CEditorPlace& place)
{
    const int visible = row - list.m_nTopRow;
    if (visible < 0 || visible >= static_cast<int>(list.m_rowRects.size()))
        return false;
    if (col < 0 || col >= static_cast<int>(list.m_columnWidths.size()))
        return false;
    const int width = list.m_columnWidths[static_cast<std::size_t>(col)];
    if (width < 5)
        return false;
    int offset = 0;
    for (int c = 0; c < col; ++c)
        offset += list.m_columnWidths[static_cast<std::size_t>(c)];
    const CCellRect& r = list.m_rowRects[static_cast<std::size_t>(visible)];
    int rowLeft = r.m_nLeft;
    const int x = rowLeft + offset;
    place.m_nScrollBy = 0;
    // For example, with client width 300 and the cell at x 350, the list scrolls by 350, the cell
    // starts at 0 and the editor starts at 4.
    if (x < 0 || x > list.m_nClientWidth) {
        // The cell then starts at the client's left edge.
        place.m_nScrollBy = x;
        rowLeft -= x;
    }
    place.m_rect.m_nLeft = rowLeft + offset + 4;
    // The editor is inset 4 on the left and ends 1 short of the cell's right edge (left + 4 +
    // width - 3), clipped to the client.
    place.m_rect.m_nRight = std::min(place.m_rect.m_nLeft + width - 3, list.m_nClientWidth);
    place.m_rect.m_nTop = r.m_nTop;
    place.m_rect.m_nBottom = r.m_nBottom;
    return true;
}

/*
 * Checks the geometry helpers of a cell list. CellFromPoint maps a client point to a row and
 * column, and PlaceCellEditor decides where an edit box goes and how far to scroll. The List
 * helper builds rows 3 to 6, each 20 pixels high, with columns 100, 200 and 3 wide; scrolling
 * shifts each row rectangle left. Both functions work only from this CListGeometry, so the tests
 * pass values built here.
 */
#include "shell/CellList.h"

#include <gtest/gtest.h>

namespace {

// Columns 100 and 200 wide, rows 20 high from row 3 on, scrolled left by scroll pixels.
CListGeometry List(int scroll = 0, int clientWidth = 250)
{
    CListGeometry list;
    // The 3-pixel column lets a test cover a column too narrow to edit.
    list.m_columnWidths = {100, 200, 3};
    // The first row rectangle is row 3, so row numbers are m_nTopRow plus the rectangle's index.
    list.m_nTopRow = 3;
    for (int i = 0; i < 4; ++i)
        list.m_rowRects.push_back({-scroll, 20 * i, 303 - scroll, 20 * (i + 1)});
    list.m_nClientWidth = clientWidth;
    return list;
}

TEST(CellList, CellFromPoint)
{
    struct Case {
        int scroll;
        int x;
        int y;
        int row;
        int col;
    };
    // A column's right edge belongs to it: x 100 is column 0 and x 101 is column 1. Points past
    // 303 or below the last row give row -1 and column 0. With scroll 50, x 50 is the absolute x
    // 100, still column 0.
    const Case cases[] = {
        {0, 0, 0, 3, 0},     {0, 99, 5, 3, 0},   {0, 100, 5, 3, 0},   {0, 101, 5, 3, 1},
        {0, 300, 25, 4, 1},  {0, 301, 25, 4, 2}, {0, 303, 79, 6, 2},  {0, 304, 5, -1, 0},
        {0, 50, 80, -1, 0},  {0, -1, 5, -1, 0},  {50, 50, 45, 5, 0},  {50, 51, 45, 5, 1},
    };
    for (const Case& c : cases) {
        int col = -9;
        EXPECT_EQ(CellFromPoint(List(c.scroll), c.x, c.y, &col), c.row) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    }
    // The column pointer may be null, and the row is still returned.
    EXPECT_EQ(CellFromPoint(List(), 150, 30, nullptr), 4);
}

TEST(CellList, EditorPlace)
{
    struct Case {
        int scroll;
        int clientWidth;
        int row;
        int col;
        bool opens;
        int scrollBy;
        CCellRect rect;
    };
    // The editor's left edge is the column start plus 4 and its right edge the column end plus 1,
    // e.g. column 1 gives 104..301, clipped to the client width. When the column is off screen,
    // m_nScrollBy gives the scroll needed, and the rectangle is placed as after that scroll. Rows
    // outside 3..6, a missing column, or a column narrower than 5 pixels open no editor.
    const Case cases[] = {
        {0, 250, 3, 0, true, 0, {4, 0, 101, 20}},
        {0, 250, 4, 1, true, 0, {104, 20, 250, 40}},    // clipped at the client's edge
        {0, 500, 4, 1, true, 0, {104, 20, 301, 40}},
        {150, 250, 3, 0, true, -150, {4, 0, 101, 20}},  // off the left edge: scrolled in
        {0, 90, 6, 1, true, 100, {4, 60, 90, 80}},      // off the right edge
        {0, 250, 3, 2, false, 0, {}},                   // narrower than 5 pixels
        {0, 250, 3, 3, false, 0, {}},
        {0, 250, 2, 0, false, 0, {}},
        {0, 250, 7, 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        CEditorPlace place;
        ASSERT_EQ(PlaceCellEditor(List(c.scroll, c.clientWidth), c.row, c.col, place), c.opens) << c.row << c.col;
        if (!c.opens)
            continue;
        EXPECT_EQ(place.m_nScrollBy, c.scrollBy) << c.row << "," << c.col;
        EXPECT_EQ(place.m_rect.m_nLeft, c.rect.m_nLeft) << c.row << "," << c.col;
        EXPECT_EQ(place.m_rect.m_nRight, c.rect.m_nRight) << c.row << "," << c.col;
        EXPECT_EQ(place.m_rect.m_nTop, c.rect.m_nTop);
        EXPECT_EQ(place.m_rect.m_nBottom, c.rect.m_nBottom);
        // The editor never reaches past the client area, even when the column is wider.
        EXPECT_LE(place.m_rect.m_nRight, c.clientWidth);
    }
}

}  // namespace

// The grid's geometry and counts: the cell area left by the scroll bars,
// column widths, rows per page, the rows a column shows, and what each
// shape counts as its cells.

#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "ui/draw/DrawHelpers.h"

namespace qm::test {
namespace {

using GridLayoutTest = GridTest;

// The cell area is 230 wide once the vertical bar is taken off, and 188 high because four columns
// in three visible bring in the horizontal bar; 230 split three ways, remainder dropped, gives 76,
// as in the 3-of-3 case of the next test.
TEST_F(GridLayoutTest, FourColumnsIn240By200) {
  CellGrid grid(240, 200);
  grid.AddColumns(4);
  grid.SetSize(240, 200);
  EXPECT_EQ(grid.GetRowHeight(), 15);
  EXPECT_EQ(grid.GetWidth(), 230);
  EXPECT_EQ(grid.GetHeight(), 188);
  EXPECT_EQ(grid.GetColumnWidth(), 76);
  EXPECT_EQ(grid.GetRowsPerPage(), 11);
  grid.SetPosition(5, 38);
  // The rect spans the full 240 by 200 from the new position, bars included, not just the cell
  // area.
  EXPECT_TRUE(RectEquals(grid.GetRect(), Rect{5, 38, 245, 238}));
}

TEST_F(GridLayoutTest, FewerColumnsThanVisibleShareTheWidth) {
  struct Case {
    int32_t columns, visible;
    bool verticalBar, horizontalBar;
    int32_t width, height, columnWidth;
  };
  // Width loses 10 only where the vertical bar is shown (230 against 240), and height loses 12
  // only where there are more columns than visible and the horizontal bar is enabled: 5 of 3 gives
  // 188, but 200 with the bar disabled. Fewer columns than visible split the width among
  // themselves, so 2 columns get 230 / 2 = 115 and 1 column gets all 240, while 9 of 8 get 240 / 8
  // = 30.
  for (const Case& c : {Case{2, 3, true, true, 230, 200, 115}, Case{3, 3, true, true, 230, 200, 76},
                        Case{5, 3, true, true, 230, 188, 76}, Case{5, 3, true, false, 230, 200, 76},
                        Case{1, 8, false, true, 240, 200, 240}, Case{9, 8, false, true, 240, 188, 30}}) {
    SCOPED_TRACE(testing::Message() << c.columns << " of " << c.visible);
    CellGrid grid;
    grid.verticalBarShown = c.verticalBar;
    grid.horizontalBarEnabled = c.horizontalBar;
    grid.SetVisibleColumns(c.visible);
    grid.SetSize(240, 200);
    grid.AddColumns(c.columns);
    grid.FitColumns();
    EXPECT_EQ(grid.GetWidth(), c.width);
    EXPECT_EQ(grid.GetHeight(), c.height);
    EXPECT_EQ(grid.GetColumnWidth(), c.columnWidth);
  }
}

// Zero and negative counts are both raised to one visible column.
TEST_F(GridLayoutTest, VisibleColumnsAreAtLeastOne) {
  CellGrid grid(240, 200);
  for (int32_t n : {0, -3}) {
    grid.SetVisibleColumns(n);
    EXPECT_EQ(grid.GetVisibleColumns(), 1);
  }
  grid.SetSize(240, 200);
  // One visible column takes the whole 230-wide cell area.
  EXPECT_EQ(grid.GetColumnWidth(), 230);
}

TEST_F(GridLayoutTest, CellCountsByShape) {
  CellGrid list(240, 200);
  list.AddColumns(2);
  EXPECT_EQ(list.columns[0].size(), 1u);  // the entry cell
  // The entry cell alone counts as no value.
  EXPECT_EQ(list.GetCellCount(0), 0);
  list.AppendCell(1);
  list.columns[1][0].caption = u"5";
  EXPECT_EQ(list.GetCellCount(1), 1);
  // Typed into the entry cell before the draw that grows the column: that
  // value counts already.
  list.columns[1][1].caption = u"6";
  EXPECT_EQ(list.GetCellCount(1), 2);
  // Columns outside 0..1 count 0.
  for (int32_t column : {-1, 2, 1000}) EXPECT_EQ(list.GetCellCount(column), 0) << column;
  EXPECT_EQ(list.GetColumnCount(), 2);

  CellGrid matrix(240, 200);
  // Set before AddColumns, so the columns are made without entry cells and count only the rows
  // AddRows gives them.
  matrix.entryCellMode = false;
  matrix.AddColumns(3);
  EXPECT_EQ(matrix.GetCellCount(0), 0);
  matrix.AddRows(2);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(matrix.GetCellCount(c), 2);

  CellGrid table(240, 200);
  table.fixedShape = true;
  table.AddColumns(2);
  EXPECT_EQ(table.columns[1].size(), 12u);  // rows per page of the 200-high area
  EXPECT_EQ(table.GetCellCount(1), 12);

  // A column emptied by its owner counts 0, never less.
  list.columns[0].clear();
  EXPECT_EQ(list.GetCellCount(0), 0);
}

TEST_F(GridLayoutTest, VisibleRowRange) {
  CellGrid grid;
  FillMatrix(grid, 1, 30);
  grid.AppendCell(0);  // ragged on purpose: 31 cells
  struct Case {
    int32_t position, first, end;
    bool endsInView;
  };
  grid.Draw();
  // The view is 12 rows from the bar's position, cut at 31 cells; the flag is true at 20, where 20
  // + 12 passes 31, but false at 19, where 19 + 12 is exactly 31.
  for (const Case& c : {Case{0, 0, 12, false}, Case{19, 19, 31, false}, Case{20, 20, 31, true}}) {
    // A range of 40 is set first so positions 19 and 20 lie within the bar's range.
    grid.verticalBar.SetCount(40);
    grid.verticalBar.SetPosition(c.position);
    int32_t first = -1, end = -1;
    EXPECT_EQ(grid.GetVisibleRowRange(0, first, end), c.endsInView) << c.position;
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(end, c.end);
  }
  int32_t first = -1, end = -1;
  // A column that does not exist gives false and an empty range.
  EXPECT_FALSE(grid.GetVisibleRowRange(5, first, end));
  EXPECT_LE(end, first);
}

TEST_F(GridLayoutTest, MakingCellsNeverTakesTheFocus) {
  CellGrid grid(240, 200);
  grid.AddColumns(2);
  grid.AddRows(3);
  grid.AppendCell(0);
  EXPECT_EQ(gFocusedTextBox, nullptr);

  TextBox outside;  // takes the focus: none was focused
  ASSERT_EQ(gFocusedTextBox, &outside);
  grid.AddColumns(1);
  grid.AddRows(40);
  // Adding columns, adding rows and copying leave the focus on the outside box.
  CellGrid copy(grid);
  EXPECT_EQ(gFocusedTextBox, &outside);
}

TEST_F(GridLayoutTest, FocusedCellKeepsTheFocusThroughReallocation) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2"}});
  SetFocusedTextBox(grid.GetCell(0, 1));
  // With capacity cut to the size, the AddRows below must reallocate the column, so cell (0, 1)
  // moves and the focus has to follow it to its new address.
  grid.columns[0].shrink_to_fit();
  grid.AddRows(100);
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 1));
  EXPECT_EQ(gFocusedTextBox->caption, u"2");
}

TEST_F(GridLayoutTest, CopyHoldsTheDataCellsThenOneEntryCell) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2"}, {}, {u"x"}});
  grid.caption = u"L";
  grid.headers[0] = u"first";
  grid.columns[2].back().caption = u"typed";  // not grown yet: a data cell
  // The empty list column copies as just an entry cell, and the typed entry cell of column 2
  // becomes a data cell followed by a fresh entry cell.
  const CellGrid copy(grid);
  ASSERT_EQ(copy.GetColumnCount(), 3);
  EXPECT_EQ(Texts(copy, 0), (std::vector<std::u16string>{u"1", u"2", u""}));
  EXPECT_EQ(Texts(copy, 1), (std::vector<std::u16string>{u""}));
  EXPECT_EQ(Texts(copy, 2), (std::vector<std::u16string>{u"x", u"typed", u""}));
  // The copy takes its source's total 240 by 200 size, not the cell area.
  EXPECT_EQ(copy.GetTotalWidth(), 240);
  EXPECT_EQ(copy.GetTotalHeight(), 200);
  // Title and headers are the owner's to give.
  EXPECT_EQ(copy.caption, u"");
  EXPECT_EQ(copy.headers[0], u"");

  CellGrid matrix;
  FillMatrix(matrix, 2, 3);
  const CellGrid matrixCopy(matrix);
  // The matrix shape carries over, so no entry cells are added.
  EXPECT_FALSE(matrixCopy.entryCellMode);
  EXPECT_EQ(Texts(matrixCopy, 1), (std::vector<std::u16string>{u"1,0", u"1,1", u"1,2"}));
}

}  // namespace
}  // namespace qm::test

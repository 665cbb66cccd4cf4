// The moves of the current cell: along rows and columns, wrapping at the
// ends, clamping into shorter columns, scrolling that keeps the focused
// cell in view, and nothing at all without a current cell.

#include <gtest/gtest.h>

#include <utility>

#include "GridTestSupport.h"

namespace qm::test {
namespace {

class GridMovesTest : public GridTest {
protected:
  // Where the focus is, as (column, row) of the grid; (-1, -1) elsewhere.
  static std::pair<int32_t, int32_t> Focused(const CellGrid& grid) {
    for (int32_t c = 0; c < grid.GetColumnCount(); ++c)
      for (int32_t r = 0; r < static_cast<int32_t>(grid.columns[c].size()); ++r)
        if (grid.GetCell(c, r) == gFocusedTextBox) return {c, r};
    return {-1, -1};
  }
  using Cell = std::pair<int32_t, int32_t>;
};

TEST_F(GridMovesTest, AlongRowsAndColumnsWithWrapping) {
  CellGrid grid;
  FillMatrix(grid, 3, 3);
  Focus(grid, 0, 0);
  struct Step {
    void (CellGrid::*move)();
    Cell after;
  };
  const Step steps[] = {
      {&CellGrid::MoveRight, {1, 0}}, {&CellGrid::MoveRight, {2, 0}},
      {&CellGrid::MoveRight, {0, 1}},  // from the last column: the next row of the first
      {&CellGrid::MoveDown, {0, 2}},  {&CellGrid::MoveDown, {0, 2}},   // nothing below the last row
      {&CellGrid::MoveLeft, {2, 2}},  // from the first column: the last column
      {&CellGrid::MoveRight, {0, 0}},  // from the last cell: the first cell
      {&CellGrid::MoveUp, {0, 0}},    {&CellGrid::MoveDown, {0, 1}},   {&CellGrid::MoveUp, {0, 0}},
  };
  int i = 0;
  for (const Step& s : steps) {
    (grid.*s.move)();
    grid.Draw();
    EXPECT_EQ(Focused(grid), s.after) << "step " << i;
    EXPECT_EQ(Cell(grid.GetCurrentColumn(), grid.GetCurrentRow()), s.after) << "step " << i;
    ++i;
  }
}

TEST_F(GridMovesTest, KeysAreTheFourMoves) {
  CellGrid grid;
  FillMatrix(grid, 3, 3);
  Focus(grid, 1, 1);
  const std::pair<uint32_t, Cell> keys[] = {{kGridKeys.up, {1, 0}},    {kGridKeys.down, {1, 1}},
                                            {kGridKeys.right, {2, 1}}, {kGridKeys.left, {1, 1}},
                                            {kGridKeys.start, {1, 1}}, {0x41, {1, 1}}};
  for (const auto& [key, after] : keys) {
    grid.OnKey(key, kGridKeys);
    grid.Draw();
    EXPECT_EQ(Focused(grid), after) << key;
  }
}

TEST_F(GridMovesTest, ColumnsScrollIntoViewAndBack) {
  CellGrid grid;
  FillMatrix(grid, 5, 2);  // three of five columns visible
  Focus(grid, 2, 0);
  grid.MoveRight();
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(3, 0));
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);
  grid.MoveRight();
  grid.Draw();
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 2);
  grid.MoveRight();  // wraps to the next row of the first column
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(0, 1));
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 0);
  grid.MoveLeft();  // to the last column, scrolled to the end
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(4, 1));
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 2);
  EXPECT_EQ(grid.GetCurrentColumn(), 4);
  grid.MoveLeft();
  grid.MoveLeft();
  grid.MoveLeft();
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(1, 1));
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);
}

TEST_F(GridMovesTest, RowsClampIntoShorterColumns) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2", u"3", u"4"}, {u"5"}, {u"6", u"7", u"8"}});
  Focus(grid, 0, 3);
  grid.MoveRight();
  EXPECT_EQ(Focused(grid), Cell(1, 1));  // its entry cell is its last cell
  grid.Draw();
  grid.MoveLeft();
  EXPECT_EQ(Focused(grid), Cell(0, 1));
  // From the last column onto a row the first column lacks: the focus
  // stays where it is, in view.
  grid.Draw();
  grid.MoveRight();
  grid.MoveRight();
  grid.Draw();
  ASSERT_EQ(Focused(grid), Cell(2, 1));
  grid.MoveDown();
  grid.Draw();
  ASSERT_EQ(Focused(grid), Cell(2, 2));
  grid.columns[0].resize(3);
  grid.MoveRight();
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(2, 2));
  EXPECT_EQ(grid.GetCurrentColumn(), 2);
}

TEST_F(GridMovesTest, NothingWithoutACurrentCell) {
  CellGrid grid;
  FillMatrix(grid, 3, 3);
  TextBox outside;
  SetFocusedTextBox(&outside);
  grid.Draw();
  ASSERT_EQ(grid.GetCurrentColumn(), -1);
  for (void (CellGrid::*move)() : {&CellGrid::MoveUp, &CellGrid::MoveDown, &CellGrid::MoveRight, &CellGrid::MoveLeft})
    (grid.*move)();
  EXPECT_EQ(gFocusedTextBox, &outside);
  // A grid never drawn has no current cell either.
  CellGrid fresh;
  FillMatrix(fresh, 2, 2);
  fresh.MoveRight();
  fresh.MoveLeft();
  EXPECT_EQ(gFocusedTextBox, &outside);
}

TEST_F(GridMovesTest, MoveDownScrollsByItsThresholdAndMoveUpKeepsTheCellInView) {
  CellGrid grid;
  FillMatrix(grid, 1, 30);  // 12 rows a page
  Focus(grid, 0, 0);
  // A drawn cell's top lies below the grid's top (the bottom less the
  // vertical bar's length, which is the grid's height): each step down
  // scrolls one.
  for (int32_t r = 1; r <= 3; ++r) {
    grid.MoveDown();
    grid.Draw();
    EXPECT_EQ(Focused(grid), Cell(0, r));
    EXPECT_EQ(grid.verticalBar.GetPosition(), r);
  }
  // Above the view, MoveUp steps the bar so the cell stays current.
  for (int32_t r = 2; r >= 0; --r) {
    grid.MoveUp();
    grid.Draw();
    EXPECT_EQ(Focused(grid), Cell(0, r));
    EXPECT_EQ(grid.verticalBar.GetPosition(), r);
    EXPECT_EQ(grid.GetCurrentColumn(), 0);
  }
  // The bar refuses a step past its end: the last page shows the last rows.
  Focus(grid, 0, 0);
  for (int32_t r = 1; r < 30; ++r) {
    grid.MoveDown();
    grid.Draw();
  }
  EXPECT_EQ(Focused(grid), Cell(0, 29));
  EXPECT_EQ(grid.verticalBar.GetPosition(), 30 - 12);
  EXPECT_EQ(grid.GetCurrentRow(), 29);
}

TEST_F(GridMovesTest, ShortColumnDoesNotScroll) {
  CellGrid grid;
  FillMatrix(grid, 2, 4);
  Focus(grid, 0, 0);
  grid.MoveDown();
  grid.MoveDown();
  grid.Draw();
  EXPECT_EQ(Focused(grid), Cell(0, 2));
  EXPECT_EQ(grid.verticalBar.GetPosition(), 0);
}

}  // namespace
}  // namespace qm::test

// The Edit menu's commands on the current cell, as a table: a list set and
// a matrix, each command before and after, the disabled insert values, the
// entry cell, the last column, and a grid without a current cell.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GridTestSupport.h"

namespace qm::test {
namespace {

enum class Start { List, Matrix };

struct EditCase {
  const char* what;
  Start start;
  int32_t column, row;  // the current cell
  void (CellGrid::*command)();
  int32_t* insertGlobal;  // null for the deletes
  int32_t insertValue;
  // Each column's texts joined by '|' afterwards.
  std::vector<std::u16string> columns;
  int32_t focusColumn, focusRow;
};

class GridEditTest : public GridTest, public ::testing::WithParamInterface<EditCase> {
protected:
  // A list set of {a b c} {d} {} and a 3 x 3 matrix of "column,row".
  void Build(CellGrid& grid, Start start) {
    if (start == Start::List) {
      FillListSet(grid, {{u"a", u"b", u"c"}, {u"d"}, {}});
    } else {
      FillMatrix(grid, 3, 3);
    }
  }
  static std::vector<std::u16string> Joined(const CellGrid& grid) {
    std::vector<std::u16string> out;
    for (int32_t c = 0; c < grid.GetColumnCount(); ++c) {
      std::u16string joined;
      for (size_t r = 0; r < grid.columns[c].size(); ++r) joined += (r ? u"|" : u"") + grid.columns[c][r].caption;
      out.push_back(joined);
    }
    return out;
  }
};

// This is a table, not a test per case: the rows read as the behaviour.
const EditCase kEditCases[] = {
    {"insert cell after", Start::List, 0, 1, &CellGrid::InsertCell, &gInsertCellAfter, 1,
     {u"a|b||c|", u"d|", u""}, 0, 2},
    {"insert cell before", Start::List, 0, 1, &CellGrid::InsertCell, &gInsertCellAfter, 0,
     {u"a||b|c|", u"d|", u""}, 0, 1},
    {"insert cell disabled by 2", Start::List, 0, 1, &CellGrid::InsertCell, &gInsertCellAfter, 2,
     {u"a|b|c|", u"d|", u""}, 0, 1},
    {"insert cell disabled by -1", Start::List, 0, 1, &CellGrid::InsertCell, &gInsertCellAfter, -1,
     {u"a|b|c|", u"d|", u""}, 0, 1},
    {"no cell inserts in a matrix", Start::Matrix, 0, 1, &CellGrid::InsertCell, &gInsertCellAfter, 1,
     {u"0,0|0,1|0,2", u"1,0|1,1|1,2", u"2,0|2,1|2,2"}, 0, 1},
    {"delete cell", Start::List, 0, 1, &CellGrid::DeleteCell, nullptr, 0, {u"a|c|", u"d|", u""}, 0, 1},
    {"delete the only data cell", Start::List, 1, 0, &CellGrid::DeleteCell, nullptr, 0, {u"a|b|c|", u"", u""}, 1,
     0},
    {"a column of one cell keeps it", Start::List, 2, 0, &CellGrid::DeleteCell, nullptr, 0,
     {u"a|b|c|", u"d|", u""}, 2, 0},
    {"the entry cell is not deleted", Start::List, 0, 3, &CellGrid::DeleteCell, nullptr, 0,
     {u"a|b|c|", u"d|", u""}, 0, 3},
    {"insert row after, not into an entry cell", Start::List, 1, 0, &CellGrid::InsertRow, &gInsertRowAfter, 1,
     {u"a||b|c|", u"d||", u""}, 1, 1},
    {"insert row on an entry cell: only where data has the row", Start::List, 1, 1, &CellGrid::InsertRow,
     &gInsertRowAfter, 1, {u"a|b||c|", u"d|", u""}, 1, 1},
    {"insert row before, only where the row exists", Start::List, 0, 2, &CellGrid::InsertRow, &gInsertRowAfter, 0,
     {u"a|b||c|", u"d|", u""}, 0, 2},
    {"insert row after in a matrix", Start::Matrix, 1, 1, &CellGrid::InsertRow, &gInsertRowAfter, 1,
     {u"0,0|0,1||0,2", u"1,0|1,1||1,2", u"2,0|2,1||2,2"}, 1, 2},
    {"insert row disabled by 2", Start::Matrix, 1, 1, &CellGrid::InsertRow, &gInsertRowAfter, 2,
     {u"0,0|0,1|0,2", u"1,0|1,1|1,2", u"2,0|2,1|2,2"}, 1, 1},
    {"delete row spares single values", Start::List, 0, 1, &CellGrid::DeleteRow, nullptr, 0,
     {u"a|c|", u"d|", u""}, 0, 1},
    {"delete the last data row", Start::List, 0, 2, &CellGrid::DeleteRow, nullptr, 0, {u"a|b|", u"d|", u""}, 0, 1},
    {"delete row from a column of only its entry cell", Start::List, 2, 0, &CellGrid::DeleteRow, nullptr, 0,
     {u"b|c|", u"d|", u""}, 2, 0},
    {"delete the last matrix row", Start::Matrix, 0, 2, &CellGrid::DeleteRow, nullptr, 0,
     {u"0,0|0,1", u"1,0|1,1", u"2,0|2,1"}, 0, 1},
    {"insert list column after", Start::List, 1, 1, &CellGrid::InsertColumn, &gInsertColumnAfter, 1,
     {u"a|b|c|", u"d|", u"", u""}, 2, 0},
    {"insert matrix column before", Start::Matrix, 1, 1, &CellGrid::InsertColumn, &gInsertColumnAfter, 0,
     {u"0,0|0,1|0,2", u"||", u"1,0|1,1|1,2", u"2,0|2,1|2,2"}, 1, 1},
    {"insert column disabled by -1", Start::Matrix, 1, 1, &CellGrid::InsertColumn, &gInsertColumnAfter, -1,
     {u"0,0|0,1|0,2", u"1,0|1,1|1,2", u"2,0|2,1|2,2"}, 1, 1},
    {"delete the last column", Start::List, 2, 0, &CellGrid::DeleteColumn, nullptr, 0, {u"a|b|c|", u"d|"}, 1, 0},
    {"delete a column, row clamped", Start::List, 0, 2, &CellGrid::DeleteColumn, nullptr, 0, {u"d|", u""}, 0, 1},
};

TEST_P(GridEditTest, CommandOnTheCurrentCell) {
  const EditCase& c = GetParam();
  CellGrid grid;
  Build(grid, c.start);
  if (c.insertGlobal != nullptr) *c.insertGlobal = c.insertValue;
  Focus(grid, c.column, c.row);
  ASSERT_EQ(grid.GetCurrentColumn(), c.column);
  ASSERT_EQ(grid.GetCurrentRow(), c.row);
  (grid.*c.command)();
  EXPECT_EQ(Joined(grid), c.columns);
  EXPECT_EQ(grid.headers.size(), grid.columns.size());
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(c.focusColumn, c.focusRow));
  EXPECT_EQ(grid.GetCurrentColumn(), c.focusColumn);
  EXPECT_EQ(grid.GetCurrentRow(), c.focusRow);
  // The next draw finds the focused cell in view.
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentColumn(), c.focusColumn);
}

INSTANTIATE_TEST_SUITE_P(Table, GridEditTest, ::testing::ValuesIn(kEditCases));

using GridEditEdges = GridTest;

// Lists of 4, 2 and 3 values: a row inserted after row 2 of the first goes
// into the two lists that have a row 2, not into the second list's entry
// cell, which would read as a 0 the user never entered.
TEST_F(GridEditEdges, InsertRowLeavesListsWithoutThatRowAlone) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2", u"3", u"4"}, {u"10", u"20"}, {u"5", u"6", u"7"}});
  gInsertRowAfter = 1;
  Focus(grid, 0, 2);
  grid.InsertRow();
  EXPECT_EQ(grid.GetCellCount(0), 5);
  EXPECT_EQ(grid.GetCellCount(1), 2);
  EXPECT_EQ(grid.GetCellCount(2), 4);
  EXPECT_EQ(Texts(grid, 1), (std::vector<std::u16string>{u"10", u"20", u""}));
  EXPECT_EQ(Texts(grid, 2), (std::vector<std::u16string>{u"5", u"6", u"7", u"", u""}));
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 3));
}

TEST_F(GridEditEdges, NothingWithoutACurrentCell) {
  CellGrid grid;
  FillListSet(grid, {{u"a", u"b"}, {u"c"}});
  gInsertCellAfter = gInsertRowAfter = gInsertColumnAfter = 1;
  TextBox outside;
  SetFocusedTextBox(&outside);
  grid.Draw();
  ASSERT_EQ(grid.GetCurrentColumn(), -1);
  for (void (CellGrid::*command)() : {&CellGrid::InsertCell, &CellGrid::DeleteCell, &CellGrid::InsertRow,
                                      &CellGrid::DeleteRow, &CellGrid::InsertColumn, &CellGrid::DeleteColumn})
    (grid.*command)();
  EXPECT_EQ(Texts(grid, 0), (std::vector<std::u16string>{u"a", u"b", u""}));
  EXPECT_EQ(grid.GetColumnCount(), 2);
  EXPECT_EQ(gFocusedTextBox, &outside);
}

TEST_F(GridEditEdges, OnlyColumnIsNotDeleted) {
  CellGrid grid;
  FillListSet(grid, {{u"a"}});
  Focus(grid, 0, 0);
  grid.DeleteColumn();
  EXPECT_EQ(grid.GetColumnCount(), 1);
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 0));
}

TEST_F(GridEditEdges, InsertedColumnOutsideTheViewIsScrolledTo) {
  CellGrid grid;
  FillListSet(grid, {{u"1"}, {u"2"}, {u"3"}, {u"4"}});
  gInsertColumnAfter = 1;
  Focus(grid, 2, 0);
  grid.InsertColumn();
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentColumn(), 3);
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(3, 0));
}

// Shrinking a bar's range sends it back to its start; the focused cell
// must stay in view all the same.
TEST_F(GridEditEdges, DeletingAtTheEndOfAScrolledGridKeepsTheCellInView) {
  CellGrid grid;
  FillMatrix(grid, 5, 30);
  Focus(grid, 0, 0);
  grid.MoveLeft();  // from the first column to the last
  grid.Draw();
  ASSERT_EQ(grid.GetCurrentColumn(), 4);
  ASSERT_EQ(grid.GetFirstVisibleColumn(), 2);
  grid.DeleteColumn();
  grid.Draw();
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentColumn(), 3);
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);

  for (int r = 0; r < 29; ++r) grid.MoveDown();
  grid.Draw();
  ASSERT_EQ(grid.GetCurrentRow(), 29);
  const int32_t bottom = grid.verticalBar.GetPosition();
  ASSERT_GT(bottom, 0);
  grid.DeleteRow();
  grid.Draw();
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentRow(), 28);
  EXPECT_EQ(grid.verticalBar.GetPosition(), bottom - 1);
}

}  // namespace
}  // namespace qm::test

// What a draw shows and does: headers by number and by name as the columns
// scroll, the entry cell's mark, row and column rules, the columns growing
// as the user types into an entry cell, the grid drawn last, and the pen on
// the scroll bars and the cells.

#include <gtest/gtest.h>

#include <vector>

#include "GridTestSupport.h"
#include "ui/textbox/TextBox.h"

namespace qm::test {
namespace {

class GridDrawTest : public GridTest {
protected:
  // Whether the header band of the grid shows text in visible column k
  // exactly as the font draws it there.
  bool HeaderShows(const CellGrid& grid, int32_t k, std::u16string_view text) {
    const int32_t columnX = grid.x + grid.GetColumnWidth() * k;
    const int32_t left = columnX + grid.GetColumnWidth() / 2 - renderer->GetTextWidth(text) / 2 - 2;
    const int32_t top = grid.y + 2;
    KitSurface expected(&target.context);
    const int32_t lines = renderer->GetLineHeight();
    if (KitFailed(expected.CreateSurface(kWidth, lines))) return false;
    expected.FillArea(nullptr, 0x282828);
    renderer->SetTarget(&expected);
    renderer->DrawMarkup(text, left, 0);
    renderer->SetTarget(&target.surface);
    // The band's bottom border is on the text's last row.
    for (int32_t j = 0; j < lines - 1; ++j)
      for (int32_t i = std::max(left, 0); i < left + renderer->GetTextWidth(text); ++i)
        if (target.At(i, top + j) != expected.PixelData()[j * kWidth + i]) return false;
    return true;
  }
  bool RowHas(int32_t y, int32_t x0, int32_t x1, uint32_t color) const {
    for (int32_t x = x0; x <= x1; ++x)
      if (target.At(x, y) != ReduceColor(color)) return false;
    return true;
  }
};

TEST_F(GridDrawTest, NumberedHeadersFollowTheHorizontalScroll) {
  CellGrid grid;
  FillListSet(grid, {{}, {}, {}, {}, {}});
  grid.Draw();
  for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(HeaderShows(grid, k, std::u16string(1, u'1' + k))) << k;
  grid.horizontalBar.SetPosition(2);
  ClearTarget();
  grid.Draw();
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 2);
  EXPECT_EQ(grid.GetEndVisibleColumn(), 5);
  for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(HeaderShows(grid, k, std::u16string(1, u'3' + k))) << k;
  EXPECT_FALSE(HeaderShows(grid, 0, u"1"));
}

TEST_F(GridDrawTest, NamedHeaders) {
  CellGrid grid;
  FillListSet(grid, {{}, {}});
  grid.namedHeaders = true;
  grid.headers = {u"x", u"[yellow]y[/]"};
  grid.Draw();
  EXPECT_TRUE(HeaderShows(grid, 0, u"x"));
  EXPECT_TRUE(HeaderShows(grid, 1, u"[yellow]y[/]"));
}

TEST_F(GridDrawTest, TypingIntoTheEntryCellGrowsTheColumn) {
  CellGrid grid;
  FillListSet(grid, {{u"5"}});
  Focus(grid, 0, 1);
  FocusedInsertChar(u'7');
  EXPECT_EQ(grid.GetCellCount(0), 2);
  grid.Draw();
  ASSERT_EQ(grid.columns[0].size(), 3u);
  EXPECT_EQ(Texts(grid, 0), (std::vector<std::u16string>{u"5", u"7", u""}));
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 1));
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  FocusedInsertChar(u'8');
  grid.Draw();
  EXPECT_EQ(Texts(grid, 0), (std::vector<std::u16string>{u"5", u"78", u""}));
}

TEST_F(GridDrawTest, GrowthPastTheViewScrollsOneRow) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11"}});
  ASSERT_EQ(grid.GetRowsPerPage(), 12);  // one column: no horizontal bar
  Focus(grid, 0, 11);                      // the entry cell, the page's last row
  ASSERT_EQ(grid.GetCurrentRow(), 11);
  FocusedInsertChar(u'1');
  grid.Draw();
  EXPECT_EQ(grid.columns[0].size(), 13u);
  EXPECT_EQ(grid.verticalBar.GetPosition(), 1);
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(0, 11));
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentRow(), 11);
  EXPECT_EQ(grid.GetCurrentColumn(), 0);
}

TEST_F(GridDrawTest, EntryCellMarkAndRules) {
  CellGrid list;
  FillListSet(list, {{u"1"}, {u"2", u"3"}});
  TextBox outside;
  SetFocusedTextBox(&outside);
  list.Draw();
  // The unfocused entry cells are marked; a list set has no row rules.
  for (int32_t c = 0; c < 2; ++c) {
    const TextBox& entry = list.columns[c].back();
    EXPECT_TRUE(RowHas(entry.y + 1, entry.x + 1, entry.x + entry.width - 4, 0xC8C8C8)) << c;
    EXPECT_FALSE(RowHas(entry.y + entry.height - 2, entry.x + 1, entry.x + 1, 0xC8C8C8)) << c;
  }
  const TextBox& data = list.columns[0][0];
  EXPECT_FALSE(RowHas(data.y + data.height - 2, 40, 40, 0x7D7D7D));
  // Column rules: at each column's left and at the right of the cell area.
  for (int32_t line : {0, list.GetColumnWidth()}) EXPECT_EQ(target.At(line, 100), ReduceColor(0xC8C8C8)) << line;
  EXPECT_EQ(target.At(list.GetWidth() - 1, 100), ReduceColor(0xC8C8C8));

  // A focused entry cell is not marked.
  SetFocusedTextBox(&list.columns[1].back());
  ClearTarget();
  list.Draw();
  const TextBox& focused = list.columns[1].back();
  EXPECT_FALSE(RowHas(focused.y + 1, focused.x + 20, focused.x + 30, 0xC8C8C8));

  // A matrix rules its drawn rows across the columns (the column rules
  // cross them).
  CellGrid matrix;
  FillMatrix(matrix, 2, 3);
  ClearTarget();
  matrix.Draw();
  const int32_t w = matrix.GetColumnWidth();
  for (int32_t r = 0; r < 3; ++r) {
    const TextBox& cell = matrix.columns[0][r];
    EXPECT_TRUE(RowHas(cell.y + cell.height - 2, 1, w - 1, 0x7D7D7D)) << r;
    EXPECT_TRUE(RowHas(cell.y + cell.height - 2, w + 1, 2 * w - 2, 0x7D7D7D)) << r;
  }
  EXPECT_FALSE(RowHas(matrix.columns[0][2].y + 15 + 13, 1, 1, 0x7D7D7D));
}

TEST_F(GridDrawTest, CellsTakeTheirPlacesOnlyInView) {
  CellGrid grid;
  FillMatrix(grid, 4, 30);
  grid.verticalBar.SetCount(30);
  grid.Draw();
  grid.verticalBar.SetPosition(5);
  grid.Draw();
  const int32_t rows = grid.GetRowsPerPage();
  for (int32_t c = 0; c < 3; ++c) {
    const TextBox& top = grid.columns[c][5];
    EXPECT_EQ(top.x, c * grid.GetColumnWidth() + 1);
    EXPECT_EQ(top.y, 38 + grid.GetRowHeight() + 2);
    EXPECT_FALSE(top.visible);  // no box image in a grid
    EXPECT_EQ(grid.columns[c][5 + rows - 1].y, 38 + rows * grid.GetRowHeight() + 2);
  }
  // The hidden fourth column was never laid out.
  EXPECT_EQ(grid.columns[3][5].y, 0);
}

TEST_F(GridDrawTest, CurrentGridIsTheOneDrawnLastAndNeverDangles) {
  std::vector<CellGrid> grids(1);
  FillListSet(grids[0], {{u"1"}});
  grids[0].Draw();
  EXPECT_EQ(gCurrentCellGrid, &grids[0]);
  // Growing the vector moves the grid: the pointer follows it.
  for (int i = 0; i < 9; ++i) grids.emplace_back();
  EXPECT_EQ(gCurrentCellGrid, &grids[0]);
  grids[3].Reset(240, 200);
  grids[3].AddColumns(1);
  grids[3].Draw();
  EXPECT_EQ(gCurrentCellGrid, &grids[3]);
  grids.erase(grids.begin());  // the drawn grid moves down one place
  EXPECT_EQ(gCurrentCellGrid, &grids[2]);
  grids.erase(grids.begin() + 2);
  EXPECT_EQ(gCurrentCellGrid, nullptr);
  {
    CellGrid local;
    FillListSet(local, {{}});
    local.Draw();
    EXPECT_EQ(gCurrentCellGrid, &local);
  }
  EXPECT_EQ(gCurrentCellGrid, nullptr);
}

TEST_F(GridDrawTest, NothingWhileModalOrEmpty) {
  CellGrid grid;
  FillListSet(grid, {{u"1"}});
  gModalActive = true;
  grid.Draw();
  EXPECT_EQ(gCurrentCellGrid, nullptr);
  EXPECT_EQ(target.At(1, 40), 0);
  gModalActive = false;
  CellGrid empty(240, 200);
  empty.Draw();
  EXPECT_EQ(gCurrentCellGrid, nullptr);
}

TEST_F(GridDrawTest, PenFocusesADrawnCell) {
  CellGrid grid;
  FillListSet(grid, {{u"1", u"2"}, {u"3"}});
  TextBox outside;
  SetFocusedTextBox(&outside);
  grid.Draw();
  const TextBox& cell = grid.columns[1][0];
  EXPECT_TRUE(grid.OnPenDown(Point{cell.x + 3, cell.y + 3}));
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(1, 0));
  grid.Draw();
  EXPECT_EQ(grid.GetCurrentColumn(), 1);
  EXPECT_TRUE(grid.FocusMoved());
  grid.Draw();
  EXPECT_FALSE(grid.FocusMoved());
  // The header band and the empty area below the cells take nothing.
  EXPECT_FALSE(grid.OnPenDown(Point{20, 42}));
  EXPECT_FALSE(grid.OnPenDown(Point{20, 200}));
  EXPECT_EQ(gFocusedTextBox, grid.GetCell(1, 0));
}

TEST_F(GridDrawTest, ScrollBarsTakeTapsOnlyWhereAllowed) {
  CellGrid grid;
  FillMatrix(grid, 5, 40);
  grid.Draw();
  const Point onVertical{grid.GetWidth() + 5, grid.y + grid.GetHeight() - 10};
  const Point onHorizontal{200, grid.y + grid.GetHeight() + 6};
  ASSERT_GT(grid.verticalBar.GetCount(), 1);
  ASSERT_GT(grid.horizontalBar.GetCount(), 1);

  gInputRestricted = true;
  gAllowedInputRect = Rect{0, 0, 20, 20};
  EXPECT_FALSE(grid.OnPenDown(onVertical));
  EXPECT_FALSE(grid.OnPenDown(onHorizontal));
  EXPECT_EQ(grid.verticalBar.GetPosition(), 0);
  EXPECT_EQ(grid.horizontalBar.GetPosition(), 0);
  gInputRestricted = false;
  gModalActive = true;
  EXPECT_FALSE(grid.OnPenDown(onVertical));
  gModalActive = false;

  gInputRestricted = true;
  gAllowedInputRect = grid.GetRect();
  EXPECT_TRUE(grid.OnPenDown(onVertical));
  EXPECT_TRUE(grid.OnPenDown(onHorizontal));
  EXPECT_EQ(grid.verticalBar.GetPosition(), 1);
  EXPECT_EQ(grid.horizontalBar.GetPosition(), 1);
  grid.OnPenUp(onHorizontal);
}

TEST_F(GridDrawTest, FixedShapeCellsAreReadOnlyPages) {
  CellGrid table(240, 200);
  table.SetPosition(0, 38);
  table.fixedShape = true;
  table.namedHeaders = true;
  table.AddColumns(2);
  table.headers = {u"x", u"y"};
  table.columns[0][0].caption = u"0";
  table.Draw();
  EXPECT_TRUE(table.columns[1][3].readOnly);
  EXPECT_EQ(table.columns[0][11].y, 38 + 12 * 15 + 2);
  SetFocusedTextBox(table.GetCell(0, 0));
  FocusedInsertChar(u'9');
  EXPECT_EQ(table.columns[0][0].caption, u"0");
  EXPECT_TRUE(HeaderShows(table, 1, u"y"));
  // Rows are ruled in the fixed shape.
  const TextBox& cell = table.columns[0][2];
  EXPECT_TRUE(RowHas(cell.y + cell.height - 2, 1, table.GetColumnWidth() - 1, 0x7D7D7D));
}

}  // namespace
}  // namespace qm::test

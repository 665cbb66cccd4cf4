// The tool bar: where its cells go, how its radio groups latch, which cell
// a tap goes to, and that a copy stands on its own.
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "ui/bars/ToolBar.h"

namespace qm {
namespace {

using namespace test;

class ToolBarTest : public BarTest {
protected:
  // Cells 0-5 at (10, 30): group 0 is cells 1-3 with 2 latched, cell 5 the
  // close cell.
  ToolBar MakeBar() {
    ToolBar bar;
    for (int32_t j = 0; j < 6; ++j) bar.AddCell(j);
    bar.SetCloseCell(5);
    bar.AddGroup(1, 3, 2);
    bar.SetPosition(10, 30);
    return bar;
  }
  static Point CellCentre(const ToolBar& bar, int32_t j) {
    const Rect r = bar.GetCellRect(j);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  static std::vector<bool> Latched(const ToolBar& bar) {
    std::vector<bool> out;
    for (const IconButton& cell : bar.cells) out.push_back(!cell.raised);
    return out;
  }
};

TEST_F(ToolBarTest, CellsArePlacedAfterBuildingAndMovingBeforeAnyDraw) {
  ToolBar bar = MakeBar();
  EXPECT_EQ(Text(bar.GetRect()), "10 30 130 48");
  for (int32_t j = 0; j < 6; ++j)
    EXPECT_EQ(Text(bar.cells[static_cast<size_t>(j)].GetRect()), Text(bar.GetCellRect(j))) << j;
  EXPECT_EQ(Text(bar.GetCellRect(4)), "90 30 110 48");
  EXPECT_EQ(Text(bar.closeButton.GetRect()), "110 30 130 48");
  EXPECT_EQ(bar.GetLength(), 18);

  bar.gap = 2;
  bar.SetPosition(0, 100);
  EXPECT_EQ(Text(bar.cells[3].GetRect()), "66 100 86 118");

  bar.vertical = true;
  bar.gap = 0;
  bar.LayOutCells();
  EXPECT_EQ(Text(bar.GetRect()), "0 100 20 208");
  EXPECT_EQ(Text(bar.cells[2].GetRect()), "0 136 20 154");
  EXPECT_EQ(bar.GetLength(), 108);
  EXPECT_EQ(Text(bar.GetCellRect(6)), "0 0 0 0");
  EXPECT_EQ(bar.GetCell(6), nullptr);
  EXPECT_EQ(bar.GetCell(-1), nullptr);
}

TEST_F(ToolBarTest, GroupsLatchOnlyCellsTheyHoldAndIgnoreUnknownIndices) {
  ToolBar bar;
  for (int32_t j = 0; j < 8; ++j) bar.AddCell();
  EXPECT_EQ(bar.AddGroup(1, 3, 2), 0);
  // A group with none latched, one whose selection lies outside it, one
  // that reaches past the cells.
  EXPECT_EQ(bar.AddGroup(4, 5, -1), 1);
  bar.AddGroup(6, 6, 0);
  bar.AddGroup(7, 40, 7);
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, true, false, false, false, false, true}));

  bar.SelectInGroup(1, 5);
  bar.SelectInGroup(0, 9);  // outside the group: the group is left with none
  bar.SelectInGroup(-1, 1);
  bar.SelectInGroup(4, 1);
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, false, false, false, true, false, true}));

  bar.SelectPressed(4);
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, false, false, true, false, false, true}));
  // A cell in no group latches nothing.
  bar.SelectPressed(0);
  bar.SelectPressed(99);
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, false, false, true, false, false, true}));

  bar.SetInactive(-3, 1);
  bar.SetInactive(7, 99);
  bar.SetInactive(5, 4);
  std::vector<bool> inactive;
  for (const IconButton& cell : bar.cells) inactive.push_back(cell.inactive);
  EXPECT_EQ(inactive, (std::vector<bool>{true, true, false, false, false, false, false, true}));
}

TEST_F(ToolBarTest, ATapLatchesItsCellButTheLatchedOneRefusesIt) {
  ToolBar bar = MakeBar();
  EXPECT_FALSE(bar.OnPenDown(CellCentre(bar, 2)));
  EXPECT_EQ(bar.GetLastPressed(), -1);

  ASSERT_TRUE(bar.OnPenDown(CellCentre(bar, 3)));
  EXPECT_EQ(bar.GetLastPressed(), 3);
  EXPECT_TRUE(bar.IsPressed());
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, false, true, false, false}));

  // A momentary cell outside the groups takes the tap and latches nothing.
  ASSERT_TRUE(bar.OnPenDown(CellCentre(bar, 0)));
  EXPECT_EQ(bar.GetLastPressed(), 0);
  EXPECT_EQ(Latched(bar), (std::vector<bool>{false, false, false, true, false, false}));

  // The edge between two cells belongs to neither.
  EXPECT_FALSE(bar.OnPenDown(Point{bar.GetCellRect(1).left, 39}));

  // Drawing forgets the last press.
  bar.Draw();
  EXPECT_EQ(bar.GetLastPressed(), -1);
  EXPECT_FALSE(bar.IsPressed());

  bar.active = false;
  EXPECT_FALSE(bar.OnPenDown(CellCentre(bar, 4)));
}

TEST_F(ToolBarTest, TheCloseBoxTakesThePenForItsCell) {
  ToolBar bar = MakeBar();
  ASSERT_TRUE(bar.OnPenDown(CellCentre(bar, 5)));
  EXPECT_EQ(bar.GetLastPressed(), 5);
  EXPECT_TRUE(bar.closeButton.IsPressed());
  EXPECT_FALSE(bar.cells[5].IsPressed());
  EXPECT_TRUE(bar.closeButton.OnPenUp(CellCentre(bar, 5)));

  // Without a close cell the last cell is an ordinary one.
  bar.SetCloseCell(-1);
  ASSERT_TRUE(bar.OnPenDown(CellCentre(bar, 5)));
  EXPECT_TRUE(bar.cells[5].IsPressed());
  bar.SetCloseCell(12);
  EXPECT_EQ(bar.GetCloseCell(), -1);
}

TEST_F(ToolBarTest, ACopyIsAnIndependentBar) {
  ToolBar original = MakeBar();
  bool flag = false;
  original.cells[4].BindFlag(&flag);
  ToolBar copy = original;
  bool copyFlag = false;
  copy.cells[4].BindFlag(&copyFlag);
  copy.SetPosition(0, 200);

  ASSERT_TRUE(copy.OnPenDown(CellCentre(copy, 1)));
  ASSERT_TRUE(copy.OnPenDown(CellCentre(copy, 4)));
  EXPECT_TRUE(copyFlag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(Latched(original), (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(Latched(copy), (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_EQ(original.cells[1].y, 30);
  EXPECT_EQ(copy.closeButton.y, 200);
  EXPECT_FALSE(original.OnPenDown(Point{25, 210}));
}

TEST_F(ToolBarTest, DrawShowsEachCellsStateAndTheCloseBox) {
  ToolBar bar = MakeBar();
  bar.SetInactive(4, 4);
  bar.Draw();
  const int32_t expected[] = {0, 0, 1, 0, 2};
  for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(FrameAt(bar.GetCellRect(j).left, 30, kCellTag), expected[j]) << j;
  EXPECT_EQ(FrameAt(110, 30, kCloseTag), 0);
  EXPECT_EQ(FrameAt(112, 32, kIconTag), -1);  // the close cell shows no icon
  EXPECT_EQ(FrameAt(32, 32, kIconTag), 1);

  // A momentary press shows until the draw after the pen goes up.
  gPenDown = true;
  ASSERT_TRUE(bar.OnPenDown(CellCentre(bar, 0)));
  bar.Draw();
  EXPECT_EQ(FrameAt(10, 30, kCellTag), 1);
  gPenDown = false;
  bar.Draw();
  EXPECT_EQ(FrameAt(10, 30, kCellTag), 0);

  Clear();
  bar.active = false;
  bar.Draw();
  EXPECT_EQ(FrameAt(10, 30, kCellTag), -1);
}

}  // namespace
}  // namespace qm

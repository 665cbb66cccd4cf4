// The pop-up menu on its own: its rows, the first-row rule where rows
// overlap, opening and closing, and a tutorial's restricted input.
#include <gtest/gtest.h>

#include "tests/ui/bars/BarTestSupport.h"
#include "ui/popups/PopupMenu.h"

namespace qm {
namespace {

using namespace test;

class PopupMenuTest : public BarTest {
protected:
  // Three rows from (10, 100), opened by a tap on {10, 200, 60, 220}.
  PopupMenu MakeMenu() {
    PopupMenu menu;
    menu.items = {u"New", u"Open", u"Exit"};
    menu.anchor = Rect{10, 200, 60, 220};
    menu.SetPosition(10, 100);
    return menu;
  }
  ~PopupMenuTest() override { gPenCaptured = false; }
};

TEST_F(PopupMenuTest, RowsOverlapByTwoAndTheUpperRowWins) {
  PopupMenu menu = MakeMenu();
  EXPECT_EQ(menu.GetListHeight(), 78);
  EXPECT_EQ(Text(menu.GetRowRect(0)), "10 100 90 126");
  EXPECT_EQ(Text(menu.GetRowRect(2)), "10 148 90 174");
  const struct {
    int32_t y;
    bool hit;
    int32_t row;
  } cases[] = {{101, true, 0}, {124, true, 0}, {125, true, 0}, {126, true, 1}, {149, true, 1},
               {150, true, 2}, {173, true, 2}, {100, false, -1}, {174, false, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(menu.HitTestRow(Point{50, c.y}), c.hit) << c.y;
    EXPECT_EQ(menu.GetHighlightedRow(), c.row) << c.y;
  }
  EXPECT_FALSE(menu.HitTestRow(Point{90, 110}));
}

TEST_F(PopupMenuTest, OpensOnItsAnchorAndClosesOnARowOrOutside) {
  PopupMenu menu = MakeMenu();
  EXPECT_FALSE(menu.OnPenDown(Point{50, 110}));
  EXPECT_FALSE(menu.OnPenDown(Point{10, 210}));  // the anchor's edge
  EXPECT_FALSE(menu.OnPenUp(Point{50, 110}));
  EXPECT_FALSE(menu.OnPenMove(Point{50, 110}));
  ASSERT_TRUE(menu.OnPenDown(Point{30, 210}));
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_TRUE(gPenCaptured);

  ASSERT_TRUE(menu.OnPenDown(Point{50, 140}));
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_FALSE(gPenCaptured);
  EXPECT_EQ(menu.GetHighlightedRow(), 1);

  ASSERT_TRUE(menu.OnPenDown(Point{30, 210}));
  ASSERT_TRUE(menu.OnPenDown(Point{200, 20}));
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(menu.GetHighlightedRow(), -1);

  // Another pop-up holding the pen keeps it closed.
  gPenCaptured = true;
  EXPECT_FALSE(menu.OnPenDown(Point{30, 210}));
}

TEST_F(PopupMenuTest, UnderRestrictedInputOnlyTheAllowedAreaCounts) {
  PopupMenu menu = MakeMenu();
  gInputRestricted = true;
  gAllowedInputRect = Rect{10, 148, 90, 174};
  // The anchor lies outside the allowed area.
  EXPECT_FALSE(menu.OnPenDown(Point{30, 210}));
  menu.Open();
  EXPECT_FALSE(menu.OnPenDown(Point{200, 20}));
  EXPECT_FALSE(menu.OnPenDown(Point{50, 110}));
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_FALSE(menu.OnPenMove(Point{50, 110}));
  ASSERT_TRUE(menu.OnPenDown(Point{50, 160}));
  EXPECT_EQ(menu.GetHighlightedRow(), 2);
  EXPECT_FALSE(menu.IsOpen());
}

TEST_F(PopupMenuTest, DrawsRowsWithTheHighlightedFrameAndForgetsItWhenClosed) {
  PopupMenu menu = MakeMenu();
  menu.Open();
  ASSERT_TRUE(menu.OnPenMove(Point{50, 140}));
  menu.Draw();
  EXPECT_EQ(FrameAt(10, 100, kMenuRowTag), 0);
  EXPECT_EQ(FrameAt(10, 124, kMenuRowTag), 1);
  EXPECT_EQ(FrameAt(10, 148, kMenuRowTag), 0);
  // Text at the row's origin moved by the menu text offsets.
  EXPECT_EQ(InkColumns(Rect{10, 100, 90, 124}).first, 19);
  EXPECT_EQ(InkTop(Rect{10, 124, 90, 148}), 133);

  ASSERT_TRUE(menu.OnPenUp(Point{50, 140}));
  EXPECT_EQ(menu.GetHighlightedRow(), 1);
  Clear();
  menu.Draw();
  EXPECT_EQ(menu.GetHighlightedRow(), -1);
  EXPECT_EQ(FrameAt(10, 100, kMenuRowTag), -1);
}

}  // namespace
}  // namespace qm

// The drop-down lists: row rectangles and the panel near the right edge,
// rows drawn where they are picked in every layout, selection clamping and
// fixed ranges, the pen, and the big list's insets.
#include <gtest/gtest.h>

#include "tests/ui/bars/BarTestSupport.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/popups/DropDownList.h"

namespace qm {
namespace {

using namespace test;

constexpr uint32_t kGrey = 0x7D7D7D;

class DropDownListTest : public BarTest {
protected:
  ~DropDownListTest() override { gPenCaptured = false; }
  static void Fill(DropDownList& list, int32_t x, int32_t y, std::vector<std::u16string> items) {
    list.items = std::move(items);
    list.SetPosition(x, y);
  }
  static Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(DropDownListTest, RowRectanglesAndThePanelKeptInsideTheScreen) {
  DropDownList list;
  Fill(list, 10, 50, {u"Main Memory", u"Card"});
  EXPECT_EQ(list.GetWidth(), 100);
  EXPECT_EQ(list.GetHeight(), 18);
  EXPECT_EQ(Text(list.GetRowRect(0)), "12 68 108 86");
  EXPECT_EQ(Text(list.GetRowRect(1)), "12 86 108 104");

  // At x 150 the panel would pass the edge: it ends 10 pixels inside.
  list.SetPosition(150, 50);
  EXPECT_EQ(Text(list.GetRowRect(0)), "134 68 230 86");
  list.Open();
  list.Draw();
  EXPECT_EQ(At(230, 80), ReduceColor(kGrey));
  EXPECT_EQ(At(231, 80), 0);
  EXPECT_EQ(At(133, 80), ReduceColor(kGrey));
  EXPECT_EQ(At(132, 80), 0);
}

struct PitchCase {
  const Layout* layout;
  int32_t rowHeight, textDrop;
};

TEST_F(DropDownListTest, RowsAreDrawnWhereTheyArePickedInEveryLayout) {
  const PitchCase cases[] = {{&kSmall, 18, 3}, {&kVga, 36, 6}, {&kSmallOnVga, 18, 3}, {&kLandscape, 36, 6}};
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(c.layout->name);
    Use(*c.layout);
    DropDownList list;
    Fill(list, 10, 40, {u"A", u"B", u"C", u"D", u"E"});
    ASSERT_EQ(list.GetHeight(), c.rowHeight);
    gPenDown = true;
    ASSERT_TRUE(list.OnPenDown(Point{20, 45}));
    for (int32_t i = 0; i < 5; ++i) {
      const Rect row = list.GetRowRect(i);
      EXPECT_EQ(row.top, 40 + c.rowHeight * (i + 1)) << i;
      gLastPenPoint = Centre(row);
      Clear();
      list.Draw();
      EXPECT_EQ(At(row.left + 1, row.top), ReduceColor(kGrey)) << i;
      EXPECT_EQ(At(row.left + 1, row.bottom - 1), ReduceColor(kGrey)) << i;
      EXPECT_EQ(InkTop(row), row.top + c.textDrop) << i;
      EXPECT_EQ(list.PickRowAt(gLastPenPoint), true) << i;
      list.Open();
    }
    gPenDown = false;
    list.Close();
  }
}

TEST_F(DropDownListTest, AListWithoutItsImageUsesItsOwnSizeForItsRows) {
  // A 16 x 16 style picker in the small skin.
  DropDownList picker;
  picker.visible = false;
  picker.SetSize(16, 16);
  Fill(picker, 100, 100, {u"None", u"Box", u"Cross", u"Dot"});
  // Widest item "Cross", 21, plus 16.
  EXPECT_EQ(Text(picker.GetRowRect(0)), "102 116 137 132");
  EXPECT_EQ(Text(picker.GetRowRect(3)), "102 164 137 180");
  gPenDown = true;
  ASSERT_TRUE(picker.OnPenDown(Point{108, 108}));
  gLastPenPoint = Point{110, 170};
  picker.Draw();
  EXPECT_EQ(picker.GetWidth(), 16);
  EXPECT_EQ(At(103, 164), ReduceColor(kGrey));
  EXPECT_EQ(InkTop(picker.GetRowRect(3)), 167);
  EXPECT_EQ(At(99, 99), ReduceColor(kGrey));  // the bare box's outline
  ASSERT_TRUE(picker.OnPenDown(Point{110, 170}));
  EXPECT_EQ(picker.selected, 3);
  gPenDown = false;
}

TEST_F(DropDownListTest, SelectionIsClampedAtTheNextDraw) {
  const struct {
    int32_t items, selected, expected;
  } cases[] = {{3, 7, 2}, {3, -4, 0}, {3, 1, 1}, {0, 0, -1}, {0, 5, -1}};
  for (const auto& c : cases) {
    DropDownList list;
    for (int32_t i = 0; i < c.items; ++i) list.items.push_back(u"Item");
    list.SetPosition(10, 50);
    list.selected = c.selected;
    Clear();
    list.Draw();
    EXPECT_EQ(list.selected, c.expected) << c.items << " " << c.selected;
    // The selected text, or none, inside the box.
    EXPECT_EQ(InkTop(list.GetRect()), c.items ? 53 : -1);
  }
}

TEST_F(DropDownListTest, AFixedRangeListsOnlyItsRowsAndIsClampedToTheItems) {
  DropDownList list;
  Fill(list, 10, 50, {u"A", u"B", u"C"});
  list.SetRowRange(0, 99);
  EXPECT_EQ(list.lastListedRow, 2);
  list.SetRowRange(0, 1);
  list.Open();
  EXPECT_FALSE(list.PickRowAt(Centre(list.GetRowRect(2))));
  list.Draw();
  EXPECT_TRUE(list.rangeFixed);
  EXPECT_EQ(InkTop(list.GetRowRect(2)), -1);
  EXPECT_EQ(InkTop(list.GetRowRect(1)), 89);
  // Items removed after the range was set.
  list.items.resize(1);
  EXPECT_FALSE(list.PickRowAt(Centre(list.GetRowRect(1))));
  list.Draw();
  ASSERT_TRUE(list.PickRowAt(Centre(list.GetRowRect(0))));
  EXPECT_EQ(list.selected, 0);
  list.ListAllRows();
  EXPECT_FALSE(list.rangeFixed);
}

TEST_F(DropDownListTest, TheBoxOpensTheListAndARowOrTheBoxClosesIt) {
  DropDownList list;
  Fill(list, 10, 50, {u"A", u"B", u"C"});
  ASSERT_TRUE(list.OnPenDown(Point{50, 60}));
  EXPECT_TRUE(list.IsOpen());
  EXPECT_TRUE(gPenCaptured);
  // The release on the box keeps it open; a tap elsewhere is not its own.
  EXPECT_FALSE(list.OnPenUp(Point{50, 60}));
  EXPECT_TRUE(list.IsOpen());
  EXPECT_FALSE(list.OnPenDown(Point{200, 200}));
  EXPECT_TRUE(list.IsOpen());
  ASSERT_TRUE(list.OnPenDown(Centre(list.GetRowRect(2))));
  EXPECT_EQ(list.selected, 2);
  EXPECT_FALSE(list.IsOpen());
  EXPECT_FALSE(gPenCaptured);

  // A tap on the box of an open list closes it as it was.
  ASSERT_TRUE(list.OnPenDown(Point{50, 60}));
  ASSERT_TRUE(list.OnPenDown(Point{50, 60}));
  EXPECT_FALSE(list.IsOpen());
  EXPECT_EQ(list.selected, 2);

  // Press on the box, drag to a row, release there.
  ASSERT_TRUE(list.OnPenDown(Point{50, 60}));
  EXPECT_FALSE(list.OnPenUp(Centre(list.GetRowRect(1))));
  EXPECT_EQ(list.selected, 1);
  EXPECT_FALSE(list.IsOpen());

  gModalActive = true;
  EXPECT_FALSE(list.OnPenDown(Point{50, 60}));
  Clear();
  list.Draw();
  EXPECT_EQ(FrameAt(10, 50, kBoxTag), -1);
  gModalActive = false;
  list.active = false;
  list.Draw();
  EXPECT_EQ(FrameAt(10, 50, kBoxTag), -1);
}

TEST_F(DropDownListTest, TheRowHighlightFollowsThePenOnlyWhileItIsDown) {
  DropDownList list;
  Fill(list, 10, 50, {u"A", u"B", u"C"});
  const Rect row = list.GetRowRect(1);
  gPenDown = true;
  ASSERT_TRUE(list.OnPenDown(Point{50, 60}));
  gLastPenPoint = Centre(row);
  list.Draw();
  EXPECT_EQ(At(row.left + 1, row.top + 1), ReduceColor(kGrey));

  // The pen comes up off the rows; the last pen point stays on row 1.
  gPenDown = false;
  EXPECT_FALSE(list.OnPenUp(Point{230, 300}));
  ASSERT_TRUE(list.IsOpen());
  Clear();
  list.Draw();
  EXPECT_EQ(At(row.left + 1, row.top + 1), 0);
  // A later pen elsewhere on the screen does not light it either.
  gPenDown = true;
  Clear();
  list.Draw();
  EXPECT_EQ(At(row.left + 1, row.top + 1), 0);
  gPenDown = false;
}

TEST_F(DropDownListTest, TheBigListKeepsItsTextAndPanelInsideItsInsets) {
  BigDropDownList big;
  Fill(big, 0, 18, {u"Circle", u"Sphere"});
  EXPECT_EQ(big.leftInset, 40);
  EXPECT_EQ(big.rightInset, 30);
  EXPECT_EQ(big.GetWidth(), 240);
  EXPECT_EQ(big.GetHeight(), 20);
  EXPECT_EQ(Text(big.GetRowRect(0)), "42 38 208 58");
  big.Draw();
  EXPECT_EQ(FrameAt(0, 18, kBigBoxTag), 0);
  // The selected text at (0 + 40 + 5, 18 + 2 + 3).
  EXPECT_EQ(InkColumns(big.GetRect()).first, 45);
  EXPECT_EQ(InkTop(big.GetRect()), 23);
  ASSERT_TRUE(big.OnPenDown(Point{120, 28}));
  big.Draw();
  EXPECT_EQ(FrameAt(0, 18, kBigBoxTag), 1);
  EXPECT_EQ(At(41, 50), ReduceColor(kGrey));
  EXPECT_EQ(At(40, 50), 0);
  ASSERT_TRUE(big.OnPenDown(Centre(big.GetRowRect(1))));
  EXPECT_EQ(big.selected, 1);

  // VGA: doubled insets, and the text 2 lower as its draw sets it.
  Use(kVga);
  BigDropDownList vga;
  Fill(vga, 0, 36, {u"Circle"});
  EXPECT_EQ(vga.leftInset, 80);
  EXPECT_EQ(vga.rightInset, 60);
  EXPECT_EQ(vga.textYOffset, 4);
  vga.Draw();
  EXPECT_EQ(vga.textYOffset, 2);
  EXPECT_EQ(InkColumns(vga.GetRect()).first, 90);
  EXPECT_EQ(InkTop(vga.GetRect()), 44);

  // Small skin on VGA: a line under the box.
  Use(kSmallOnVga);
  BigDropDownList wide;
  Fill(wide, 0, 18, {u"Circle"});
  wide.Draw();
  EXPECT_EQ(At(470, 37), ReduceColor(0xDDAD7C));
}

}  // namespace
}  // namespace qm

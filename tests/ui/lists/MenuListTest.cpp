// The menu list's layout, hit tests, picks, modal state and sorting, drawn
// on the controls' test target with solid-colour strips.
#include <gtest/gtest.h>

#include "ListTestSupport.h"

namespace qm::test {
namespace {

// Each test starts from one embedded list of ten rows at (0, 18), 240 x 100, drawn once so the
// checks see the rows where that draw laid them out.
class MenuListTest : public ListTest {
protected:
  // The list of the layout table: (0, 18), 240 x 100, ten rows.
  void SetUp() override {
    ListTest::SetUp();
    Place(list, 0, 18, 240, 100);
    Fill(list, 10);
    // Embedded, the list takes presses without being opened; the tests that need a pop-up clear
    // this flag and call Open.
    list.embedded = true;
    list.Draw();
  }
  MenuList list;
};

TEST_F(MenuListTest, RowsAreLaidOutFromTheListTopAndOnlyTheVisibleOnesDrawn) {
  // With rows 16 high, the 100 pixels hold six whole rows (18 to 114); row 6 would end at 130,
  // past the list's bottom at 118, so it is not visible.
  EXPECT_EQ(list.GetRowHeight(), 16);
  for (int32_t i = 0; i < 6; ++i) {
    const Rect r = list.GetItemRect(i);
    EXPECT_EQ(r.left, 0) << i;
    EXPECT_EQ(r.top, 18 + 16 * i) << i;
    EXPECT_EQ(r.right, 240) << i;
    EXPECT_EQ(r.bottom, 34 + 16 * i) << i;
    EXPECT_TRUE(list.IsRowVisible(i)) << i;
  }
  for (int32_t i = 6; i < 10; ++i) EXPECT_FALSE(list.IsRowVisible(i)) << i;
  // Ten rows with six shown leave positions 0 to 4 for the first shown row, which makes a count of
  // 5.
  EXPECT_EQ(list.scrollBar.GetCount(), 5);
  // Icons where the rows were drawn, 3 pixels below their hit rectangles.
  EXPECT_EQ(FrameAt(3, 21, kIconTag), 3);
  EXPECT_EQ(FrameAt(3, 21 + 16 * 5, kIconTag), 3);
  EXPECT_EQ(FrameAt(3, 21 + 16 * 6 + 2, kIconTag), -1);
  // An index past the last row gives an empty rectangle rather than a row's.
  EXPECT_EQ(Edges(list.GetItemRect(10)), Edges(Rect{}));
  EXPECT_FALSE(list.IsRowVisible(-1));
}

TEST_F(MenuListTest, ScrollingMovesTheRowsUpByWholeRows) {
  // Position 2 puts row 2 at the list top, so rows 2 to 7 are the six shown.
  list.scrollBar.SetPosition(2);
  list.Draw();
  EXPECT_EQ(list.GetItemRect(2).top, 18);
  EXPECT_FALSE(list.IsRowVisible(1));
  EXPECT_TRUE(list.IsRowVisible(7));
  EXPECT_FALSE(list.IsRowVisible(8));
}

TEST_F(MenuListTest, ListsThatFitHaveOneScrollPosition) {
  MenuList small;
  Place(small, 0, 18, 240, 100);
  Fill(small, 3);
  small.embedded = true;
  small.Draw();
  // Three rows fit in the six-row space, leaving only position 0.
  EXPECT_EQ(small.scrollBar.GetCount(), 1);
}

TEST_F(MenuListTest, TapsTakeARowOnlyStrictlyInsideIt) {
  // Both lists start with row 4 selected.
  struct Case {
    int32_t x, y;
    int32_t popup, embedded;
  };
  // Row 0 spans 18 to 34 and row 1 spans 34 to 50. A pop-up press inside the list but off every
  // row's interior clears the selection, while the embedded list keeps row 4.
  const Case cases[] = {
      {50, 34, -1, 4},  // the edge rows 0 and 1 share
      {50, 35, 1, 1},   // just inside row 1
      {50, 116, -1, 4}, // inside the list, below the last visible row
      {50, 18, 4, 4},   // the list's own top edge: not the list's tap at all
      {0, 40, 4, 4},    // its left edge
  };
  // Each point is pressed first in the open pop-up and then in the embedded list, with row 4
  // reselected before each press.
  for (const Case& c : cases) {
    list.embedded = false;
    list.Open();
    list.SetSelection(4);
    list.OnPenDown(Point{c.x, c.y});
    EXPECT_EQ(list.GetSelection(), c.popup) << c.x << "," << c.y;
    list.OnPenUp(Point{c.x, c.y});
    list.Close();

    list.embedded = true;
    list.SetSelection(4);
    list.OnPenDown(Point{c.x, c.y});
    EXPECT_EQ(list.GetSelection(), c.embedded) << c.x << "," << c.y;
    list.OnPenUp(Point{c.x, c.y});
  }
}

TEST_F(MenuListTest, HeadersAreNeverSelectedAndLaterOnesStandLower) {
  MenuList catalogue;
  Place(catalogue, 0, 18, 240, 150);
  catalogue.embedded = true;
  MenuList::AddItem(catalogue.items, u"Trig", MenuItem::kHeader);
  MenuList::AddItem(catalogue.items, u"sin", 0);
  MenuList::AddItem(catalogue.items, u"Lists", MenuItem::kHeader);
  MenuList::AddItem(catalogue.items, u"sum", 0);
  catalogue.SetSelection(1);
  catalogue.Draw();
  // The first header at its top less half the margin; the second 18 lower,
  // pushing the row after it down by as much.
  EXPECT_EQ(FrameAt(1, 18, kHeaderTag), 0);
  EXPECT_EQ(FrameAt(1, 21 + 32 - 3 + 18, kHeaderTag), 0);
  EXPECT_EQ(catalogue.GetItemRect(3).top, 18 + 48 + 18);
  // The later header counts as one more scroll position.
  EXPECT_EQ(catalogue.scrollBar.GetCount(), 2);

  // A tap on the middle of a header picks nothing and leaves row 1 selected.
  const Rect header = catalogue.GetItemRect(2);
  EXPECT_FALSE(Tap(catalogue, 50, (header.top + header.bottom) / 2));
  EXPECT_EQ(catalogue.GetSelection(), 1);
  const Rect sum = catalogue.GetItemRect(3);
  // As an open pop-up, a tap one pixel inside the sum row picks row 3.
  catalogue.embedded = false;
  catalogue.Open();
  EXPECT_TRUE(Tap(catalogue, 50, sum.top + 1));
  EXPECT_EQ(catalogue.GetSelection(), 3);
}

TEST_F(MenuListTest, APickIsAReleaseInsideTheRowPressed) {
  list.embedded = false;
  struct Case {
    const char* what;
    Point up;
    bool restricted;
    bool picked;
  };
  // The press lands on row 1 (34 to 50). Only a release at y 40 that stays inside that row and is
  // not shut out by the restricted rectangle picks and closes the list.
  const Case cases[] = {
      {"same row", {60, 40}, false, true},
      {"next row", {60, 52}, false, false},
      {"outside the list", {60, 200}, false, false},
      {"outside the tutorial's rectangle", {60, 40}, true, false},
  };
  for (const Case& c : cases) {
    list.Open();
    gPenDown = true;
    ASSERT_TRUE(list.OnPenDown(Point{60, 38})) << c.what;
    gPenDown = false;
    // The allowed rectangle covers y 100 to 120, so with restriction on even the same-row release
    // at y 40 is refused.
    gInputRestricted = c.restricted;
    gAllowedInputRect = Rect{0, 100, 240, 120};
    EXPECT_EQ(list.OnPenUp(c.up), c.picked) << c.what;
    EXPECT_EQ(list.IsOpen(), !c.picked) << c.what;
    gInputRestricted = false;
    // A release after a pick, or with nothing pressed, picks nothing.
    EXPECT_FALSE(list.OnPenUp(c.up)) << c.what;
  }
  list.Close();
  EXPECT_FALSE(list.OnPenDown(Point{60, 38}));  // closed and not embedded
}

TEST_F(MenuListTest, AnEmbeddedListRefusesPressesOutsideATutorialsRectangle) {
  // Only row 0 (18 to 34) is allowed. The press at y 40 on row 1 is refused and keeps the
  // selection, while the press at y 25 is taken and its release picks.
  list.SetSelection(0);
  gInputRestricted = true;
  gAllowedInputRect = list.GetItemRect(0);
  EXPECT_FALSE(list.OnPenDown(Point{60, 40}));
  EXPECT_EQ(list.GetSelection(), 0);
  EXPECT_TRUE(list.OnPenDown(Point{60, 25}));
  EXPECT_TRUE(list.OnPenUp(Point{60, 25}));
}

TEST_F(MenuListTest, ACapturedPenIsRefusedUnlessTheListIsModal) {
  // With the pen captured, an ordinary list refuses the press, and the same press is taken once
  // the list is modal.
  gPenCaptured = true;
  EXPECT_FALSE(list.OnPenDown(Point{60, 40}));
  list.modal = true;
  EXPECT_TRUE(list.OnPenDown(Point{60, 40}));
}

TEST_F(MenuListTest, AModalListHoldsTheModalFlagWhileOpen) {
  MenuList popup;
  Place(popup, 0, 18, 240, 100);
  Fill(popup, 10);
  popup.modal = true;
  popup.Open();
  EXPECT_TRUE(gModalActive);
  Clear();
  popup.Draw();
  EXPECT_TRUE(gModalActive);
  // The scroll bar draws although the list holds the flag, one pixel longer.
  EXPECT_TRUE(StripIn(Rect{230, 18, 240, 30}, kTrackTag));
  EXPECT_EQ(popup.scrollBar.GetHeight(), 101);
  popup.Close();
  EXPECT_FALSE(gModalActive);

  // A pick closes a modal list and so releases the flag, as Close does.
  popup.Open();
  EXPECT_TRUE(Tap(popup, 60, 40));
  EXPECT_FALSE(gModalActive);
  EXPECT_FALSE(popup.IsOpen());
  {
    // A copy that is opened and then destroyed while open also drops the flag when it goes.
    MenuList going = popup;
    going.Open();
    EXPECT_TRUE(gModalActive);
  }
  EXPECT_FALSE(gModalActive);
}

TEST_F(MenuListTest, RightTextsShowOnlyInListsThatAreNotModal) {
  MenuList sets;
  Place(sets, 0, 18, 240, 100);
  sets.embedded = true;
  MenuList::AddItemWithValue(sets.items, u"Data", u"3", 1);
  Clear();
  sets.Draw();
  // Rows 21 to 37 are the first row's drawn band. Its right text "3" puts ink at column 180 or
  // beyond only while the list is not modal.
  EXPECT_GE(InkColumns(21, 37).second, 180);
  sets.modal = true;
  Clear();
  sets.Draw();
  EXPECT_LT(InkColumns(21, 37).second, 180);
}

TEST_F(MenuListTest, TheSelectorBarShowsForAShownSelectionOnly) {
  struct Case {
    const char* what;
    int32_t selection;
    bool embedded;
    bool pressed;
    int32_t barRow;  // -1: no bar anywhere
  };
  // The pen rests in the middle of row 2 (y 58). A pop-up shows the bar only while pressed, and a
  // selection past the ten rows or of -1 shows none.
  const Case cases[] = {
      {"embedded", 2, true, false, 2},
      {"pop-up, pen up", 2, false, false, -1},
      {"pop-up, pressed", 2, false, true, 2},
      {"past the rows", 12, true, false, -1},
      {"none", -1, true, false, -1},
  };
  for (const Case& c : cases) {
    list.embedded = c.embedded;
    list.open = !c.embedded;
    list.SetSelection(c.selection);
    list.pressed = c.pressed;
    gPenDown = c.pressed;
    gLastPenPoint = Point{60, 18 + 16 * 2 + 8};
    Clear();
    list.Draw();
    for (int32_t row = 0; row < 6; ++row)
      EXPECT_EQ(BarOnRow(18 + 16 * row), row == c.barRow) << c.what << " row " << row;
    // The text follows the selection, not the bar: the unpressed pop-up still reports "Row 2", and
    // the out-of-range and empty selections report nothing.
    std::u16string text;
    list.GetSelectedText(text);
    EXPECT_EQ(text, c.barRow >= 0 ? u"Row 2" : (c.selection == 2 ? u"Row 2" : u"")) << c.what;
  }
}

TEST_F(MenuListTest, TheSmallBarSpansAVgaScreenInTwoHalves) {
  // On a 480-wide target, bar ink shows at x 150 either way, but ink at x 390 appears only with
  // gLowResOnVga set.
  for (const bool lowRes : {false, true}) {
    DrawTarget wide(480, 120);
    renderer.SetTarget(&wide.surface);
    gLowResOnVga = lowRes;
    MenuList full;
    Place(full, 0, 18, 480, 100);
    Fill(full, 3);
    full.embedded = true;
    full.Draw();
    EXPECT_NE(wide.At(150, 19), 0) << lowRes;
    EXPECT_EQ(wide.At(390, 19) != 0, lowRes) << lowRes;
  }
}

TEST_F(MenuListTest, ThePressedSelectionFollowsThePen) {
  list.embedded = false;
  list.Open();
  gPenDown = true;
  ASSERT_TRUE(list.OnPenDown(Point{60, 40}));
  // On a row's bottom edge the moving pen still counts as on that row.
  gLastPenPoint = Point{60, 66};
  // Drawing a pressed pop-up moves the selection to the row under the last pen point, and to -1
  // once the pen leaves the list.
  list.Draw();
  EXPECT_EQ(list.GetSelection(), 2);
  gLastPenPoint = Point{60, 300};
  list.Draw();
  EXPECT_EQ(list.GetSelection(), -1);
}

TEST_F(MenuListTest, ClearEmptiesTheList) {
  // Clearing also drops the selection to -1, and a later draw puts no icon anywhere in the list's
  // area.
  list.Clear();
  EXPECT_TRUE(list.items.empty());
  EXPECT_EQ(list.GetSelection(), -1);
  Clear();
  list.Draw();
  EXPECT_FALSE(StripIn(Rect{0, 18, 240, 118}, kIconTag));
}

TEST(MenuListSort, RowsOrderByTheirLowBytesAndMoveWhole) {
  using Rows = std::vector<MenuItem>;
  const auto texts = [](const Rows& rows) {
    std::vector<std::u16string> out;
    for (const MenuItem& row : rows) out.push_back(row.text);
    return out;
  };
  Rows rows;
  MenuList::AddItemWithValue(rows, u"b", u"2", 1);
  MenuList::AddItemWithValue(rows, u"a", u"1", 2);
  MenuList::AddItemWithValue(rows, u"A", u"0", 3);
  for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)].rect = Rect{0, i, 1, i + 1};
  // Rows order by text and carry their icon and right text with them, so "A" (0x41) comes before
  // "a" (0x61).
  MenuList::SortAscending(rows);
  EXPECT_EQ(texts(rows), (std::vector<std::u16string>{u"A", u"a", u"b"}));
  EXPECT_EQ(rows[0].icon, 3);
  EXPECT_EQ(rows[0].rightText, u"0");
  EXPECT_EQ(rows[2].icon, 1);
  EXPECT_EQ(rows[2].rightText, u"2");
  // The rectangles stay with the positions: each slot keeps the top it had before the sort.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].rect.top, i);
  MenuList::SortDescending(rows);
  EXPECT_EQ(texts(rows), (std::vector<std::u16string>{u"b", u"a", u"A"}));

  struct Case {
    std::vector<std::u16string> in, ascending;
  };
  // An empty text sorts first, and a prefix sorts before the longer text that starts with it.
  const Case cases[] = {
      {{u"abc", u"ab", u""}, {u"", u"ab", u"abc"}},
      // 0xE9 compares above 'z' as an unsigned byte.
      {{u"\u00E9t\u00E9", u"zeta", u"Zeta"}, {u"Zeta", u"zeta", u"\u00E9t\u00E9"}},
      // Ordered by the low byte 0x41, and the name itself kept whole.
      {{u"B", u"\u0141"}, {u"\u0141", u"B"}},
  };
  for (const Case& c : cases) {
    Rows sorted;
    for (const std::u16string& text : c.in) MenuList::AddItem(sorted, text, -1);
    MenuList::SortAscending(sorted);
    EXPECT_EQ(texts(sorted), c.ascending);
  }
}

}  // namespace
}  // namespace qm::test

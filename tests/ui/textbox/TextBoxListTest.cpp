// The list: how many lines it shows, scrolling by lines, following new rows,
// selection by keys and by the pen.

#include "ui/textbox/TextBoxList.h"

#include <gtest/gtest.h>

#include "TextBoxTestSupport.h"

namespace qm::test {
namespace {

constexpr KeyList kKeys{0x26, 0x28, 0x25, 0x27, 0xC4, 0xC1, 0xC2, 0xC3};

class TextBoxListTest : public TextBoxTest {
protected:
  // Rows of one line each (font lines 8 high, so 8 pixels a visible line).
  void Fill(size_t rowCount, int32_t listHeight) {
    list.SetPosition(0, 0);
    list.SetSize(200, listHeight);
    AppendTextBoxes(list.rows, rowCount);
    for (size_t i = 0; i < rowCount; ++i) list.rows[i].caption = u"row " + std::u16string(1, u'0' + i % 10);
  }
  TextBoxList list;
};

TEST_F(TextBoxListTest, VisibleLineCountBySkin) {
  struct Case {
    int32_t height, topMargin;
    bool vga, lowResOnVga;
    int32_t lines;
  };
  // With the VGA skin, 56 / 8 lines would be 7, but rows stand 9 apart and
  // only 6 of them fit: the count is what the draw shows.
  for (const Case& c : {Case{56, 0, false, false, 6}, Case{63, 0, false, false, 6}, Case{64, 8, false, false, 6},
                        Case{56, 0, true, false, 6}, Case{63, 0, true, false, 7}, Case{60, 0, false, true, 6},
                        Case{4, 0, false, false, 0}, Case{0, 20, false, false, 0}}) {
    gVgaSkin = c.vga;
    gLowResOnVga = c.lowResOnVga;
    list.topMargin = c.topMargin;
    list.SetSize(200, c.height);
    SCOPED_TRACE(testing::Message() << c.height << " " << c.topMargin << " " << c.vga << c.lowResOnVga);
    EXPECT_EQ(list.GetVisibleLineCount(), c.lines);
  }
}

TEST_F(TextBoxListTest, WithoutAFontNoLineShowsAndNothingBreaks) {
  UseRenderer(std::make_unique<TextRenderer>(std::unique_ptr<GlyphFont>(), 0xFFFFFF));
  Fill(5, 56);
  EXPECT_EQ(list.GetVisibleLineCount(), 0);
  list.Draw();
  list.Select(4);
  list.OnPenDown(Point{20, 20});
  EXPECT_EQ(list.GetSelected(), 4);
  gTextRenderer = nullptr;
  EXPECT_EQ(list.GetVisibleLineCount(), 0);
  list.Draw();
}

TEST_F(TextBoxListTest, RowsOutsideTheViewAreNotDrawnAndTakeNothing) {
  Fill(10, 56);
  list.Draw();
  EXPECT_EQ(list.GetTotalLines(), 10);
  EXPECT_EQ(list.scrollBar.GetCount(), 5);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(list.rows[i].active, i < 6) << i;
  // Rows stand one line pitch (line height + 1) apart.
  EXPECT_EQ(list.rows[3].y, 3 * 9 + 2);
  list.scrollBar.SetPosition(3);
  list.Draw();
  EXPECT_FALSE(list.rows[1].active);
  EXPECT_TRUE(list.rows[5].active);
  EXPECT_EQ(list.rows[3].y, 2);
}

TEST_F(TextBoxListTest, AtTheEndTheListFollowsNewRowsScrolledUpItStays) {
  Fill(10, 56);
  list.Draw();
  list.scrollBar.SetPosition(4);
  list.Draw();
  AppendTextBoxes(list.rows, 1);
  list.Draw();
  EXPECT_EQ(list.GetScrollPosition(), 5);
  list.scrollBar.SetPosition(2);
  list.Draw();
  AppendTextBoxes(list.rows, 2);
  list.Draw();
  EXPECT_EQ(list.GetScrollPosition(), 2);
}

TEST_F(TextBoxListTest, AFocusedLastRowScrollsTheListToItsEndOnce) {
  Fill(10, 56);
  SetFocusedTextBox(&list.rows.back());
  list.Draw();
  EXPECT_EQ(list.GetSelected(), 9);
  EXPECT_EQ(list.GetScrollPosition(), 4);
  list.scrollBar.SetPosition(0);
  list.Draw();
  EXPECT_EQ(list.GetScrollPosition(), 0);
}

TEST_F(TextBoxListTest, SelectShowsTheRowsLastLine) {
  Fill(10, 56);
  list.Select(9);
  EXPECT_EQ(list.GetScrollPosition(), 4);
  list.Select(4);
  EXPECT_EQ(list.GetScrollPosition(), 4);
  // Up from row 4 at position 4: row 3 lies just above the view.
  list.OnKey(kKeys.up, kKeys);
  EXPECT_EQ(list.GetSelected(), 3);
  EXPECT_TRUE(list.rows[3].HasFocus());
  EXPECT_EQ(list.GetScrollPosition(), 0);
  list.Draw();
  EXPECT_TRUE(list.rows[3].active);
  // Keys now reach it.
  FocusedKeyDown('X', kKeys, false);
  EXPECT_EQ(list.rows[3].GetText().front(), u'x');
  list.OnKey(kKeys.down, kKeys);
  EXPECT_EQ(list.GetSelected(), 4);
}

TEST_F(TextBoxListTest, SelectOutsideTheRowsChangesNothing) {
  Fill(3, 56);
  list.Select(1);
  for (int32_t i : {-1, 3, 100}) {
    list.Select(i);
    EXPECT_EQ(list.GetSelected(), 1);
    EXPECT_TRUE(list.rows[1].HasFocus());
  }
  list.SelectNext();
  EXPECT_EQ(list.GetSelected(), 2);
  list.SelectNext();
  EXPECT_EQ(list.GetSelected(), 2);
  list.OnKey(kKeys.down, kKeys);
  EXPECT_EQ(list.GetSelected(), 2);
}

TEST_F(TextBoxListTest, TappingARowSelectsItAndTheClipIsRemovedAfterwards) {
  Fill(10, 56);
  list.Select(0);
  list.Draw();
  ASSERT_EQ(renderer->GetBottomLimit(), kHeight);
  // Row 2 stands at y 20 .. 30.
  EXPECT_TRUE(list.OnPenDown(Point{30, 24}));
  EXPECT_EQ(list.GetSelected(), 2);
  EXPECT_TRUE(list.tapChanged);
  EXPECT_TRUE(list.rows[2].HasFocus());
  EXPECT_EQ(renderer->GetBottomLimit(), kHeight);
  // Outside every row but inside the list: the last row takes the focus.
  list.tapChanged = false;
  list.Clear();
  Fill(2, 56);
  list.Draw();
  EXPECT_FALSE(list.OnPenDown(Point{30, 45}));
  EXPECT_TRUE(list.rows[1].HasFocus());
  EXPECT_EQ(renderer->GetBottomLimit(), kHeight);
}

TEST_F(TextBoxListTest, SeparatorsByListAndByInterval) {
  Fill(4, 56);
  list.separatorRows = {0, 2};
  list.separatorColor = 0x00FF00;
  list.Draw();
  const uint16_t green = ReduceColor(0x00FF00);
  const auto separatorAbove = [&](size_t row) { return target.At(100, list.rows[row].y - 2) == green; };
  EXPECT_TRUE(separatorAbove(0));
  EXPECT_FALSE(separatorAbove(1));
  EXPECT_TRUE(separatorAbove(2));
  ClearTarget();
  list.separatorInterval = 3;
  list.Draw();
  EXPECT_FALSE(separatorAbove(0));
  EXPECT_FALSE(separatorAbove(2));
  EXPECT_TRUE(separatorAbove(3));
}

TEST_F(TextBoxListTest, WrappedRowsAddTheirLines) {
  Fill(3, 56);
  list.rows[1].caption = std::u16string(120, u'7');
  list.Draw();
  const int32_t lines = list.rows[1].GetLineCount();
  EXPECT_GT(lines, 1);
  EXPECT_EQ(list.GetTotalLines(), 2 + lines);
  EXPECT_EQ(list.rows[2].y, (1 + lines) * 9 + 2);
}

// Scrolled into a wrapped row, the list shows that row's later lines at its
// top; its first lines lie above the list, where the controls above it
// stand, and are neither drawn nor tapped there.
TEST_F(TextBoxListTest, ARowScrolledPartlyOutOfViewStaysInsideTheList) {
  for (const bool vga : {false, true}) {
    SCOPED_TRACE(vga ? "vga" : "small");
    gVgaSkin = vga;
    list.Clear();
    Fill(8, 56);
    list.SetPosition(0, 60);
    list.rows[1].caption = std::u16string(120, u'7');
    TextBox above;
    Place(above, 0, 40, 200, u"above");
    SetFocusedTextBox(&above);
    list.Draw();
    const int32_t lines = list.rows[1].GetLineCount();
    ASSERT_GT(lines, 2);
    list.scrollBar.SetPosition(2);  // row 1's third line is the first shown
    ClearTarget();
    list.Draw();
    ASSERT_LT(list.rows[1].y, 60);
    ASSERT_TRUE(list.rows[1].active);
    int32_t drawnAbove = 0, drawnInside = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) (y < 60 ? drawnAbove : drawnInside) += target.At(x, y) != 0;
    EXPECT_EQ(drawnAbove, 0);
    EXPECT_GT(drawnInside, 0);
    // The row's rectangle reaches above the list; a tap there is not its.
    EXPECT_FALSE(list.OnPenDown(Point{30, list.rows[1].y + 3}));
    EXPECT_TRUE(above.HasFocus());
    EXPECT_TRUE(list.OnPenDown(Point{30, 64}));
    EXPECT_TRUE(list.rows[1].HasFocus());
  }
}

// The row a list selected is drawn (and so takes keys) in the next draw,
// however the rows changed after the selection.
TEST_F(TextBoxListTest, TheSelectedRowIsDrawnInTheNextDraw) {
  const auto shown = [&](size_t row) {
    const Rect rect = list.rows[row].GetRect();
    return list.rows[row].active && rect.top >= list.y && rect.top + 8 <= list.y + list.GetHeight();
  };
  // As a solve does it: two rows appended, the new last one selected, the
  // result row filled in afterwards with a text that wraps.
  Fill(10, 56);
  list.Select(9);
  list.Draw();
  AppendTextBoxes(list.rows, 2);
  list.Select(11);
  list.rows[10].caption = std::u16string(60, u'7');
  list.Draw();
  EXPECT_GT(list.rows[10].GetLineCount(), 1);
  EXPECT_TRUE(shown(11));
  // Texts filled in below the view before a selection count as they wrap.
  list.Clear();
  Fill(10, 56);
  for (size_t i = 0; i < 10; ++i) list.rows[i].caption = std::u16string(30, u'1');
  list.Select(9);
  list.Draw();
  EXPECT_TRUE(shown(9));
  // Resizing scrolls back to the top; the selected row comes back in view.
  list.SetSize(200, 48);
  list.Draw();
  EXPECT_TRUE(shown(9));
  // With the VGA skin rows stand 9 apart and 6 fit, not 56 / 8.
  gVgaSkin = true;
  list.Clear();
  Fill(10, 56);
  list.Select(9);
  list.Draw();
  EXPECT_TRUE(shown(9));
}

}  // namespace
}  // namespace qm::test

// The gallery's text-boxes screen end to end in both skins: typing (with a
// Shift+Ctrl chord), the clipboard buttons, scrolling the history by keys
// and the history following a new row, checked in the shots against the
// font's own drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "GalleryTestSupport.h"
#include "math/format/FormatNumber.h"
#include "tests/ui/gallery/app/TextBoxesLayout.h"

namespace qm::test {
namespace {

using namespace gallery::textboxes;

class TextBoxesShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    box = &Image(u"/Textbox.bmp", u"/vga/TextBox.png", 1);
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
    track = &Image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1);
    thumb = &Image(u"/VerticalSlider.bmp", u"/vga/VerticalSlider.png", 1);
  }
  int32_t U(int32_t v) const { return v * Unit(); }
  AppRun RunBoxes(const std::string& name, const std::string& script) {
    return RunScripted(QM_GALLERY_APP, name + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {"text-boxes"});
  }
  int32_t LineHeight() const { return font_->GetLineHeight(); }
  // The history's line pitch and how many lines it shows.
  int32_t Pitch() const { return LineHeight() + 1; }
  int32_t VisibleLines() const { return U(kListHeight) / LineHeight() - (GetParam().vga ? 0 : 1); }
  // The top of history row i while the list is at its first position (every
  // row is one line).
  int32_t RowY(int32_t i) const { return U(kListY) + 2 + i * Pitch(); }
  // The row that ends the view when the list is scrolled to a row at its end.
  int32_t LastVisibleRowY() const { return RowY(VisibleLines() - 1); }
  std::string InBox(int32_t boxY) const { return Point2(U(200), U(boxY) + box->GetHeight() / 2); }
  std::string OnButton(int32_t i) const {
    return Point2(U(kButtonPitch * i) + button->GetFrameWidth() / 2, U(kButtonY) + button->GetHeight() / 2);
  }
  std::string OnRow(int32_t i) const { return Point2(U(150), RowY(i) + LineHeight() / 2); }
  static std::u16string Number(double value) {
    std::u16string text;
    SetNumberText(text, value, 10, false);
    return text;
  }
  int32_t CountColor(const DecodedImage& shot, const Rect& area, uint32_t color) const {
    int32_t n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x) n += At(shot, x, y) == ReduceColor(color);
    return n;
  }

  // A history row's text, above the separator that may follow its line.
  bool ShowsRow(const DecodedImage& shot, int32_t rowY, std::u16string_view text) {
    return ShowsText(shot, 2, rowY, text, 0, LineHeight() - 1);
  }

  // The middle of the scroll bar's thumb at the list's end, and the list's
  // top on the same column.
  int32_t ThumbColumn() const { return Width() - track->GetFrameWidth() + 2 * Unit() + thumb->GetFrameWidth() / 2; }
  std::string ThumbAtEnd() const {
    return Point2(ThumbColumn(), U(kListY) + U(kListHeight) - thumb->GetHeight() / 2);
  }
  std::string ListTop() const { return Point2(ThumbColumn(), U(kListY) + 1); }

  Sprite *box, *button, *track, *thumb;
};

// The caret blinks off 500 ms after the last key or tap; shots wait for it.
constexpr char kCaretOff[] = "frames 21\n";

TEST_P(TextBoxesShot, TheScreenAsItOpens) {
  const AppRun run = RunBoxes("first", std::string("frames 1\n") + kCaretOff + "shot first.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "first.png");
  ASSERT_EQ(shot.width, Width());
  EXPECT_EQ(ShownFrame(shot, 0, U(kEntryY), *box), 0);
  EXPECT_EQ(ShownFrame(shot, 0, U(kReadOnlyY), *box), 0);
  // The label in yellow, the inner pair of parentheses in green.
  const Rect entry{0, U(kEntryY), Width(), U(kEntryY) + box->GetHeight()};
  EXPECT_GT(CountColor(shot, entry, 0x00FFFF), 0);
  EXPECT_GT(CountColor(shot, entry, 0x00FF00), 0);
  // The read-only box's highlight frame, one pixel above its image.
  EXPECT_EQ(At(shot, U(10), U(kReadOnlyY) - 1), ReduceColor(0xC8C8C8));
  EXPECT_TRUE(ShowsText(shot, U(kValueX), U(kValueY), ValueText(u"12")));
  for (int32_t i = 0; i < VisibleLines(); ++i) EXPECT_TRUE(ShowsRow(shot, RowY(i), HistoryRow(i))) << i;
  // The row below the view is not drawn.
  EXPECT_FALSE(ShowsRow(shot, RowY(VisibleLines()), HistoryRow(VisibleLines())));
}

TEST_P(TextBoxesShot, TypingCopyingPastingScrollingAndFollowing) {
  std::string script = "frames 1\ntap " + InBox(kEntryY) + "\ntype +1\n" + kCaretOff + "shot typed.png\n";
  // The read-only box's text into history row 1, which is not read-only.
  script += "tap " + InBox(kReadOnlyY) + "\ntap " + OnButton(0) + "\ntap " + OnRow(1) + "\ntap " + OnButton(2) +
            "\n" + kCaretOff + "shot pasted.png\n";
  // Cut the entry, then type a new text with the pi chord.
  script += "tap " + InBox(kEntryY) + "\ntap " + OnButton(1) + "\ntype 2*\nkey 0x10\nkey 0x11\npress p\n" +
            "keyup 0x11\nkeyup 0x10\n" + kCaretOff + "shot chord.png\n";
  // Down the history by keys to its last row, and type there.
  script += "tap " + OnRow(1) + "\n";
  for (int32_t k = 1; k < kHistoryRows - 1; ++k) script += "press down\n";
  script += "type 5\n" + std::string(kCaretOff) + "shot end.png\n";
  for (int32_t k = 0; k < kHistoryRows - 1; ++k) script += "press up\n";
  script += std::string(kCaretOff) + "shot top.png\n";
  // At its end the list follows a row added under it.
  for (int32_t k = 0; k < kHistoryRows - 1; ++k) script += "press down\n";
  script += "tap " + InBox(kEntryY) + "\npress enter\n" + kCaretOff + "shot follow.png\n";
  // The scroll bar's thumb dragged from the end to the top.
  script += "down " + ThumbAtEnd() + "\nframes 2\nmove " + ListTop() + "\nframes 2\nup " + ListTop() +
            "\nframes 2\nshot dragged.png\n";

  const AppRun run = RunBoxes("edits", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage typed = Shot(run, "typed.png");
  EXPECT_TRUE(ShowsText(typed, U(kValueX), U(kValueY), ValueText(u"13")));

  const DecodedImage pasted = Shot(run, "pasted.png");
  EXPECT_TRUE(ShowsRow(pasted, RowY(1), HistoryRow(1) + kReadOnlyText));
  EXPECT_TRUE(ShowsRow(pasted, RowY(2), HistoryRow(2)));

  const DecodedImage chord = Shot(run, "chord.png");
  EXPECT_TRUE(ShowsText(chord, U(kValueX), U(kValueY), ValueText(Number(2 * std::acos(-1.0)))));

  const DecodedImage end = Shot(run, "end.png");
  EXPECT_TRUE(ShowsRow(end, LastVisibleRowY(), u"5" + HistoryRow(kHistoryRows - 1)));
  EXPECT_FALSE(ShowsRow(end, RowY(0), HistoryRow(0)));

  const DecodedImage top = Shot(run, "top.png");
  EXPECT_TRUE(ShowsRow(top, RowY(0), HistoryRow(0)));
  EXPECT_TRUE(ShowsRow(top, RowY(1), HistoryRow(1) + kReadOnlyText));

  const DecodedImage follow = Shot(run, "follow.png");
  EXPECT_TRUE(ShowsRow(follow, LastVisibleRowY(), u"2*\u00ED"));
  EXPECT_TRUE(ShowsRow(follow, LastVisibleRowY() - Pitch(), u"5" + HistoryRow(kHistoryRows - 1)));

  const DecodedImage dragged = Shot(run, "dragged.png");
  EXPECT_TRUE(ShowsRow(dragged, RowY(0), HistoryRow(0)));
  EXPECT_TRUE(ShowsRow(dragged, RowY(2), HistoryRow(2)));
}

// The 30-term sum "1+2+...+30".
std::string LongSum() {
  std::string sum;
  for (int term = 1; term <= 30; ++term) sum += (term > 1 ? "+" : "") + std::to_string(term);
  return sum;
}

// Where text boxes meet what stands around them, as one run and a table of
// what its shots must show: a labelled one-line box whose text is far too
// long for it, the history scrolled to its end with a wrapped row partly
// above its top, and the caret of a box whose text was set directly.
TEST_P(TextBoxesShot, TextStaysInsideItsBoxAndItsList) {
  const int32_t textX = 2 + font_->GetTextWidth(kEntryLabel) + 2;
  std::string script = "frames 1\nshot caret.png\n" + std::string(kCaretOff) + "shot open.png\n";
  // The sum typed, then the caret walked back to its start: the page from
  // the front is as wide as a page gets.
  script += "tap " + InBox(kEntryY) + "\ntap " + OnButton(3) + "\ntype " + LongSum() + "\n";
  for (size_t k = 0; k < LongSum().size(); ++k) script += "press left\n";
  script += std::string(kCaretOff) + "shot long.png\n";
  // The history at its end follows the long row and the short ones after
  // it, until the long row's first lines lie above the list.
  script += "tap " + OnRow(1) + "\n";
  for (int32_t k = 1; k < kHistoryRows - 1; ++k) script += "press down\n";
  script += "tap " + InBox(kEntryY) + "\npress enter\ntap " + OnButton(3) + "\ntype 1\n";
  for (int32_t k = 1; k < VisibleLines(); ++k) script += "press enter\n";
  script += std::string(kCaretOff) + "shot scrolled.png\n";
  const AppRun run = RunBoxes("inside", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage caret = Shot(run, "caret.png"), open = Shot(run, "open.png"), longText = Shot(run, "long.png"),
                     scrolled = Shot(run, "scrolled.png");

  const int32_t boxTop = U(kEntryY), boxBottom = boxTop + box->GetHeight(), boxRight = box->GetFrameWidth();
  const auto sameRows = [&](const DecodedImage& a, const DecodedImage& b, int32_t top, int32_t bottom, int32_t left,
                            int32_t right) {
    int32_t differ = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) differ += At(a, x, y) != At(b, x, y);
    return differ;
  };
  struct Check {
    const char* what;
    std::function<void()> check;
  };
  const Check checks[] = {
      {"the long text draws nothing below its box",
       [&] { EXPECT_EQ(sameRows(open, longText, boxBottom, U(kValueY), 0, Width()), 0); }},
      {"the long text's page ends inside the box",
       [&] { EXPECT_EQ(sameRows(open, longText, boxTop, boxBottom, boxRight - 2, Width()), 0); }},
      {"the wrapped row at the list's top covers nothing above the list",
       [&] { EXPECT_EQ(sameRows(open, scrolled, U(kButtonY), U(kListY), 0, Width()), 0); }},
      {"the wrapped row's last line shows at the list's top",
       [&] {
         int32_t ink = 0;
         for (int32_t y = U(kListY) + 2; y < U(kListY) + 2 + LineHeight(); ++y)
           for (int32_t x = 0; x < Width() / 2; ++x) ink += At(scrolled, x, y) != ReduceColor(gallery::kGalleryBackground);
         EXPECT_GT(ink, 0);
       }},
      {"the caret stands after the entry's text, not at the screen's corner",
       [&] {
         const int32_t lineHeight = LineHeight();
         for (int32_t y = 0; y < lineHeight; ++y)
           for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(At(caret, x, y), At(open, x, y)) << x << "," << y;
         // The text is laid out piece by piece (each parenthesis its own),
         // which ends a few pixels away from the whole text's measure.
         const int32_t end = textX + font_->GetTextWidth(kEntryText);
         bool found = false;
         for (int32_t x = textX + (end - textX) / 2; x <= end + U(12) && !found; ++x) {
           int32_t run = 0;
           for (int32_t y = boxTop; y < boxBottom; ++y) {
             run = At(caret, x, y) == ReduceColor(0xFFFFFF) && At(open, x, y) != At(caret, x, y) ? run + 1 : 0;
             found = found || run >= lineHeight - 2;
           }
         }
         EXPECT_TRUE(found);
       }},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    c.check();
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, TextBoxesShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {
namespace {

using test::TextTest;

// 20 "a" are 81 pixels; " bbbbb" would end at 106, past the right limit.
const std::u16string kTwoWords = std::u16string(20, u'a') + u" bbbbb";

// Ten words of 13 letters: one word per line on a 100-pixel target.
std::u16string TenLines() {
  std::u16string text;
  for (int i = 0; i < 10; ++i) text += (i ? u" " : u"") + std::u16string(13, u'a');
  return text;
}

TEST_F(TextTest, WrapsBeforeTheSpaceAndDropsIt) {
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(kTwoWords, 0, 0), 2);
  EXPECT_EQ(At(0, kLine), 0xFFFF);  // "b" at the line start, not " b"
  EXPECT_FALSE(InkIn(81, 0, kWidth, kLine));
  EXPECT_EQ(renderer.CountLines(kTwoWords, 0, 0), 2);

  struct Case {
    std::u16string text;
    int32_t x, margin;
    int32_t lines;
  };
  const Case cases[] = {
      {u"aaaa bbbb", 0, 0, 1},
      {u"aaaa bbbb", 0, 70, 2},      // right limit 30
      {u"aaaa bbbb", 70, 0, 2},      // lines start at x again
      {u"ab\ncd", 0, 0, 2},
      {u"ab\n\ncd", 0, 0, 3},
      {u"3-4+5-6", 0, 86, 3},        // limit 14: "3", "-4+", "5-6" (ends at 14)
      {TenLines(), 0, 0, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(renderer.CountLinesEx(c.text, c.x, 0, false, c.margin, false), c.lines)
        << std::string(c.text.begin(), c.text.end());
  }
  // Counting draws nothing.
  Clear();
  renderer.CountLines(kTwoWords, 0, 0);
  EXPECT_FALSE(InkIn(0, 0, kWidth, kHeight));
}

TEST_F(TextTest, ALineBreakAtTheRightEdgeLeavesNoBlankLine) {
  const std::u16string text = std::u16string(24, u'a') + u"\nb";  // 97 pixels, then "\nb"
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(text, 0, 0), 2);
  EXPECT_EQ(At(0, kLine), 0xFFFF);
}

TEST_F(TextTest, LongPiecesEndTheLayoutOrBreak) {
  const std::u16string longWord(30, u'a');  // 121 pixels
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(u"xx " + longWord + u" yy", 0, 0), 2);
  EXPECT_TRUE(LineHasInk(0));
  EXPECT_FALSE(LineHasInk(1));  // the layout ended at the long word

  Clear();
  EXPECT_EQ(renderer.DrawMarkupEx(longWord, 0, 0, true, 0, false), 2);
  EXPECT_TRUE(InkIn(92, 0, 96, kLine));  // 24 letters on the first line
  EXPECT_TRUE(InkIn(0, kLine, 24, 2 * kLine));
  EXPECT_FALSE(InkIn(25, kLine, kWidth, 2 * kLine));  // the other 6 on the second
}

TEST_F(TextTest, APieceThatCannotFitOneCharacterEndsTheLayout) {
  Clear();
  EXPECT_EQ(renderer.DrawMarkupEx(u"abc", 0, 0, true, 97, false), 1);  // limit 3 < 5
  EXPECT_EQ(renderer.DrawMarkupEx(u"abc def", 98, 0, true, 0, false), 1);  // starts past it
  EXPECT_EQ(renderer.CountLinesEx(u"ab cd", 0, 0, true, 200, false), 1);  // limit below 0
  EXPECT_FALSE(InkIn(0, 0, kWidth, kHeight));
}

TEST_F(TextTest, LinesBelowTheBottomLimitAreCountedNotDrawn) {
  // Target height 60: a wrap from a line below 60 - 16 stops drawing.
  EXPECT_EQ(renderer.GetBottomLimit(), kHeight);
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(TenLines(), 0, 0), 10);
  EXPECT_TRUE(LineHasInk(6));  // y 48: the wrap from y 40 still draws
  EXPECT_FALSE(LineHasInk(7));

  const Rect clip{0, 0, kWidth, 30};  // 30 - 16: lines wrapped from below y 14 are not drawn
  renderer.SetClip(&clip);
  EXPECT_EQ(renderer.GetBottomLimit(), 30);
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(TenLines(), 0, 0), 10);
  EXPECT_TRUE(LineHasInk(2));
  EXPECT_FALSE(LineHasInk(3));

  // Text that starts below the clip resets the limit to the target's
  // height: it draws down to the target's bottom, not its first line only.
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(TenLines(), 0, 40), 10);
  EXPECT_EQ(renderer.GetBottomLimit(), kHeight);
  EXPECT_TRUE(InkIn(0, 40, kWidth, 48));
  EXPECT_TRUE(InkIn(0, 48, kWidth, 56));  // the wrap from y 40 (60 - 16 = 44 >= 40)
  EXPECT_FALSE(InkIn(0, 56, kWidth, kHeight));

  // Text that starts at the clip's bottom keeps it.
  renderer.SetClip(&clip);
  Clear();
  EXPECT_EQ(renderer.DrawMarkup(TenLines(), 0, 30), 10);
  EXPECT_EQ(renderer.GetBottomLimit(), 30);
  EXPECT_TRUE(InkIn(0, 30, kWidth, 38));
  EXPECT_FALSE(InkIn(0, 38, kWidth, kHeight));

  renderer.SetClip(nullptr);
  EXPECT_EQ(renderer.GetBottomLimit(), kHeight);
}

TEST_F(TextTest, TheBottomLimitFollowsTheTarget) {
  TextRenderer fresh(test::MakeUniformFont(), 0xFFFFFF);
  EXPECT_EQ(fresh.GetBottomLimit(), 0);
  fresh.SetTarget(&target);
  EXPECT_EQ(fresh.GetBottomLimit(), kHeight);
}

// "abc" at (10, 5): a {10, 5, 17, 14}, b {14, 5, 21, 14}, c {18, 5, 25, 14};
// each box is the glyph width + 2 wide and a line + 1 high.
TEST_F(TextTest, HitTestsTakePointsStrictlyInsideACharacter) {
  struct Case {
    Point point;
    int32_t index;  // -1: no character
  };
  const Case cases[] = {
      {{11, 6}, 0},  {{16, 6}, 0},  // the earlier box wins where two overlap
      {{17, 6}, 1},  {{24, 13}, 2},
      {{10, 6}, -1},  // left edge
      {{11, 5}, -1},  // top edge
      {{11, 14}, -1}, // bottom edge
      {{25, 6}, -1},  // right edge
  };
  for (const Case& c : cases) {
    Rect rect{};
    int32_t index = -1;
    renderer.Layout(u"abc", 10, 5, false, &rect, &index, &c.point, false, 0, false);
    EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
  }
}

TEST_F(TextTest, HitTestsFindTheRectangleOfAnIndex) {
  struct Case {
    std::u16string text;
    int32_t x, y;
    int32_t index;
    Rect rect;
  };
  const Case cases[] = {
      {u"abc", 10, 5, 1, {14, 5, 21, 14}},
      {u"abc", 10, 5, 3, {18, 5, 25, 14}},        // the end: the last character's box
      {u"[red]ab", 10, 5, 6, {14, 5, 21, 14}},    // indices count the text, tags included
      {kTwoWords, 0, 0, 21, {0, 8, 7, 17}},       // first letter of the second line
      {kTwoWords, 0, 0, 20, {0, 8, 7, 17}},       // the dropped space: the next character
      {u"ab\ncd", 0, 0, 4, {4, 8, 11, 17}},
  };
  for (const Case& c : cases) {
    Rect rect{};
    int32_t index = c.index;
    renderer.Layout(c.text, c.x, c.y, false, &rect, &index, nullptr, false, 0, false);
    EXPECT_EQ(rect.left, c.rect.left) << std::string(c.text.begin(), c.text.end()) << " " << c.index;
    EXPECT_EQ(rect.top, c.rect.top);
    EXPECT_EQ(rect.right, c.rect.right);
    EXPECT_EQ(rect.bottom, c.rect.bottom);
  }

  Point inSecondLine{1, 9};
  Rect rect{};
  int32_t index = -1;
  renderer.Layout(kTwoWords, 0, 0, false, &rect, &index, &inSecondLine, false, 0, false);
  EXPECT_EQ(index, 21);

  // Nothing is drawn while hit testing.
  Clear();
  index = 99;
  renderer.Layout(kTwoWords, 0, 0, true, &rect, &index, nullptr, false, 0, false);
  EXPECT_FALSE(InkIn(0, 0, kWidth, kHeight));
}

TEST_F(TextTest, AHitTestBelowTheBottomLimitGivesMinusOnes) {
  const Rect clip{0, 0, kWidth, 20};
  renderer.SetClip(&clip);
  Rect rect{};
  int32_t index = 21;
  EXPECT_EQ(renderer.Layout(kTwoWords, 0, 10, false, &rect, &index, nullptr, false, 0, false), 1);
  EXPECT_EQ(rect.left, -1);
  EXPECT_EQ(rect.top, -1);
  EXPECT_EQ(rect.right, -1);
  EXPECT_EQ(rect.bottom, -1);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

using test::TextTest;

TEST_F(TextTest, AVeryLongUnbrokenTextFillsEveryLineAndTheRestCarriesOn) {
  // 24 letters a line on the 100-pixel target, for 4,000 letters.
  EXPECT_EQ(renderer.CountLinesEx(std::u16string(4000, u'a'), 0, 0, true, 0, false), 167);
  // The broken piece's rest ends where the piece did: "+" still closes it,
  // and the words after it follow on its line.
  const std::u16string text = std::u16string(30, u'a') + u"+b c";
  EXPECT_EQ(renderer.CountLinesEx(text, 0, 0, true, 0, false), 2);
  Rect charRect{};
  int32_t index = 24;
  renderer.Layout(text, 0, 0, false, &charRect, &index, nullptr, true, 0, false);
  EXPECT_EQ(charRect.left, 0);
  EXPECT_EQ(charRect.top, kLine);
  index = 33;  // "c", after "aaaaaa+b "
  renderer.Layout(text, 0, 0, false, &charRect, &index, nullptr, true, 0, false);
  EXPECT_EQ(charRect.left, renderer.GetTextWidth(u"aaaaaa+") + renderer.GetTextWidth(u"b") +
                               renderer.GetTextWidth(u" c") - renderer.GetTextWidth(u"c"));
  EXPECT_EQ(charRect.top, kLine);
}

}  // namespace
}  // namespace qm

// The keyboard's tables, geometry, typing and tutorial hint, driven through
// its pen-down into a focused text box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/keyboard/Keyboard.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

// Each test starts with the box focused, the keyboard at (0, 174) and the pen down, so a tap types
// into the box.
class KeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetFocusedTextBox(&box);
    keyboard.SetPosition(0, 174);
    SetPenDown(true);
  }
  void TearDown() override {
    // TearDown puts back every global a test may set, because the keyboard reads its skin, gates
    // and tutorial rectangle from them.
    SetFocusedTextBox(nullptr);
    gVgaSkin = gLowResOnVga = false;
    gInputRestricted = gPenCaptured = gModalActive = gPenDown = false;
    gInputPadHidden = gInputPadCollapsed = false;
    gAllowedInputRect = Rect{};
  }

  static Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  // The dx offset moves the tap sideways from the key's centre; the wide layout uses it to reach a
  // key's right half.
  bool Tap(int32_t row, int32_t column, int32_t dx = 0) {
    Point p = Centre(keyboard.GetKeyRect(row, column));
    p.x += dx;
    return keyboard.OnPenDown(p);
  }
  // Taps by name: "shift", "caps", "space", "bksp", or a plain character.
  void Press(const std::string& key) {
    // The named keys sit at fixed places on the small layout: Shift at row 5 column 0, Caps at row
    // 4 column 0, space at row 5 column 5 and backspace at row 0 column 10.
    if (key == "shift") return void(Tap(5, 0));
    if (key == "caps") return void(Tap(4, 0));
    if (key == "space") return void(Tap(5, 5));
    if (key == "bksp") return void(Tap(0, 10));
    // Any other name is looked up by its first byte only, taken as a single character.
    const Rect r = keyboard.GetKeyRectForChar(static_cast<char16_t>(key[0]));
    keyboard.OnPenDown(Centre(r));
  }

  TextBox box;
  Keyboard keyboard;
};

TEST_F(KeyboardTest, SmallKeyRectanglesFollowThePitch) {
  // On the small skin the key pitch and the key size are both 21, and keys start 5 to the right
  // and 2 below the position; for example row 2, column 3 spans left 68 to right 89 and top 218 to
  // bottom 239.
  for (int32_t i = 0; i < kKeyboardRows; ++i)
    for (int32_t j = 0; j < kKeyboardColumns; ++j) {
      const Rect r = keyboard.GetKeyRect(i, j);
      EXPECT_EQ(r.left, 5 + 21 * j);
      EXPECT_EQ(r.top, 176 + 21 * i);
      EXPECT_EQ(r.right, 26 + 21 * j);
      EXPECT_EQ(r.bottom, 197 + 21 * i);
    }
  // The '=' key is at row 2, column 10: left 5 + 210 = 215, top 176 + 42 = 218.
  const Rect equals = keyboard.GetKeyRectForChar(u'=');
  EXPECT_EQ(equals.left, 215);
  EXPECT_EQ(equals.top, 218);
  EXPECT_EQ(equals.right, 236);
  EXPECT_EQ(equals.bottom, 239);
}

TEST_F(KeyboardTest, VgaAndWideGeometry) {
  // The VGA skin doubles the pitch to 42 with an x margin of 8 and no top margin; row 2 starts 84
  // below the position.
  gVgaSkin = true;
  keyboard.SetPosition(0, 352);
  Rect r = keyboard.GetKeyRect(2, 3);
  EXPECT_EQ(r.left, 8 + 42 * 3);
  EXPECT_EQ(r.top, 352 + 84);
  EXPECT_EQ(r.right - r.left, 42);
  gVgaSkin = false;
  // Low resolution on VGA keeps the pitch of 21 with a margin of 10 and a top margin of 2: column
  // 3 is at 10 + 63, and row 2 is at 494 + 2 + 42.
  gLowResOnVga = true;
  keyboard.SetPosition(0, 494);
  r = keyboard.GetKeyRect(2, 3);
  EXPECT_EQ(r.left, 10 + 63);
  EXPECT_EQ(r.top, 494 + 2 + 42);
  // A shifted character lies on the right half.
  const Rect upperA = keyboard.GetKeyRectForChar(u'A');
  // The wide layout has no separate shifted table on screen: a shifted character is the plain
  // key's rectangle moved right by kWideHalfOffset.
  EXPECT_EQ(upperA.left, keyboard.GetKeyRect(2, 0).left + Keyboard::kWideHalfOffset);
}

TEST_F(KeyboardTest, TablesAsTheKeysShowThem) {
  // KeyboardChar takes a table, a row and a column, in the order the keys are laid out.
  EXPECT_EQ(KeyboardChar(KeyboardTable::Plain, 1, 0), u'q');
  EXPECT_EQ(KeyboardChar(KeyboardTable::Shifted, 3, 10), u'}');
  EXPECT_EQ(KeyboardChar(KeyboardTable::Plain, 4, 10), char16_t{231});
  EXPECT_EQ(KeyboardChar(KeyboardTable::Shifted, 5, 10), char16_t{255});
  EXPECT_EQ(KeyboardChar(KeyboardTable::Plain, 4, 0), u' ');
  // With gLowResOnVga set, the keys at row 4 and row 5 of column 0 hold characters instead of Caps
  // and Shift; the flag is cleared again before the IsShiftedChar checks.
  gLowResOnVga = true;
  EXPECT_EQ(KeyboardChar(KeyboardTable::Plain, 4, 0), char16_t{221});
  EXPECT_EQ(KeyboardChar(KeyboardTable::Plain, 5, 0), char16_t{220});
  EXPECT_EQ(KeyboardChar(KeyboardTable::Shifted, 5, 0), char16_t{128});
  gLowResOnVga = false;
  EXPECT_TRUE(keyboard.IsShiftedChar(u'Q'));
  EXPECT_TRUE(keyboard.IsShiftedChar(char16_t{239}));
  EXPECT_FALSE(keyboard.IsShiftedChar(u'q'));
  EXPECT_FALSE(keyboard.IsShiftedChar(u'7'));
}

// Each case lists the keys pressed, the box text before and after, and the Caps and Shift states
// expected afterwards.
struct Sequence {
  std::vector<std::string> keys;
  std::u16string before, after;
  bool caps, shift;
};

TEST_F(KeyboardTest, TypingSequences) {
  // Taken together, the cases show that Shift clears after a character is typed but stays set
  // after backspace, that Caps stays set, and that Shift with backspace, or Caps alone with
  // backspace, empties the box.
  const Sequence cases[] = {
      {{"shift", "a"}, u"", u"A", false, false},
      {{"caps", "a", "b"}, u"", u"AB", true, false},
      // Both on cancel out.
      {{"caps", "shift", "a"}, u"", u"a", true, false},
      // The space bar types a space whatever the shift, and keeps it.
      {{"shift", "space", "a"}, u"", u" A", false, false},
      {{"shift", "bksp"}, u"abc", u"", false, true},
      {{"bksp"}, u"abc", u"ab", false, false},
      {{"caps", "bksp"}, u"abc", u"", true, false},
      // With both on the key shows the arrow, and erases one character.
      {{"caps", "shift", "bksp"}, u"abc", u"ab", true, true},
      {{"shift", "shift", "1"}, u"", u"1", false, false},
      {{"shift", "1"}, u"", u"!", false, false},
  };
  for (const Sequence& c : cases) {
    // The keyboard and the box are shared by all cases, so both are reset before each sequence.
    keyboard.caps = keyboard.shift = false;
    box.Clear();
    box.InsertText(c.before);
    for (const std::string& key : c.keys) Press(key);
    std::string trace;
    for (const std::string& key : c.keys) trace += key + " ";
    EXPECT_EQ(box.GetText(), c.after) << trace;
    EXPECT_EQ(keyboard.caps, c.caps) << trace;
    EXPECT_EQ(keyboard.shift, c.shift) << trace;
  }
}

TEST_F(KeyboardTest, PenDownGates) {
  EXPECT_TRUE(Tap(1, 0));
  EXPECT_EQ(box.GetText(), u"q");
  EXPECT_TRUE(keyboard.IsPressed());
  // A point on the edge between two keys takes neither.
  EXPECT_FALSE(keyboard.OnPenDown(Point{26, 200}));
  // Each gate is set on its own and cleared again, so only that gate can cause the refusal.
  for (bool* gate : {&gInputPadHidden, &gInputPadCollapsed, &gModalActive}) {
    *gate = true;
    EXPECT_FALSE(Tap(1, 1));
    *gate = false;
  }
  keyboard.active = false;
  EXPECT_FALSE(Tap(1, 1));
  keyboard.active = true;
  // A tutorial lets only the allowed key through.
  gInputRestricted = true;
  // While input is restricted, only a tap inside the allowed key gets through: (1, 1) is refused
  // and (1, 2) types 'e'.
  gAllowedInputRect = keyboard.GetKeyRect(1, 2);
  EXPECT_FALSE(Tap(1, 1));
  EXPECT_TRUE(Tap(1, 2));
  EXPECT_EQ(box.GetText(), u"qe");
  gInputRestricted = false;
  // Without a pen down the key is marked but types nothing.
  SetPenDown(false);
  // With the pen up, OnPenDown returns false and the box keeps "qe".
  EXPECT_FALSE(Tap(1, 3));
  EXPECT_EQ(box.GetText(), u"qe");
}

// On the wide layout each key types its plain character on the left half and its shifted character
// on the right half, so the Caps and Shift positions type characters 221 and 128 and neither state
// is ever set.
TEST_F(KeyboardTest, WideKeyboardTypesBothHalvesAndHasNoShiftKeys) {
  gLowResOnVga = true;
  keyboard.SetPosition(0, 494);
  EXPECT_TRUE(Tap(1, 0));
  EXPECT_TRUE(Tap(1, 0, Keyboard::kWideHalfOffset));
  EXPECT_TRUE(Tap(4, 0));
  EXPECT_TRUE(Tap(5, 0, Keyboard::kWideHalfOffset));
  EXPECT_EQ(box.GetText(), (std::u16string{u'q', u'Q', 221, 128}));
  EXPECT_FALSE(keyboard.caps);
  EXPECT_FALSE(keyboard.shift);
  // The right half of the space bar also types a plain space.
  EXPECT_TRUE(Tap(5, 5, Keyboard::kWideHalfOffset));
  EXPECT_EQ(box.GetText().back(), u' ');
  // The left half of backspace erases one character (5 becomes 4), and its right half empties the
  // box.
  EXPECT_TRUE(Tap(0, 10));
  EXPECT_EQ(box.GetText().size(), 4u);
  EXPECT_TRUE(Tap(0, 10, Keyboard::kWideHalfOffset));
  EXPECT_EQ(box.GetText(), u"");
}

// One hint step: the expression to reach, the box text so far, the keyboard state, the key
// expected to be allowed next, and whether the expression counts as done.
struct HintCase {
  const char16_t* expression;
  const char16_t* typed;
  bool caps, shift;
  // The key expected in gAllowedInputRect; row -1: the space bar, row -2:
  // left untouched.
  int32_t row, column;
  bool done;
};

TEST_F(KeyboardTest, HintPointsAtTheNextKey) {
  const HintCase cases[] = {
      {u"Ab", u"", false, false, 5, 0, false},   // upper case: Shift first
      {u"Ab", u"", false, true, 2, 0, false},    // Shift on: the letter
      {u"Ab", u"", true, false, 2, 0, false},    // Caps on: the letter
      {u"Ab", u"A", true, false, 5, 0, false},   // Caps on, lower case next: Shift
      {u"Ab", u"A", true, true, 3, 4, false},    // both on: plain
      {u"a b", u"a", false, false, -1, 0, false},
      {u"a b", u"a", false, true, -1, 0, false},  // a space is never shifted
      {u"x=3", u"x", false, false, 2, 10, false},
      {u"ab", u"abc", false, false, -2, 0, false},  // the box is longer
      {u"ab", u"xy", false, false, -2, 0, true},    // only the lengths count
  };
  // This sentinel shows whether HintNextKey wrote gAllowedInputRect at all.
  const Rect untouched{1, 2, 3, 4};
  for (const HintCase& c : cases) {
    box.Clear();
    box.InsertText(c.typed);
    keyboard.caps = c.caps;
    keyboard.shift = c.shift;
    gAllowedInputRect = untouched;
    std::u16string text;
    // out starts at 9s, and the check below confirms that the hinted key goes to
    // gAllowedInputRect, not to out.
    Rect out{9, 9, 9, 9};
    // The result is true only when the hint counts as done, and done compares lengths: "xy"
    // against "ab" is done, while "abc" against "ab" is neither done nor hinted.
    EXPECT_EQ(keyboard.HintNextKey(text, out, c.expression), c.done);
    EXPECT_EQ(text, u"Enter the expression [yellow]" + std::u16string(c.expression) + u"[/].");
    const Rect want = c.row == -2   ? untouched
                      : c.row == -1 ? keyboard.GetSpaceBarRect()
                                    : keyboard.GetKeyRect(c.row, c.column);
    // Each message carries the case's index in the table, found by pointer difference.
    EXPECT_EQ(gAllowedInputRect.left, want.left) << static_cast<int>(&c - cases);
    EXPECT_EQ(gAllowedInputRect.top, want.top) << static_cast<int>(&c - cases);
    EXPECT_EQ(gAllowedInputRect.right, want.right) << static_cast<int>(&c - cases);
    EXPECT_EQ(out.left, 9);
  }
  // With no focused box, HintNextKey returns false and leaves the text untouched.
  SetFocusedTextBox(nullptr);
  std::u16string text = u"kept";
  Rect out{};
  EXPECT_FALSE(keyboard.HintNextKey(text, out, u"a"));
  EXPECT_EQ(text, u"kept");
}

TEST_F(KeyboardTest, FollowingTheHintTypesTheExpression) {
  const std::u16string expression = u"My_List = {1,2}";
  // Each pass lets through only the hinted key and taps its centre, and the tap must be accepted;
  // the limit of 100 stops the loop if the hint never reaches done.
  for (int tries = 0; tries < 100; ++tries) {
    std::u16string text;
    Rect out{};
    if (keyboard.HintNextKey(text, out, expression)) break;
    gInputRestricted = true;
    ASSERT_TRUE(keyboard.OnPenDown(Centre(gAllowedInputRect))) << tries;
    gInputRestricted = false;
  }
  EXPECT_EQ(box.GetText(), expression);
}

// The first keyboard made becomes both the instance and gKeyboardPanel; a second one neither
// replaces it nor clears it when destroyed.
TEST_F(KeyboardTest, TheFirstKeyboardIsTheInstance) {
  EXPECT_EQ(Keyboard::GetInstance(), &keyboard);
  EXPECT_EQ(gKeyboardPanel, &keyboard);
  {
    Keyboard second;
    EXPECT_EQ(Keyboard::GetInstance(), &keyboard);
  }
  EXPECT_EQ(Keyboard::GetInstance(), &keyboard);
}

}  // namespace
}  // namespace qm::test

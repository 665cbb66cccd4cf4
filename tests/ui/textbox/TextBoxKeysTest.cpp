// The hardware-key table, row by row and modifier by modifier, and the key
// state read from the platform as the handler sees it.

#include "ui/textbox/TextBoxKeys.h"

#include <gtest/gtest.h>

#include "TextBoxTestSupport.h"

namespace qm::test {
namespace {

// One key list for every case below; the table rows show its 0x25 and 0x27 entries resolving to
// caret moves, while its 0xC1 entry with Shift resolves to nothing.
constexpr KeyList kKeys{0x26, 0x28, 0x25, 0x27, 0xC4, 0xC1, 0xC2, 0xC3};

// One table row: the key code, the four flags in the order ResolveTextBoxKey takes them, and the
// expected kind and text; text is a view, so each string it names must outlive the cases array.
struct KeyCase {
  uint32_t key;
  bool shift, ctrl, caps, forceLower;
  TextBoxKeyKind kind;
  std::u16string_view text;
};

// Builds a string of exactly one code unit, so a chord's expectation is the single character the
// table inserts and nothing more.
std::u16string Glyph(char16_t code) { return std::u16string(1, code); }

TEST(TextBoxKeys, EveryRowOfTheTable) {
  using K = TextBoxKeyKind;
  // Declared before cases and living until the test ends, so the string_views stored in the rows
  // stay valid through the loop.
  const std::u16string e = Glyph(220), phi = Glyph(242), i = Glyph(221), exponent = Glyph(128), pi = Glyph(237),
                       theta = Glyph(229);
  const KeyCase cases[] = {
      // The caret keys of the KeyList and the editing keys, with any modifier.
      {0x27, false, false, false, false, K::CaretRight, u""},
      {0x25, true, true, false, false, K::CaretLeft, u""},
      {8, false, false, false, false, K::Backspace, u""},
      {46, true, true, false, false, K::Delete, u""},
      {32, true, false, false, false, K::Insert, u" "},
      {13, false, false, false, false, K::Nothing, u""},
      // Shift and Ctrl together: the glyph chords, the braces, nothing else.
      {'E', true, true, false, false, K::Insert, e},
      {'F', true, true, false, false, K::Insert, phi},
      {'I', true, true, false, false, K::Insert, i},
      {'N', true, true, false, false, K::Insert, exponent},
      {'P', true, true, true, true, K::Insert, pi},
      {'T', true, true, false, false, K::Insert, theta},
      {188, true, true, false, false, K::Insert, u"},{"},
      {219, true, true, false, false, K::Insert, u"{{"},
      {221, true, true, false, false, K::Insert, u"}}"},
      {'A', true, true, false, false, K::Nothing, u""},
      {'5', true, true, false, false, K::Nothing, u""},
      {187, true, true, false, false, K::Nothing, u""},
      // Ctrl alone is no modifier of the table.
      {'E', false, true, false, false, K::Insert, u"e"},
      // Letters: Shift xor Caps Lock, unless lower case is forced.
      {'Q', false, false, false, false, K::Insert, u"q"},
      {'Q', true, false, false, false, K::Insert, u"Q"},
      {'Q', false, false, true, false, K::Insert, u"Q"},
      {'Q', true, false, true, false, K::Insert, u"q"},
      {'Q', true, false, false, true, K::Insert, u"q"},
      {'Z', false, false, true, true, K::Insert, u"z"},
      // Digits, and with Shift the signs above them.
      {'0', false, false, false, false, K::Insert, u"0"},
      {'9', false, false, true, false, K::Insert, u"9"},
      {'0', true, false, false, false, K::Insert, u")"},
      {'1', true, false, false, false, K::Insert, u"!"},
      {'2', true, false, false, false, K::Insert, u"@"},
      {'6', true, false, false, false, K::Insert, u"^"},
      {'9', true, false, false, false, K::Insert, u"("},
      // The sign keys, plain and with Shift.
      {187, false, false, false, false, K::Insert, u"="},
      {187, true, false, false, false, K::Insert, u"+"},
      {188, false, false, false, false, K::Insert, u","},
      {188, true, false, false, false, K::Insert, u","},
      {189, false, false, false, false, K::Insert, u"-"},
      {189, true, false, false, false, K::Insert, u"_"},
      {190, true, false, false, false, K::Insert, u"."},
      {191, true, false, false, false, K::Insert, u"/"},
      {219, false, false, false, false, K::Nothing, u""},
      {219, true, false, false, false, K::Insert, u"{"},
      {221, false, false, false, false, K::Nothing, u""},
      {221, true, false, false, false, K::Insert, u"}"},
      // Keys the table does not know.
      {186, false, false, false, false, K::Nothing, u""},
      {0xC1, true, false, false, false, K::Nothing, u""},
  };
  for (const KeyCase& c : cases) {
    // The flags go in as one state object in the KeyCase order: shift, ctrl, caps, forceLower.
    const TextBoxKeyAction action = ResolveTextBoxKey(c.key, kKeys, {c.shift, c.ctrl, c.caps, c.forceLower});
    // A failing expectation inside the loop would otherwise not say which row broke; the trace
    // prints the key and all four flags.
    SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl << " caps "
                                    << c.caps << " lower " << c.forceLower);
    EXPECT_EQ(action.kind, c.kind);
    // Both sides become owned strings, so the check compares the text's content.
    EXPECT_EQ(std::u16string(action.text), std::u16string(c.text));
  }
}

class TextBoxKeyDownTest : public TextBoxTest {
protected:
  // The box holds "ab" with the caret between the letters and is focused, so every key of a test
  // acts at position 1 unless an earlier key moved the caret.
  void SetUp() override {
    TextBoxTest::SetUp();
    Place(box, 0, 0, 200, u"ab");
    SetFocusedTextBox(&box);
    box.SetCaret(1);
  }
  TextBox box;
};

TEST_F(TextBoxKeyDownTest, ShiftAndCtrlHeldInTheKeyStateMakeTheChords) {
  // The modifiers come from the platform key state, not from OnKeyDown's arguments; the handler
  // reads them itself.
  platform::SetKeyHeld(0x10, true);
  platform::SetKeyHeld(0x11, true);
  box.OnKeyDown(188, kKeys, false);
  // Inserting the three characters at caret 1 gives "a},{b" and moves the caret to 1 + 3 = 4.
  EXPECT_EQ(box.GetText(), u"a},{b");
  EXPECT_EQ(box.GetCaret(), 4u);
  // The caret point follows the brace texts too (uniform glyphs: 4 apart).
  EXPECT_EQ(gCaretPoint.x, box.GetTextOrigin().x + renderer->GetTextWidth(u"a},{"));
  // The chord adds one glyph at caret 4, leaving the caret at 5.
  box.OnKeyDown('P', kKeys, false);
  EXPECT_EQ(box.GetText(), u"a},{" + Glyph(237) + u"b");
  // A digit with both held inserts nothing.
  box.OnKeyDown('7', kKeys, false);
  // The digit chord resolves to nothing: the caret stays at 5 and the text stays 4 + 1 + 1 = 6
  // code units.
  EXPECT_EQ(box.GetCaret(), 5u);
  EXPECT_EQ(box.GetText().size(), 6u);
}

TEST_F(TextBoxKeyDownTest, CapsLockIsOnWhenItsStateIsNotZero) {
  // Trace: Caps alone gives "X"; Caps with Shift gives "x"; 219 with Shift gives "{"; forced lower
  // case gives "x", so "aXx{xb".
  platform::SetKeyToggled(0x14, true);
  box.OnKeyDown('X', kKeys, false);
  platform::SetKeyHeld(0x10, true);
  box.OnKeyDown('X', kKeys, false);
  box.OnKeyDown(219, kKeys, false);
  box.OnKeyDown('X', kKeys, true);
  EXPECT_EQ(box.GetText(), u"aXx{xb");
}

TEST_F(TextBoxKeyDownTest, CaretKeysStopAtTheEnds) {
  // From caret 1 the first Left reaches 0 and the second is refused.
  box.OnKeyDown(kKeys.left, kKeys, false);
  box.OnKeyDown(kKeys.left, kKeys, false);  // at 0: refused
  EXPECT_EQ(box.GetCaret(), 0u);
  // Four Rights from 0 stop at the end, 2.
  for (int k = 0; k < 4; ++k) box.OnKeyDown(kKeys.right, kKeys, false);
  EXPECT_EQ(box.GetCaret(), 2u);
  // At the end Delete has nothing after the caret, so only the Backspace removes a character,
  // leaving "a".
  box.OnKeyDown(46, kKeys, false);
  box.OnKeyDown(8, kKeys, false);
  EXPECT_EQ(box.GetText(), u"a");
}

TEST_F(TextBoxKeyDownTest, OnlyTheFocusedActiveBoxTakesKeys) {
  TextBox other;
  Place(other, 0, 20, 200, u"z");
  // The other box is not focused, so its own key call changes nothing.
  other.OnKeyDown('A', kKeys, false);
  EXPECT_EQ(other.GetText(), u"z");
  box.active = false;
  // FocusedKeyDown reaches the focused box only while it is active; once it is, 'A' without Shift
  // inserts "a" at caret 1, giving "aab".
  FocusedKeyDown('A', kKeys, false);
  EXPECT_EQ(box.GetText(), u"ab");
  box.active = true;
  FocusedKeyDown('A', kKeys, false);
  EXPECT_EQ(box.GetText(), u"aab");
}

}  // namespace
}  // namespace qm::test

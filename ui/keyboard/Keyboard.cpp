/*
 * Sets up the on-screen keyboard and answers questions about its layout: where each key, the space
 * bar and a given character's key lie, and which key the typing hint should point at next. Its
 * images live in one shared global set, so every keyboard draws from the same images. The first
 * keyboard constructed is remembered as the instance and becomes the keyboard panel; the
 * destructor clears each global that still names it. Key rectangles are worked out from the
 * current x and y on every call, so they follow the keyboard when it moves.
 */
#include "ui/keyboard/Keyboard.h"

#include "ui/keyboard/KeyboardImages.h"
#include "ui/keypad/TypingHint.h"
#include "ui/widget/InputState.h"

namespace qm {

// The destructor of the keyboard this names clears it.
Keyboard* gKeyboard = nullptr;
KeyboardImages gKeyboardImages;

namespace {

// Held until that keyboard is destroyed; a keyboard built after that becomes the next instance.
Keyboard* gFirstKeyboard = nullptr;

}  // namespace

Keyboard::Keyboard() {
  if (gFirstKeyboard == nullptr) {
    gFirstKeyboard = this;
    gKeyboardPanel = this;
  }
  TakeFrameSize(*this, gKeyboardImages.keyboard.Get());
}

Keyboard::~Keyboard() {
  if (gFirstKeyboard == this) gFirstKeyboard = nullptr;
  if (gKeyboardPanel == this) gKeyboardPanel = nullptr;
  if (gKeyboard == this) gKeyboard = nullptr;
}

Keyboard* Keyboard::GetInstance() { return gFirstKeyboard; }

void Keyboard::SetImages(Sprite* keyboard, Sprite* keyHighlight, Sprite* spaceBarHighlight) {
  gKeyboardImages.keyboard.Set(keyboard);
  gKeyboardImages.keyHighlight.Set(keyHighlight);
  gKeyboardImages.spaceBarHighlight.Set(spaceBarHighlight);
  // Shown only by a press on the bar.
  if (spaceBarHighlight) spaceBarHighlight->visible = false;
}

void Keyboard::FreeImages() {
  gKeyboardImages.keyboard.Free();
  gKeyboardImages.keyHighlight.Free();
  gKeyboardImages.spaceBarHighlight.Free();
}

// The key pitch in pixels; the VGA skin's keys are twice the size of the small skin's.
int32_t Keyboard::Pitch() const { return IsVgaSkin() ? 42 : 21; }

Rect Keyboard::GetKeyRect(int32_t row, int32_t column) const {
  const int32_t g = Pitch();
  const bool vga = IsVgaSkin();
  // Example on the VGA skin with x and y at 0, for key (row 1, column 2): left = 2*42 + 8 = 92,
  // top = 42, giving the rectangle 92..134 by 42..84.
  const int32_t left = x + column * g + (vga ? 8 : gLowResOnVga ? 10 : 5);
  const int32_t top = y + row * g + (vga ? 0 : 2);
  return Rect{left, top, left + g, top + g};
}

Rect Keyboard::GetSpaceBarRect() const {
  const Rect first = GetKeyRect(kSpaceBarRow, kSpaceBarFirstColumn);
  const Rect last = GetKeyRect(kSpaceBarRow, kSpaceBarLastColumn);
  // The bar runs from the left edge of its first column to the right edge of its last, so on the
  // VGA skin it is 3 * 42 pixels wide.
  return Rect{first.left, first.top, last.right, last.bottom};
}

bool Keyboard::IsShiftedChar(char16_t c) const {
  // Every position of the shifted table is searched, the special keys included.
  for (int32_t i = 0; i < kKeyboardRows; ++i)
    for (int32_t j = 0; j < kKeyboardColumns; ++j)
      if (KeyboardChar(KeyboardTable::Shifted, i, j) == c) return true;
  return false;
}

namespace {

// found stays false for a character that no key types; the other fields then keep key (0, 0) and
// the plain table.
struct CharKey {
  int32_t row = 0;
  int32_t column = 0;
  KeyboardTable table = KeyboardTable::Plain;
  bool found = false;
};

// The special keys hold spaces in the tables but type none, so only
// character keys are searched.
CharKey FindCharKey(char16_t c) {
  for (int32_t i = 0; i < kKeyboardRows; ++i)
    for (int32_t j = 0; j < kKeyboardColumns; ++j) {
      if (KeyboardKeyKindAt(i, j) != KeyboardKeyKind::Character) continue;
      for (KeyboardTable table : {KeyboardTable::Plain, KeyboardTable::Shifted})
        if (KeyboardChar(table, i, j) == c) return CharKey{i, j, table, true};
    }
  return CharKey{};
}

// Moves the rectangle sideways only; top and bottom are unchanged.
Rect Shifted(Rect r, int32_t dx) { return Rect{r.left + dx, r.top, r.right + dx, r.bottom}; }

}  // namespace

Rect Keyboard::GetKeyRectForChar(char16_t c) const {
  if (c == u' ') return GetSpaceBarRect();
  const CharKey key = FindCharKey(c);
  // A character that was not found gets key (0, 0)'s rectangle.
  const Rect rect = GetKeyRect(key.row, key.column);
  // On the wide keyboard a shifted character is typed on the right half.
  if (gLowResOnVga && key.found && key.table == KeyboardTable::Shifted) return Shifted(rect, kWideHalfOffset);
  return rect;
}

bool Keyboard::HintNextKey(std::u16string& text, Rect&, std::u16string_view expression) const {
  const TypingHintStart start = BeginTypingHint(text, expression);
  // When there is no next character to hint, the result is what BeginTypingHint reported as typed.
  if (!start.next) return start.typed;
  const char16_t c = expression[*start.next];
  const CharKey key = FindCharKey(c);
  // Shift is only needed where the key would type the other table's
  // character; the space bar and keys alike in both tables type theirs.
  const bool sameInBoth = KeyboardChar(KeyboardTable::Plain, key.row, key.column) ==
                          KeyboardChar(KeyboardTable::Shifted, key.row, key.column);
  const bool needsShifted = key.table == KeyboardTable::Shifted;
  // The wide keyboard has no Shift key, so there the hint always points at the character's own
  // key, which lies on the right half when the character is shifted.
  if (c != u' ' && key.found && !sameInBoth && !gLowResOnVga && needsShifted != ShiftedInEffect()) {
    gAllowedInputRect = GetKeyRect(kShiftKey.row, kShiftKey.column);
  } else {
    gAllowedInputRect = GetKeyRectForChar(c);
  }
  return false;
}

}  // namespace qm

// The keyboard's pen-down: the key under the pen, then what it does.

#include "ui/draw/Rect.h"
#include "ui/draw/Sprite.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keyboard/KeyboardImages.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

// Turns a pen down on the keyboard into an action. FindKey maps the point to a row and column,
// searching the right half as well on the wide keyboard. The pressed highlight is then placed, and
// the key's kind decides the action: toggle Caps or Shift, type a space, clear or backspace, or
// type a character. A typed character comes from the shifted table when the right half was hit, or
// when exactly one of Caps and Shift is on; Shift is then turned off, so it lasts for one
// character. The space-bar highlight is hidden at every pen down and shown again only by a press
// on the bar.
Keyboard::KeyHit Keyboard::FindKey(const Point& point) const {
  const int32_t halves = gLowResOnVga ? 2 : 1;
  for (int32_t half = 0; half < halves; ++half)
    for (int32_t i = 0; i < kKeyboardRows; ++i)
      for (int32_t j = 0; j < kKeyboardColumns; ++j) {
        Rect r = GetKeyRect(i, j);
        r.left += half * kWideHalfOffset;
        r.right += half * kWideHalfOffset;
        // The strict test leaves key borders unclaimed. The left half is searched before the
        // right, and the first key that matches wins.
        if (IsStrictlyInside(r, point)) return KeyHit{i, j, half == 1};
      }
  return KeyHit{};
}

void Keyboard::PlaceKeyHighlight(const KeyHit& hit) {
  if (IsVgaSkin()) {
    pressedHighlight_ = Point{x + 2 + 42 * hit.column, y + 10 + 42 * hit.row};
    return;
  }
  const int32_t left = hit.shiftedHalf ? x + 232 : x + 1;
  // Small skin example: key (row 2, column 3) on the right half puts the highlight at (x + 232 +
  // 63, y + 5 + 42). The wide keyboard adds 6 pixels to x.
  pressedHighlight_ = Point{left + 21 * hit.column + (gLowResOnVga ? 6 : 0), y + 5 + 21 * hit.row};
}

void Keyboard::PressSpaceBar(bool shiftedHalf) {
  Sprite* bar = gKeyboardImages.spaceBarHighlight.Get();
  const Sprite* image = gKeyboardImages.keyboard.Get();
  // Without a keyboard image, the widget's height gives the bottom.
  const int32_t bottom = y + (image ? image->GetHeight() : height);
  int32_t left = x + 86;
  if (gLowResOnVga) left += 4 + (shiftedHalf ? kWideHalfOffset : 0);
  spaceBarHighlight_ = Point{left, bottom - (bar ? bar->GetHeight() : 0) - 4};
  if (bar) bar->visible = true;
  FocusedInsertText(u" ");
}

void Keyboard::TypeKey(const KeyHit& hit) {
  const bool shifted = hit.shiftedHalf || ShiftedInEffect();
  FocusedInsertChar(KeyboardChar(shifted ? KeyboardTable::Shifted : KeyboardTable::Plain, hit.row, hit.column));
  shift = false;
}

bool Keyboard::OnPenDown(const Point& point) {
  if (gInputPadHidden || gInputPadCollapsed || !active || !AcceptsInput(point)) return false;
  if (Sprite* bar = gKeyboardImages.spaceBarHighlight.Get()) bar->visible = false;
  const KeyHit hit = FindKey(point);
  if (hit.row >= 0) {
    keyPressed = true;
    pressed = true;
    PlaceKeyHighlight(hit);
  }
  // The highlight has already been placed even if the pen is up, but no key acts then.
  if (IsPenUp() || hit.row < 0) return false;
  switch (KeyboardKeyKindAt(hit.row, hit.column)) {
    case KeyboardKeyKind::Caps: caps = !caps; return true;
    case KeyboardKeyKind::Shift: shift = !shift; return true;
    case KeyboardKeyKind::SpaceBar: PressSpaceBar(hit.shiftedHalf); return true;
    case KeyboardKeyKind::Backspace:
      // Clears exactly when the key shows "Clr".
      if (hit.shiftedHalf || ShiftedInEffect()) {
        FocusedClear();
      } else {
        FocusedBackspace();
      }
      return true;
    case KeyboardKeyKind::Character: break;
  }
  TypeKey(hit);
  return keyPressed;
}

}  // namespace qm

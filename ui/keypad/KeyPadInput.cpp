// The key pad's stylus handling: the name pop-up first, then the input
// gates, then the key under the pen and what it does.
#include <string_view>

#include "math/Glyphs.h"
#include "ui/draw/DrawHelpers.h"
#include "ui/draw/Rect.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// On an empty box these apply to the last answer, so "Ans" goes first.
bool AppliesToLastAnswer(std::u16string_view text) {
  static constexpr char16_t kOperators[][2] = {u"+", u"*", u"/", u"^", {kGlyphSquared, 0}, {kGlyphReciprocal, 0}};
  for (const char16_t* op : kOperators)
    if (text == op) return true;
  return false;
}

}  // namespace

bool CalculatorKeyPad::IsPutAway() { return gInputPadHidden || gInputPadCollapsed; }

int32_t CalculatorKeyPad::KeyAt(const Point& point) const {
  // Key records past the grid (the landscape pad's last ones) are never on
  // the pad, so they take no taps.
  const int32_t onGrid = std::min(keyCount, rows * columns);
  for (int32_t i = 0; i < onGrid; ++i)
    if (IsStrictlyInside(keys[static_cast<size_t>(i)].rect, point)) return i;
  return -1;
}

bool CalculatorKeyPad::OnPenDown(const Point& point) {
  if (IsPopupOpen()) return PopupPenDown(point);
  if (IsPutAway() || !active || gModalActive || (gPenCaptured && !gInputRestricted)) return false;
  const int32_t key = KeyAt(point);
  if (key < 0) return false;
  if (gInputRestricted && !RectEquals(keys[static_cast<size_t>(key)].rect, gAllowedInputRect)) return false;
  PressKey(key);
  return true;
}

bool CalculatorKeyPad::PopupPenDown(const Point& point) {
  if (gInputPadHidden) {
    ClosePopup();
    return false;
  }
  if (namePopup.OnPenDown(point)) return true;
  // Inside the pop-up but on no row: the screen below is not drawn, so
  // nothing there may take the tap.
  if (IsStrictlyInside(namePopup.GetRect(), point)) return true;
  if (gInputRestricted) return false;
  ClosePopup();
  ClearHighlight();
  return true;
}

bool CalculatorKeyPad::OnPopupPenUp(const Point& point, NamePopupPick& pick) {
  pick = NamePopupPick{};
  if (!IsPopupOpen()) return false;
  if (gInputPadHidden) {
    ClosePopup();
    return false;
  }
  if (!namePopup.OnPenUp(point)) return true;
  const int32_t row = namePopup.GetSelection();
  if (row >= 0 && static_cast<size_t>(row) < namePopup.items.size()) {
    const MenuItem& item = namePopup.items[static_cast<size_t>(row)];
    pick = NamePopupPick{true, item.text, item.icon == 0};
  }
  ClosePopup();
  ClearHighlight();
  if (pick.picked && insertsText) FocusedInsertText(pick.InsertedText());
  return true;
}

bool CalculatorKeyPad::OnPenUp(const Point&) {
  if (!IsPutAway() && active) ClearHighlight();
  return false;
}

bool CalculatorKeyPad::OnPenMove(const Point& point) {
  if (IsPopupOpen()) namePopup.OnPenMove(point);
  return true;
}

void CalculatorKeyPad::PressKey(int32_t keyIndex) {
  const KeyRecord& key = keys[static_cast<size_t>(keyIndex)];
  PlaceHighlightOn(keyIndex);
  if (highlightImage) highlightImage->visible = true;
  lastKeyIndex = lastPressedKey = keyIndex;
  lastKeyText = key.labels[static_cast<size_t>(layer)];

  if (keyIndex == layout->secondKey) {
    layer = layer == 1 ? 0 : 1;
    return;
  }
  if (keyIndex == layout->thirdKey) {
    layer = layer == 2 ? 0 : 2;
    return;
  }
  if (const int32_t kind = PopupKindAt(keyIndex, layer); kind != kPopupNone) {
    OpenPopup(kind);
    // A shift spent on a shifted pop-up key (Distr on the landscape pad),
    // as on any other shifted key.
    layer = 0;
    return;
  }
  if (keyIndex == layout->backspaceKey) {
    FocusedBackspace();
    return;
  }
  if (keyIndex == layout->clearKey) {
    FocusedClear();
    return;
  }
  if (insertsText) InsertKeyText(key.texts[static_cast<size_t>(layer)]);
  layer = 0;
}

void CalculatorKeyPad::InsertKeyText(std::u16string_view text) const {
  const TextBox* box = GetFocusedTextBox();
  if (box != nullptr && box->GetText().empty() && AppliesToLastAnswer(text)) FocusedInsertText(u"Ans");
  FocusedInsertText(text);
}

}  // namespace qm

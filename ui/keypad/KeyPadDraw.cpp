// Drawing the key pad: the pop-up, the pad image, the highlight, the
// backspace arrow and the labels. The offsets fit the skin's pad and
// highlight images (see the skin's input-pad art).
#include "ui/draw/Draw.h"
#include "ui/keypad/BackspaceArrow.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/lists/NamePopupFill.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr int32_t kArrowLength = 14;

// The wide pad's right half (keys whose index div 7 is odd) stands 2
// pixels further right on its image.
bool InRightHalfOfWidePad(int32_t keyIndex) { return (keyIndex / 7) % 2 == 1; }

// How far the captions stand from the centre of their key rectangle, to
// sit on the key faces of the skin's pad image (the landscape VGA pad's
// faces are centred on their keys, so that its longest captions, "desolv"
// and "ceiling", stay on them).
Point CaptionShift(int32_t keyIndex) {
  if (gLowResSkinOnVga) return Point{InRightHalfOfWidePad(keyIndex) ? 2 : 0, 2};
  if (gVgaSkin) return Point{gLandscape ? 0 : 4, 8};
  return Point{0, 2};
}

}  // namespace

void CalculatorKeyPad::Draw() {
  if (gInputPadHidden) {
    ClosePopup();
    return;
  }
  if (IsPopupOpen()) {
    namePopup.Draw();
    DrawNoVariablesNotice(namePopup);
  }
  if (gModalActive || gInputPadCollapsed || !active) return;

  LayOutKeys();
  if (padImage) {
    padImage->SetPosition(x, y);
    padImage->Draw();
  }
  if (highlightImage) {
    if (layer == 1 || layer == 2) {
      PlaceHighlightOn(layer == 1 ? layout->secondKey : layout->thirdKey);
      highlightImage->visible = true;
    }
    if (highlightImage->visible) highlightImage->Draw();
  }
  if (layout->backspaceKey >= 0) DrawBackspaceArrow();
  DrawLabels();
}

void CalculatorKeyPad::PlaceHighlightOn(int32_t keyIndex) {
  if (!highlightImage || !HasKey(keyIndex)) return;
  const int32_t column = keyIndex % columns;
  const int32_t row = keyIndex / columns;
  const int32_t w = highlightImage->GetFrameWidth();
  const int32_t h = highlightImage->GetHeight();
  if (gVgaSkin) {
    highlightImage->SetPosition(x + column * (w - 16), row * (h + 9) + y + 10);
    return;
  }
  // The small highlight lights a key from 5 pixels left of its rectangle
  // and from its top (on the portrait pads, which stand on the 18-high menu
  // bar, that is x + column x (w - 7) + 1 and target height + row x (h + 5)
  // - 143); the wide pad's right half stands 2 further right.
  const Rect& rect = keys[static_cast<size_t>(keyIndex)].rect;
  const int32_t left = rect.left - 5 + (gLowResSkinOnVga && InRightHalfOfWidePad(keyIndex) ? 2 : 0);
  highlightImage->SetPosition(left, rect.top);
}

void CalculatorKeyPad::DrawBackspaceArrow() const {
  int32_t ax = x + 212, ay = y + 13;
  if (gLandscape) {
    // Centred where a caption of its key stands, since the landscape
    // pad's backspace key is not in the top row's right corner.
    const Point centre = CaptionCentre(layout->backspaceKey);
    ax = centre.x - kArrowLength / 2;
    ay = centre.y;
  } else if (gLowResSkinOnVga) {
    ax = GetTargetWidth() - 30;
  } else if (gVgaSkin) {
    ax = GetTargetWidth() - 50;
    ay = y + 27;
  }
  qm::DrawBackspaceArrow(ax, ay, kArrowLength, kWhite);
}

Point CalculatorKeyPad::CaptionCentre(int32_t keyIndex) const {
  const Rect& rect = keys[static_cast<size_t>(keyIndex)].rect;
  const Point shift = CaptionShift(keyIndex);
  return Point{rect.left + keyWidth / 2 + shift.x, rect.top + keyHeight / 2 + shift.y - 1};
}

void CalculatorKeyPad::DrawLabels() {
  TextRenderer* renderer = gTextRenderer;
  if (renderer == nullptr) return;
  const size_t l = static_cast<size_t>(layer);
  const int32_t lineHeight = renderer->GetLineHeight();
  for (int32_t i = 0; i < keyCount; ++i) {
    KeyRecord& key = keys[static_cast<size_t>(i)];
    const Point shift = CaptionShift(i);
    const int32_t lx = key.rect.left + keyWidth / 2 + shift.x - renderer->GetTextWidth(key.labels[l]) / 2;
    const int32_t ly = key.rect.top + keyHeight / 2 - lineHeight / 2 + shift.y;
    key.labelPositions[l] = Point{lx, ly - 1};
  }

  const auto drawLabel = [&](int32_t keyIndex) {
    const KeyRecord& key = keys[static_cast<size_t>(keyIndex)];
    renderer->DrawPlainText(key.labels[l], key.labelPositions[l].x, key.labelPositions[l].y);
  };
  renderer->SetColor(kWhite);
  for (int32_t i = 0; i < keyCount; ++i) drawLabel(i);
  // The shift keys, and on the standard pad's "2nd" layer the answer key,
  // stand out in their own colours.
  if (HasKey(layout->secondKey)) {
    renderer->SetColor(kYellow);
    drawLabel(layout->secondKey);
  }
  if (HasKey(layout->thirdKey)) {
    renderer->SetColor(kGreen);
    drawLabel(layout->thirdKey);
  }
  if (layer == 1 && HasKey(layout->yellowKeyInLayer1)) {
    renderer->SetColor(kYellow);
    drawLabel(layout->yellowKeyInLayer1);
  }
  renderer->ResetColor();
}

}  // namespace qm

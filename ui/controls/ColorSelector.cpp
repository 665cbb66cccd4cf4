#include "ui/controls/ColorSelector.h"

#include "ui/controls/ColorPalette.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

ColorSelector::ColorSelector() { TakeSwatchSize(); }

void ColorSelector::TakeSwatchSize() {
  const int32_t side = IsVgaSkin() ? 32 : 16;
  width = side;
  height = side;
}

void ColorSelector::Open() {
  pickedIndex_ = -1;
  open_ = true;
  gModalActive = true;
}

void ColorSelector::Close() {
  // Applies the pick; the pass paints nothing, since the next frame redraws
  // the whole screen anyway.
  paint_ = false;
  PaintPalette();
  paint_ = true;
  pickedIndex_ = -1;
  open_ = false;
  gModalActive = false;
}

Rect ColorSelector::GetCellRect(uint32_t color) {
  lookupColor_ = color;
  paint_ = false;
  PaintPalette();
  paint_ = true;
  return lookupRect_;
}

void ColorSelector::PaintPalette() {
  const PaletteLayout layout = CurrentPaletteLayout();
  for (cellIndex_ = 0; cellIndex_ < kPaletteCells; ++cellIndex_) {
    const uint32_t color = PaletteCellColor(cellIndex_);
    const Rect cell = PaletteCellRect(layout, cellIndex_);
    if (paint_ && gDrawTarget) gDrawTarget->FillArea(&cell, color);
    if (color == lookupColor_) lookupRect_ = cell;
    if (cellIndex_ == pickedIndex_) selectedColor = color;
  }
}

void ColorSelector::Draw() {
  if (!active) return;
  TakeSwatchSize();
  if (open_) {
    PaintPalette();
    return;
  }
  if (gModalActive) return;
  DrawBox(x - 1, y - 1, width + 2, height + 2, swatchFrameColor, 1, selectedColor);
  if (gTextRenderer == nullptr) return;
  const bool small = !IsVgaSkin();
  const int32_t textX = x + width + 8 - (small ? 2 : 0);
  const int32_t textY = y + height / 2 - gTextRenderer->GetLineHeight() / 2 + 2 - (small ? 1 : 0);
  gTextRenderer->DrawMarkup(caption, textX, textY);
}

bool ColorSelector::OnPenDown(const Point& point) {
  if (!open_) return Widget::OnPenDown(point);
  if (gInputRestricted && !IsStrictlyInside(gAllowedInputRect, point)) return false;
  const PaletteLayout layout = CurrentPaletteLayout();
  for (int32_t n = 0; n < kPaletteCells; ++n) {
    if (IsStrictlyInside(PaletteCellRect(layout, n), point)) {
      pickedIndex_ = n;
      Close();
      return true;
    }
  }
  return false;
}

void ColorSelector::OnPress() { Open(); }

}  // namespace qm

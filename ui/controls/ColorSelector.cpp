#include "ui/controls/ColorSelector.h"

#include "ui/controls/ColorPalette.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Black is not offered: its cells are painted on the black screen and show
// nothing, text in it could not be seen, and the settings file keeps a
// colour of 0 as the default red, so a pick of it could not survive a
// restart either. A tap on such a cell is a tap beside the palette.
constexpr uint32_t kUnofferedColor = 0x000000;

}  // namespace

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
      if (PaletteCellColor(n) == kUnofferedColor) return false;
      pickedIndex_ = n;
      Close();
      return true;
    }
  }
  return false;
}

void ColorSelector::OnPress() { Open(); }

}  // namespace qm

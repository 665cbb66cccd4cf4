#pragma once
// A colour swatch that opens a modal palette of 165 colours and takes the
// colour of the cell tapped.
//
// While open the selector holds gModalActive, so other controls neither
// draw nor take input; only a tap on a cell closes it. An owner whose other
// controls ignore the gates (sliders) must offer the pen to an open
// selector first: IsOpen says when.
//
// The pick is applied by one more walk of the palette when it closes. The
// picked index is cleared when the palette opens and once the pick has been
// applied, so no later walk (a look-up, say) can overwrite a colour the
// owner has set meanwhile.

#include <cstdint>

#include "ui/widget/Widget.h"

namespace qm {

class ColorSelector : public Widget {
public:
  // The swatch's size: 16 x 16, 32 x 32 with the VGA skin.
  ColorSelector();

  void Open();
  void Close();
  bool IsOpen() const { return open_; }
  // The cell of that colour (the last one when it occurs more than once),
  // for a tutorial step to frame. A colour not in the palette gives the
  // rectangle of the previous look-up ({0, 0, 0, 0} at first).
  Rect GetCellRect(uint32_t color);

  // Nothing when inactive. Open: the palette (no background). Closed and no
  // modal window open: the swatch and its caption.
  void Draw();
  // Closed: the widget's own hit test, whose press opens the palette. Open:
  // a tap on a cell picks it and closes the palette; elsewhere, and on a
  // black cell (black is not offered), it stays open and the tap is
  // refused.
  bool OnPenDown(const Point& point) override;
  void OnPress() override;

  // Owners read and write it directly.
  uint32_t selectedColor = 0xFFFFFF;
  uint32_t swatchFrameColor = 0x7D7D7D;

private:
  void TakeSwatchSize();
  // Walks every cell: paints it when painting, records the look-up colour's
  // cell and applies the picked one.
  void PaintPalette();

  int32_t cellIndex_ = 0;
  int32_t pickedIndex_ = -1;
  bool open_ = false;
  bool paint_ = true;
  uint32_t lookupColor_ = 0;
  Rect lookupRect_{};
};

}  // namespace qm

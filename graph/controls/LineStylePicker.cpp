/*
 * Builds the line-style picker and draws each style's sample inside the bare box, from its
 * top-left corner (x, y) over its width and height. The "Origin Shade" wedges come from two local
 * helpers.
 */
#include "graph/controls/LineStylePicker.h"

#include <array>
#include <string_view>

#include "graph/controls/SampleBox.h"
#include "graph/plot2d/GraphTypes.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Index = LineStyle.
constexpr std::array<std::u16string_view, 5> kLineStyleNames = {u"Dotted", u"Line", u"Bottom Shade", u"Top Shade",
                                                               u"Origin Shade"};

// How much further in the k-th stroke of a wedge starts (or ends), from 0
// next to the axis up to 3 (6 with the VGA skin) at the wedge's far row.
int32_t WedgeInset(int32_t k) {
  // With a unit of 1, k = 0…5 gives insets 0, 1, 1, 2, 2, 3; with a unit of 2, k = 11 gives 2 × 3
  // = 6.
  const int32_t unit = SkinScaled(1);
  return unit * ((k / unit + 1) / 2);
}

// Left strokes run from the inset column to the middle column on rows going up from the centre
// row. Right strokes run from one column past the middle to the right edge, less the inset, on
// rows going down from just below the centre row.
void DrawOriginShade(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color) {
  const int32_t rows = SkinScaled(6);
  const int32_t centreRow = y + h / 2;
  const int32_t middle = x + w / 2;
  for (int32_t k = 0; k < rows; ++k) {
    DrawHLine(x + WedgeInset(k), centreRow - k, middle, color);
    DrawHLine(middle + 1, centreRow + 1 + k, x + w - WedgeInset(k), color);
  }
}

}  // namespace

LineStylePicker::LineStylePicker() {
  SetPickerItems(*this, kLineStyleNames);
  selected = LineStyleLine;
  MakeBareSampleBox(*this);
}

void LineStylePicker::DrawSample(uint32_t color) {
  if (IsModalActive() || !active) return;
  MakeBareSampleBox(*this);
  Draw();
  const int32_t w = width, h = height;
  switch (selected) {
    case LineStyleDotted:
      // Every second pixel along the 45° diagonal, stepping x and y together up to the box's
      // height.
      for (int32_t i = 0; i <= h; i += 2) DrawPixel(x + i, y + i, color);
      break;
    case LineStyleLine:
      DrawLine(x, y, x + w, y + h, color);
      break;
    case LineStyleBottomShade:
      // Each stroke runs from the left edge at row i to the bottom edge at x + w − i, fanning
      // under the corner-to-corner diagonal; i = 0 is the diagonal itself.
      for (int32_t i = 0; i <= h; ++i) DrawLine(x, y + i, x + w - i, y + h, color);
      break;
    case LineStyleTopShade:
      // The mirror image of the bottom shade: from the top edge at column i to the right edge,
      // fanning above the diagonal.
      for (int32_t i = 0; i <= h; ++i) DrawLine(x + i, y, x + w, y + h - i, color);
      break;
    case LineStyleOriginShade:
      DrawOriginShade(x, y, w, h, color);
      break;
    // An index outside the five leaves the bare box empty.
    default:
      break;
  }
}

}  // namespace qm

/*
 * Builds the fill-style picker over the five style names and paints a style's sample one pixel at
 * a time from the image ComputeFillSample returns. DrawSample resets the bare box, draws it, then
 * fills it; FillSample paints alone at the picker's top-left over its width and height.
 */
#include "graph/controls/FillStylePicker.h"

#include <array>
#include <string_view>

#include "graph/controls/FillSample.h"
#include "graph/controls/SampleBox.h"
#include "ui/draw/Draw.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// Index = FillStyle3D.
constexpr std::array<std::u16string_view, 5> kFillStyleNames = {u"None", u"Random", u"Normal Gradient",
                                                               u"Diagonal Gradient", u"Four Color Gradient"};

}  // namespace

FillStylePicker::FillStylePicker() {
  SetPickerItems(*this, kFillStyleNames);
  selected = 0;
  MakeBareSampleBox(*this);
}

void FillStylePicker::DrawSample(uint32_t color1, uint32_t color2, uint32_t color3, uint32_t color4) {
  if (IsModalActive()) return;
  MakeBareSampleBox(*this);
  Draw();
  FillSample(color1, color2, color3, color4);
}

// The picker's selected index is passed as the style, so an index outside the five gives an empty
// image and the loops draw nothing; "None" gives one column and one row more than the box.
void FillStylePicker::FillSample(uint32_t color1, uint32_t color2, uint32_t color3, uint32_t color4) {
  const FillSampleImage image = ComputeFillSample(selected, width, height, FillColors{color1, color2, color3, color4});
  for (int32_t row = 0; row < image.height; ++row)
    for (int32_t col = 0; col < image.width; ++col) DrawPixel(x + col, y + row, image.At(col, row));
}

}  // namespace qm

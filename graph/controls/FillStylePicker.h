#pragma once
// The drop-down of the five 3D fill styles (FillStyle3D), drawn as a small
// box filled with a sample of the selected style in the graph's colours
// (see FillSample.h). The 3D display options also use one only to paint
// their swatch (FillSample, without the box).

#include <cstdint>

#include "ui/popups/DropDownList.h"

namespace qm {

class FillStylePicker : public DropDownList {
public:
  // "None" selected.
  FillStylePicker();

  // The bare box, then the fill; nothing while a modal window is open.
  void DrawSample(uint32_t color1, uint32_t color2, uint32_t color3, uint32_t color4);
  // The selected style's sample over the picker's rectangle.
  void FillSample(uint32_t color1, uint32_t color2, uint32_t color3, uint32_t color4);
};

}  // namespace qm

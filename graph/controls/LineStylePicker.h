#pragma once
// The drop-down of the five 2D line styles (LineStyle), drawn as a small
// box showing a sample of the selected style in the graph's colour.
//
// The "Origin Shade" sample is two wedges of horizontal strokes, the
// shading of a curve towards the x-axis on both sides of the origin: six
// rows from the centre row up on the left, ending at the middle column and
// starting further in as they rise; six rows below the centre row on the
// right, from just right of the middle column and ending further in as they
// descend (doubled with the VGA skin).

#include <cstdint>

#include "ui/popups/DropDownList.h"

namespace qm {

class LineStylePicker : public DropDownList {
public:
  // "Line" selected.
  LineStylePicker();

  // The bare box, then the sample in the colour (0x00BBGGRR); nothing while
  // a modal window is open or the picker is inactive.
  void DrawSample(uint32_t color);
};

}  // namespace qm

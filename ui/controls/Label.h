#pragma once
// A line of text with colour mark-up in the label's text colour, either
// centred on the target's width (moved by the label's x) or drawn at its
// position, optionally cut with "..." to a clip width. A label has no modal
// test: it draws even while a modal window is open.

#include <cstdint>

#include "ui/widget/Widget.h"

namespace qm {

class Label : public Widget {
public:
  // Its height is the font's line height once a renderer exists.
  Label();

  void Draw();

  // Set by the owner before the first draw; a centred label ignores the
  // clip width.
  bool centred = false;
  // 0: no clipping.
  int32_t clipWidth = 0;
};

}  // namespace qm

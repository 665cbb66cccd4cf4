#pragma once
// Help texts leave a run of spaces where a picture of a control goes. The
// picture is centred in that gap as the font measures it, so that it sits
// between the words in any font; without a renderer, or without a gap, the
// layout's own x is kept. The gap must lie on the label's first line.

#include <cstdint>

#include "ui/controls/Label.h"

namespace qm {

int32_t PictureInGapX(const Label& label, int32_t pictureWidth, int32_t layoutX);

}  // namespace qm

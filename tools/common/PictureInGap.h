#pragma once
// Help texts leave a run of spaces where a picture of a control goes. The
// picture is centred in that gap where the renderer lays the label out (as
// the font measures the text when there is nothing to lay it out on), so
// that it sits between the words in any font; without a renderer, or
// without a gap, the layout's own x is kept. The gap must lie on the
// label's first line.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls/Label.h"

namespace qm {

int32_t PictureInGapX(const Label& label, int32_t pictureWidth, int32_t layoutX);

// The text, for the label, with its gap lengthened where the font leaves it
// narrower than the picture and a space on either side, so that the picture
// takes its own room in the line instead of covering the words beside it.
// Without a renderer, or without a gap, the text is returned as it is.
std::u16string TextWithRoomForPicture(const Label& label, std::u16string_view text, int32_t pictureWidth);

}  // namespace qm

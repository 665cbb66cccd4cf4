#pragma once
// The gallery's screen of the simple controls: labels, a radio group, check
// boxes, text buttons, the close box, tool-bar cells, a divider, a tutorial
// row, both sliders and the colour selector.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeSimpleControlsScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

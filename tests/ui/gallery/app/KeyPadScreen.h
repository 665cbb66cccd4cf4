#pragma once
// The gallery's screen of the calculator key pad (gKeyPad, made with the
// skin): a focused box it types into, a button that adds variables for the
// Vars pop-up, a data-editor stand-in for the List and Matrix pop-ups, and
// the pen routed as the shell routes it. The pad's layout is the skin's:
// standard, wide (small skin on 480 x 640) or landscape.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeKeyPadScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

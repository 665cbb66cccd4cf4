#pragma once
// The gallery's keyboard screens: the on-screen keyboard typing into a text
// box (the wide small-skin keyboard when QUENMORAL_LARGE_GRAPHICS is 0 on a
// 480-wide screen), and the same screen under a running tutorial that
// leads the user key by key.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeKeyboardScreen(int32_t screenWidth, int32_t screenHeight);
std::unique_ptr<GalleryScreen> MakeTutorialScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

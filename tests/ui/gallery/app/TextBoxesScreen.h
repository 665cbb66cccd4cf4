#pragma once
// The gallery's screen of the text boxes: a labelled entry with coloured
// parentheses, a read-only box, the entry's value, the clipboard commands
// as buttons and a history list with separators and a scroll bar.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeTextBoxesScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

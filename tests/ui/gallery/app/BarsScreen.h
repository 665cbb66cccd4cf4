#pragma once
// The gallery's screens of the bars and the pop-ups: "bars" shows the
// program bar, a tab bar, the 2D plot tool bar with a copy of it, a column
// of cells and the menu bar with its menus; "lists" shows the big drop-down
// list, two drop-down lists and a bare one.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeBarsScreen(int32_t screenWidth, int32_t screenHeight);
std::unique_ptr<GalleryScreen> MakeListsScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

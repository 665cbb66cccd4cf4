#pragma once
// The gallery's screen of the cell grid: a list set with entry cells and
// more columns than it shows, and a matrix of fixed shape, with a status
// line of the list's cell counts and the current cell.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeCellGridScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

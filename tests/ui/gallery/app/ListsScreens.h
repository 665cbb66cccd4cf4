#pragma once
// The gallery's list screens: a file list, a catalogue with headers and
// icons, and two list selectors with their shared picker.

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeFileListScreen(int32_t screenWidth, int32_t screenHeight);
std::unique_ptr<GalleryScreen> MakeCatalogueScreen(int32_t screenWidth, int32_t screenHeight);
std::unique_ptr<GalleryScreen> MakeListPickerScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

#pragma once
// The gallery screen of the dialogs: the prompt box in both forms, the save
// dialog and the file browser over the "Calculator" documents folder, each
// opened by a button and answered as a program answers them (an accepted
// save writes the file; the answer line says what came back).

#include <cstdint>
#include <memory>

#include "GalleryScreen.h"

namespace qm::gallery {

std::unique_ptr<GalleryScreen> MakeDialogsScreen(int32_t screenWidth, int32_t screenHeight);

}  // namespace qm::gallery

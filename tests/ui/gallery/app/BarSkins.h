#pragma once
// The class images of the bars and pop-ups for the gallery, as the skin
// loader hands them over: from the pack, but for the landscape menu bar,
// whose four images are loose files in the program's folder. The gallery
// stands in for the installer there and copies them from the build.

#include <cstdint>

#include "ui/graphics/KitContext.h"

namespace qm {
class ResourcePack;
}

namespace qm::gallery {

// After SetWidgetResources, whose skin facts pick the images.
void LoadBarSkins(KitContext* context, ResourcePack* pack, int32_t screenWidth);
void FreeBarSkins();

}  // namespace qm::gallery

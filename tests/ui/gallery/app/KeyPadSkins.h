#pragma once
// The key pad for the gallery, as the skin loader makes it: the pad with
// its pad and highlight images (from the pack, or loose files in the VGA
// landscape layout) into gKeyPad. The bars' images must be loaded first:
// the pad stands on the menu bar. The drawing target must be the back
// buffer (its size is the screen's).

#include <cstdint>

#include "ui/graphics/KitContext.h"

namespace qm {
class ResourcePack;
}

namespace qm::gallery {

void LoadKeyPadSkins(KitContext* context, ResourcePack* pack);
// Deletes gKeyPad with its images.
void FreeKeyPadSkins();

}  // namespace qm::gallery

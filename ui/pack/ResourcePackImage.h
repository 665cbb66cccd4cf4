#pragma once
// Loading images from the resource pack into kit surfaces.

#include <cstdint>

#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"
#include "ui/graphics/KitSurface.h"

namespace qm {

// Opens the entry, decodes it into the surface and closes the entry again.
KitStatus LoadImageFromPack(KitSurface* surface, uint32_t flags, ResourcePack* pack, const char16_t* path);
// A stored entry is decoded in place from the mapping; a compressed one is
// inflated whole into a temporary buffer first.
KitStatus LoadImageFromPackEntry(KitSurface* surface, uint32_t flags, PackEntryReader* reader);

}  // namespace qm

#pragma once
// The gallery's skin: the shell's own skin loader, in the skin the screen
// size picks (VGA for 480- and 640-wide screens, unless
// QUENMORAL_LARGE_GRAPHICS is 0 on a 480-wide one, as the registry value
// "Large Graphics" would say). The images are freed when it goes.

#include <cstdint>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/skin/SkinLoader.h"
#include "ui/text/TextRenderer.h"

namespace qm {
class ResourcePack;
}

namespace qm::gallery {

class GallerySkin {
public:
  // The drawing target must be the back buffer already (the landscape flag
  // is read from it). A missing image is not an error; a font that does not
  // load is.
  KitStatus Load(KitContext* context, ResourcePack* pack, int32_t screenWidth, int32_t screenHeight);
  TextRenderer* Renderer() const { return loader_.Renderer(); }

private:
  SkinLoader loader_;
};

}  // namespace qm::gallery

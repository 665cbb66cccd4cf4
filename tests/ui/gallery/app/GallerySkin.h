#pragma once
// The gallery's own small skin loader: the class-wide images of the
// toolkit's controls and the font, from the resource pack, in the skin the
// screen size picks (VGA for 480- and 640-wide screens, unless
// QUENMORAL_LARGE_GRAPHICS is 0 on a 480-wide one, as the registry value
// "Large Graphics" would say), with the skin globals the controls read. The
// images are freed when it goes.

#include <cstdint>
#include <memory>

#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/text/TextRenderer.h"

namespace qm {
class ResourcePack;
}

namespace qm::gallery {

class GallerySkin {
public:
  GallerySkin() = default;
  GallerySkin(const GallerySkin&) = delete;
  GallerySkin& operator=(const GallerySkin&) = delete;
  ~GallerySkin();

  // The drawing target must be the back buffer already (the landscape flag
  // is read from it). A missing image is not an error; a font that does not
  // load is.
  KitStatus Load(KitContext* context, ResourcePack* pack, int32_t screenWidth);
  TextRenderer* Renderer() const { return renderer_.get(); }

private:
  std::unique_ptr<TextRenderer> renderer_;
};

}  // namespace qm::gallery

#pragma once
// The keyboard's three images, which the gallery's own skin loader does not
// hand out, from the same pack in the skin it chose; held by the screens
// that show the keyboard, for as long as they live.

#include "ui/graphics/KitContext.h"
#include "ui/pack/ResourcePack.h"

namespace qm::gallery {

class KeyboardImagesLoaded {
public:
  KeyboardImagesLoaded();
  KeyboardImagesLoaded(const KeyboardImagesLoaded&) = delete;
  KeyboardImagesLoaded& operator=(const KeyboardImagesLoaded&) = delete;
  ~KeyboardImagesLoaded();

private:
  KitContext context_;
  ResourcePack pack_;
};

}  // namespace qm::gallery

#pragma once
// The close box: frame 1 while latched (raised clear) or pressed, else 0.
// It has no modal or active test of its own.

#include <cstdint>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class CloseButton : public Widget {
public:
  // Sized to the class image's frame when the image is already set.
  CloseButton();

  // In the top-right corner of a screen of that width, at the image's size.
  void PlaceTopRight(int32_t screenWidth);
  void Draw();

  // "/CloseButton.bmp", "/vga/CloseButton.png", 2 frames.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();
};

}  // namespace qm

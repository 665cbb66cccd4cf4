#pragma once
// A horizontal strip. The one small-skin image serves both skins: at x 0,
// an image exactly half the target's width is drawn twice, side by side.

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class Divider : public Widget {
public:
  // Sized to the class image when the image is already set.
  Divider();

  // Nothing while a modal window is open or when inactive.
  void Draw();

  // "/Divider.bmp" in both skins, 1 frame.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();
};

}  // namespace qm

#pragma once
// A push button with a centred plain caption.
//
// While raised it is momentary: the press shows the pushed frame until the
// first draw after the pen has gone up. An owner latches it by clearing
// raised; a latched button uses the image's third frame when it has one.

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class TextButton : public Widget {
public:
  TextButton();

  // The size of the class image's frame (when the image is set); also
  // applied at every draw.
  void FitToSkin();
  void Draw();

  // "/Button.bmp", "/vga/Button.png", 2 frames.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();
};

}  // namespace qm

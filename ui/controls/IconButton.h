#pragma once
// A tool-bar cell: the small-button frame with an icon from the strip of 39.
//
// Frames of the cell image: 0 up, 1 down or latched, 2 inactive. A raised
// cell is momentary (its press shows until the first draw after the pen
// has gone up), a latched one (raised clear) stays down, and a bound flag
// owned elsewhere overrides both and flips on every press. Inactive only
// changes the look: presses are refused through enabled and active.

#include <cstdint>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class IconButton : public Widget {
public:
  // Sized to the frame image when it is already set.
  IconButton();

  void OnPress() override;
  // From then on the bound bool picks the frame and each press flips it;
  // null unbinds.
  void BindFlag(bool* flag) { boundFlag = flag; }
  // Nothing while a modal window is open or without a frame image.
  void Draw();

  // "/SmallButton.bmp", "/vga/SmallButton.png", 3 frames.
  static void SetFrameSkin(Sprite* image);
  // "/ImageList.bmp", "/vga/ImageList.png", 39 frames.
  static void SetIconSkin(Sprite* image);
  static void FreeSkins();
  static Sprite* GetFrameSkin();
  static Sprite* GetIconSkin();

  // -1: no icon; an index the strip does not have draws none either.
  int32_t iconIndex = -1;
  bool inactive = false;
  bool* boundFlag = nullptr;
};

}  // namespace qm

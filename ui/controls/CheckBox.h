#pragma once
// A check box: its image with the caption on its right. A tap anywhere on
// the image toggles it; the caption is not part of the hit area.

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class CheckBox : public Widget {
public:
  // Sized to the class image's frame when the image is already set.
  CheckBox();

  void OnPress() override;
  // Nothing while a modal window is open or when inactive. Frame 1 when
  // checked and raised, else 0 (the VGA image's third frame is never used).
  void Draw();

  // "/CheckBox.bmp" 2 frames, "/vga/CheckBox.png" 3 frames.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();

  bool checked = false;
};

}  // namespace qm

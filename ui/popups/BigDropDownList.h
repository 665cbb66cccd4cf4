#pragma once
// The drop-down list with the larger, full-width box image (the formulas
// screen's chooser): wide insets keep its text and panel off the box's
// decorations.

#include "ui/popups/DropDownList.h"

namespace qm {

class BigDropDownList : public DropDownList {
public:
  // Insets 40 and 30, text 2 lower (80, 60 and 4 with the VGA skin).
  BigDropDownList();
  ~BigDropDownList() override;

  void Draw() override;

  // "/BigDropDownBox.bmp", "/vga/BigDropDownBox.png", 2 frames: closed, open.
  static void SetSkin(Sprite* image);
  static void FreeSkin();
  static Sprite* GetSkin();

protected:
  Sprite* BoxImage() const override;
};

}  // namespace qm

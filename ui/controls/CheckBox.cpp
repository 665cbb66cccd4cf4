/*
 * One class image serves every check box and gives its size, taken when the box is built or at its
 * first draw. OnPress toggles the checked flag.
 */
#include "ui/controls/CheckBox.h"

#include "ui/controls/ControlSkin.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gCheckImage;

}  // namespace

CheckBox::CheckBox() { TakeFrameSize(*this, gCheckImage.Get()); }

void CheckBox::OnPress() { checked = !checked; }

void CheckBox::Draw() {
  Sprite* image = gCheckImage.Get();
  TakeFrameSizeIfUnset(*this, image);
  if (gModalActive || !active) return;
  DrawCaptionBeside(*this, image, 2);
  // A checked box that is pressed down (raised clear) shows frame 0.
  DrawImageFrame(image, x, y, checked && raised ? 1 : 0);
}

void CheckBox::SetSkin(Sprite* image) { gCheckImage.Set(image); }

void CheckBox::FreeSkin() { gCheckImage.Free(); }

Sprite* CheckBox::GetSkin() { return gCheckImage.Get(); }

}  // namespace qm

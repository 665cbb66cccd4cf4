/*
 * A DropDownList with its own box image. The image is held in one class-wide slot that SetSkin,
 * FreeSkin, GetSkin and BoxImage share, so every instance draws with the same sprite.
 */
#include "ui/popups/BigDropDownList.h"

#include "ui/controls/ControlSkin.h"
#include "ui/draw/Draw.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gBigBoxImage;

constexpr uint32_t kLowResLineColor = 0xDDAD7C;

}  // namespace

BigDropDownList::BigDropDownList() {
  const bool vga = IsVgaSkin();
  leftInset = vga ? 80 : 40;
  rightInset = vga ? 60 : 30;
  textYOffset = vga ? 4 : 2;
  if (visible) TakeFrameSize(*this, gBigBoxImage.Get());
}

BigDropDownList::~BigDropDownList() = default;

Sprite* BigDropDownList::BoxImage() const { return gBigBoxImage.Get(); }

void BigDropDownList::Draw() {
  // In the low-resolution mode, a line is drawn across the control's bottom row before the box.
  if (gLowResOnVga) DrawHLineAcross(y + height - 1, kLowResLineColor);
  // The offset the box's text is drawn with in the VGA skin.
  if (IsVgaSkin()) textYOffset = 2;
  DrawWithSkin(gBigBoxImage.Get());
}

void BigDropDownList::SetSkin(Sprite* image) { gBigBoxImage.Set(image); }

void BigDropDownList::FreeSkin() { gBigBoxImage.Free(); }

Sprite* BigDropDownList::GetSkin() { return gBigBoxImage.Get(); }

}  // namespace qm

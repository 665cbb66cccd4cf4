/*
 * One class image serves every close box; its frame width gives the box's size and its
 * right-corner place.
 */
#include "ui/controls/CloseButton.h"

#include "ui/controls/ControlSkin.h"

namespace qm {

namespace {

ClassImage gCloseImage;

}  // namespace

CloseButton::CloseButton() { TakeFrameSize(*this, gCloseImage.Get()); }

void CloseButton::PlaceTopRight(int32_t screenWidth) {
  TakeFrameSize(*this, gCloseImage.Get());
  // On a 240-wide screen with a 20-wide image, x is 220.
  x = screenWidth - FrameWidth(gCloseImage.Get());
  y = 0;
}

void CloseButton::Draw() {
  Sprite* image = gCloseImage.Get();
  TakeFrameSizeIfUnset(*this, image);
  DrawImageFrame(image, x, y, !raised || pressed ? 1 : 0);
}

void CloseButton::SetSkin(Sprite* image) { gCloseImage.Set(image); }

void CloseButton::FreeSkin() { gCloseImage.Free(); }

Sprite* CloseButton::GetSkin() { return gCloseImage.Get(); }

}  // namespace qm

/*
 * Draws a horizontal strip from the one class image in gDividerImage. Each instance is sized from
 * the image's frame when it is built, or at the first draw that finds it still unsized.
 */
#include "ui/controls/Divider.h"

#include "ui/controls/ControlSkin.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gDividerImage;

}  // namespace

Divider::Divider() { TakeFrameSize(*this, gDividerImage.Get()); }

void Divider::Draw() {
  Sprite* image = gDividerImage.Get();
  TakeFrameSizeIfUnset(*this, image);
  if (gModalActive || !active) return;
  DrawImageFrame(image, x, y, 0);
  const int32_t half = gSpriteTarget ? gSpriteTarget->GetWidth() / 2 : 0;
  // Example: a frame 160 wide on a target 320 wide, at x 0, draws a second copy at x 160, so the
  // strip spans the whole row.
  if (x == 0 && FrameWidth(image) == half) DrawImageFrame(image, half, y, 0);
}

void Divider::SetSkin(Sprite* image) { gDividerImage.Set(image); }

void Divider::FreeSkin() { gDividerImage.Free(); }

Sprite* Divider::GetSkin() { return gDividerImage.Get(); }

}  // namespace qm

/*
 * Draws a tool-bar cell from two class images, the cell frame and the icon strip drawn over it. An
 * inactive cell returns early with frame 2. Otherwise a bound flag picks the frame ahead of the
 * raised and pressed state, and a caption, when there is one, is centred over both.
 */
#include "ui/controls/IconButton.h"

#include "ui/controls/ControlSkin.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gCellImage;
ClassImage gIconStrip;

constexpr int32_t kInactiveFrame = 2;

}  // namespace

IconButton::IconButton() { TakeFrameSize(*this, gCellImage.Get()); }

void IconButton::OnPress() {
  // Without a bound flag a press changes nothing here, and the frame comes from raised and
  // pressed.
  if (boundFlag) *boundFlag = !*boundFlag;
}

void IconButton::Draw() {
  Sprite* cell = gCellImage.Get();
  if (gModalActive || cell == nullptr) return;
  // Unlike the other controls, the size is retaken at every draw, so a new cell image resizes
  // every instance at its next draw.
  TakeFrameSize(*this, cell);
  const bool vga = IsVgaSkin();
  // Icon inset inside the cell: 2,2 on the small skin, 5,4 with VGA.
  const int32_t iconX = x + (vga ? 5 : 2);
  const int32_t iconY = y + (vga ? 4 : 2);
  if (inactive) {
    DrawImageFrame(cell, x, y, kInactiveFrame);
    DrawImageFrame(gIconStrip.Get(), iconX, iconY, iconIndex);
    return;
  }
  // A cell that is neither raised nor bound to a flag always shows frame 1, the latched look.
  int32_t frame = 1;
  if (raised) {
    if (IsPenUp()) ClearPressed();
    frame = pressed ? 1 : 0;
  }
  if (boundFlag) frame = *boundFlag ? 1 : 0;
  DrawImageFrame(cell, x, y, frame);
  DrawImageFrame(gIconStrip.Get(), iconX, iconY, iconIndex);
  if (caption.empty() || gTextRenderer == nullptr) return;
  // The caption drops 1 pixel below centre on the small skin and 3 with VGA.
  const Point at = CenteredCaptionOrigin(*this, caption, vga ? 3 : 1);
  gTextRenderer->DrawMarkup(caption, at.x, at.y);
}

void IconButton::SetFrameSkin(Sprite* image) { gCellImage.Set(image); }

void IconButton::SetIconSkin(Sprite* image) { gIconStrip.Set(image); }

void IconButton::FreeSkins() {
  gCellImage.Free();
  gIconStrip.Free();
}

Sprite* IconButton::GetFrameSkin() { return gCellImage.Get(); }

Sprite* IconButton::GetIconSkin() { return gIconStrip.Get(); }

}  // namespace qm

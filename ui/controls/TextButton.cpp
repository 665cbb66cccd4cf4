/*
 * Draws a push button from one class image, refitting its size to the image's frame at every draw.
 * Its plain caption is centred over it, lowered by the shared caption offset.
 */
#include "ui/controls/TextButton.h"

#include "ui/controls/ControlSkin.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

ClassImage gButtonImage;

}  // namespace

TextButton::TextButton() { FitToSkin(); }

void TextButton::FitToSkin() { TakeFrameSize(*this, gButtonImage.Get()); }

void TextButton::Draw() {
  // The size is refit before the modal and active tests, so the size stays matched to the image
  // even when nothing is drawn.
  FitToSkin();
  if (gModalActive || !active) return;
  if (IsPenUp()) ClearPressed();
  Sprite* image = gButtonImage.Get();
  if (visible && image) {
    int32_t frame = 0;
    if (!raised) {
      // A latched button uses frame 2 only when the image has exactly 3 frames; with any other
      // count it reuses the pushed frame 1.
      frame = image->GetFrameCount() == 3 ? 2 : 1;
    } else if (pressed) {
      frame = 1;
    }
    DrawImageFrame(image, x, y, frame);
  }
  // The caption is still drawn when visible is false or no image is set.
  if (gTextRenderer == nullptr) return;
  const Point at = CenteredCaptionOrigin(*this, caption, 1 + gButtonCaptionOffset);
  gTextRenderer->DrawPlainText(caption, at.x, at.y);
}

void TextButton::SetSkin(Sprite* image) { gButtonImage.Set(image); }

void TextButton::FreeSkin() { gButtonImage.Free(); }

Sprite* TextButton::GetSkin() { return gButtonImage.Get(); }

}  // namespace qm

/*
 * These are sizing and drawing helpers shared by the controls. A null image gives sizes of 0 and
 * draws nothing, so controls can be built before their skins are loaded and take their size later.
 */
#include "ui/controls/ControlSkin.h"

#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

int32_t FrameWidth(const Sprite* image) { return image ? image->GetFrameWidth() : 0; }

int32_t FrameHeight(const Sprite* image) { return image ? image->GetHeight() : 0; }

void TakeFrameSize(Widget& widget, const Sprite* image) {
  if (image) {
    widget.width = FrameWidth(image);
    widget.height = FrameHeight(image);
  }
}

void TakeFrameSizeIfUnset(Widget& widget, const Sprite* image) {
  if (widget.width == 0 && widget.height == 0) TakeFrameSize(widget, image);
}

void DrawImageFrame(Sprite* image, int32_t x, int32_t y, int32_t frame) {
  // A frame outside the image's frames draws nothing.
  if (image == nullptr || frame < 0 || frame >= image->GetFrameCount()) return;
  image->SetPosition(x, y);
  image->SetFrame(frame);
  image->Draw();
}

void DrawCaptionBeside(const Widget& widget, const Sprite* image, int32_t vgaDrop) {
  if (gTextRenderer == nullptr) return;
  // The caption sits 4 pixels right of the image and is centred on its height; vgaDrop lowers it
  // on the VGA skin only.
  const int32_t textX = widget.x + FrameWidth(image) + 4;
  const int32_t textY = widget.y + FrameHeight(image) / 2 - gTextRenderer->GetLineHeight() / 2 +
                        (IsVgaSkin() ? vgaDrop : 0);
  gTextRenderer->DrawMarkup(widget.caption, textX, textY);
}

Point CenteredCaptionOrigin(const Widget& widget, std::u16string_view caption, int32_t drop) {
  const int32_t textWidth = gTextRenderer ? gTextRenderer->GetTextWidth(caption) : 0;
  const int32_t lineHeight = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  // A widget 100 wide with a caption 40 wide gives x + 50 - 20 = x + 30.
  return Point{widget.x + widget.width / 2 - textWidth / 2, widget.y + widget.height / 2 - lineHeight / 2 + drop};
}

}  // namespace qm

/*
 * Draws a caption through the global text renderer. The height is re-read from the renderer at
 * each draw, and the renderer's colour is reset once the text is drawn.
 */
#include "ui/controls/Label.h"

#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

Label::Label() {
  if (gTextRenderer) height = gTextRenderer->GetLineHeight();
}

void Label::Draw() {
  TextRenderer* renderer = gTextRenderer;
  if (renderer == nullptr) return;
  // A label built before the renderer existed gets its height here, at its first draw.
  height = renderer->GetLineHeight();
  renderer->SetColor(textColor);
  if (centred) {
    const KitSurface* target = renderer->GetTarget();
    const int32_t targetWidth = target ? target->GetWidth() : 0;
    // Halves by arithmetic shift: rounded toward minus infinity.
    const int32_t left = (targetWidth >> 1) + x - (renderer->GetTextWidth(caption) >> 1);
    // Example: target 320, x 10, text 51 wide gives left = 160 + 10 - 25 = 145.
    renderer->DrawMarkup(caption, left, y);
  } else if (clipWidth != 0) {
    renderer->DrawTextClipped(caption, x, y, clipWidth);
  } else {
    renderer->DrawMarkup(caption, x, y);
  }
  renderer->ResetColor();
}

}  // namespace qm

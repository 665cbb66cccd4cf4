/*
 * Builds gKeyPad at the drawing target's size, with a pad image and a highlight image, and
 * FreeKeyPadSkins deletes it and nulls the pointer. On the VGA landscape layout both images are
 * loose files loaded without a pack; otherwise they come from the pack, and the small skin picks
 * the 480 pad when gLowResSkinOnVga is set.
 */
#include "KeyPadSkins.h"

#include <memory>

#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

void LoadKeyPadSkins(KitContext* context, ResourcePack* pack) {
  const bool vga = IsVgaSkin();
  const auto packed = [&](const char16_t* small, const char16_t* large, int32_t frames) {
    return new Sprite(context, pack, vga ? large : small, frames);
  };
  std::unique_ptr<Sprite> padImage, highlight;
  if (vga && gLandscape) {
    // Installed beside the bars' loose images.
    padImage = std::make_unique<Sprite>(context, 0, u"Landscape/CalculatorButtonPad.png", 1);
    highlight = std::make_unique<Sprite>(context, 0, u"ButtonPadCircuits.png", 1);
  } else {
    padImage.reset(packed(gLowResSkinOnVga ? u"/CalculatorButtonPad480.bmp" : u"/CalculatorButtonPad.bmp",
                          u"/vga/CalculatorButtonPad.png", 1));
    highlight.reset(packed(u"/ButtonPadCircuits.bmp", u"/vga/ButtonPadCircuits.png", 1));
  }
  // Both sprites are moved into the pad, so deleting gKeyPad releases them.
  gKeyPad = new CalculatorKeyPad(GetTargetWidth(), GetTargetHeight(), std::move(padImage), std::move(highlight));
}

void FreeKeyPadSkins() {
  delete gKeyPad;
  gKeyPad = nullptr;
}

}  // namespace qm::gallery

/*
 * Draws the information screen. The constructor copies the computed layout into ten centred labels
 * once. Draw loads the splash sprite on its first call only, choosing the picture and its position
 * by the target width seen then, and on every call draws the sprite and then the labels.
 */
#include "tools/information/InformationScreen.h"

#include "ui/draw/Sprite.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr int32_t kVgaSplashWidth = 480;
constexpr int32_t kSmallSplashY = 18;

// Gives 0 when there is no drawing target, which selects the small picture.
int32_t TargetWidth() { return gSpriteTarget != nullptr ? gSpriteTarget->GetWidth() : 0; }

}  // namespace

InformationScreen::InformationScreen(int32_t screenHeight) {
  const InformationLayout layout = MakeInformationLayout(screenHeight, IsVgaSkin(), gLandscape);
  for (int32_t i = 0; i < kInformationLineCount; ++i) {
    const InformationLine& line = layout.lines[i];
    Label& label = labels_[i];
    label.centred = true;
    label.SetPosition(line.x, line.y);
    label.textColor = line.color;
    label.caption = line.text;
  }
}

InformationScreen::~InformationScreen() {
  if (splash_) splash_->Release();
}

void InformationScreen::Draw(KitContext* context, ResourcePack* pack) {
  if (!splash_) {
    const int32_t width = TargetWidth();
    // Only a target exactly 480 wide gets the VGA picture at the origin; any other width, 640
    // included, centres the small one.
    const bool vgaPicture = width == kVgaSplashWidth;
    splash_ = std::make_unique<Sprite>(context, pack, vgaPicture ? u"/QuenmoralVga.jpg" : u"/Quenmoral.jpg", 1);
    if (vgaPicture)
      splash_->SetPosition(0, 0);
    else
      // Under the program bar, which is higher than 18 with the VGA skin
      // (a 640 x 480 screen shows the small picture).
      splash_->SetPosition((width - splash_->GetFrameWidth()) / 2, gLandscape ? gSkinSpacing : kSmallSplashY);
  }
  // A failed load still leaves splash_ set, so it is never reloaded and only the labels draw.
  if (!KitFailed(splash_->GetLoadResult())) splash_->Draw();
  for (Label& label : labels_) label.Draw();
}

}  // namespace qm

/*
 * Lays out one of each simple control from the simple layout, scaled for the skin, and keeps two
 * click counters that the status label shows. Draw paints the colour selector first and stops
 * there while a modal is up, so an open palette is all that shows. Pen-down goes to an open
 * palette alone, and otherwise to the first control in PenTakers that takes it. Pen-up goes to
 * every control, and the clicks of OK and of the Go row are counted.
 */
#include "SimpleControlsScreen.h"

#include <array>
#include <vector>

#include "SimpleControlsLayout.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Divider.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace simple;

class SimpleControlsScreen : public GalleryScreen {
public:
  SimpleControlsScreen(int32_t screenWidth, int32_t) {
    // Layout constants are doubled with the VGA skin.
    title_.centred = true;
    title_.caption = kTitle;
    title_.SetPosition(0, SkinScaled(kTitleY));
    close_.PlaceTopRight(screenWidth);

    radios_.SetPosition(SkinScaled(kRadioX), SkinScaled(kRadioY));
    // The buttons sit SkinScaled(60 * i) apart, at 0, 60 and 120 small-skin pixels from the
    // group's origin.
    for (int i = 0; i < 3; ++i) radios_.AddButton(kRadioCaptions[i], SkinScaled(kRadioPitch * i), 0);

    const char16_t* checkCaptions[] = {u"Show Zeros", u"Checked"};
    for (int i = 0; i < 2; ++i) {
      checks_[i].SetPosition(SkinScaled(kCheckX[i]), SkinScaled(kCheckY));
      checks_[i].caption = checkCaptions[i];
    }
    checks_[1].checked = true;

    const char16_t* buttonCaptions[] = {u"OK", u"Latched"};
    for (int i = 0; i < 2; ++i) {
      buttons_[i].SetPosition(SkinScaled(kButtonX[i]), SkinScaled(kButtonY));
      buttons_[i].caption = buttonCaptions[i];
    }
    // Latched is drawn pressed in, and so is cell 1 below.
    buttons_[1].raised = false;
    status_.SetPosition(SkinScaled(kStatusX), SkinScaled(kStatusY));

    for (int i = 0; i < kIconCount; ++i) {
      // Cell i sits at 4 + 20 * i before scaling, so the sixth cell is at 104.
      cells_[i].SetPosition(SkinScaled(kIconX + kIconPitch * i), SkinScaled(kIconY));
      cells_[i].iconIndex = kIcons[i];
    }
    cells_[1].raised = false;
    cells_[2].inactive = true;
    // Cell 3 follows flag_, which the screen owns.
    cells_[3].BindFlag(&flag_);
    // Cell 4 has icon -1 and shows this caption instead; cell 5's icon 99 lies past the strip.
    cells_[4].caption = u"Ab";

    divider_.SetPosition(0, SkinScaled(kDividerY));
    go_.SetCaption(u"Calculator I: Basics");
    go_.SetPosition(SkinScaled(kGoX), SkinScaled(kGoY));
    clipped_.caption = kClippedText;
    clipped_.clipWidth = SkinScaled(kClipWidth);
    clipped_.SetPosition(SkinScaled(kClipLabelX), SkinScaled(kClipLabelY));

    slider_.SetPosition(0, SkinScaled(kSliderY));
    // The two-argument SetPosition places the slider, and the one-argument one sets its step, here
    // 5 of 12. The length is screenWidth unscaled, as that is already in screen pixels.
    slider_.SetLength(screenWidth);
    slider_.SetCount(kSliderCount);
    slider_.SetPosition(kSliderStart);
    value_.SetPosition(SkinScaled(kValueX), SkinScaled(kValueY));
    vertical_.SetVertical();
    vertical_.SetPosition(SkinScaled(kVSliderX), SkinScaled(kVSliderY));
    vertical_.SetLength(SkinScaled(kVSliderLength));
    vertical_.SetCount(kVSliderCount);
    vertical_.SetPosition(kVSliderStart);

    selector_.SetPosition(SkinScaled(kSelectorX), SkinScaled(kSelectorY));
    selector_.caption = u"Answer";
    selector_.selectedColor = kSelectorStart;
  }

  void Draw() override {
    // The palette is all that shows while it is open, as on the settings
    // screen.
    selector_.Draw();
    if (IsModalActive()) return;
    title_.Draw();
    close_.Draw();
    radios_.Draw();
    for (CheckBox& box : checks_) box.Draw();
    for (TextButton& button : buttons_) button.Draw();
    // The captions are rebuilt each frame from the counters and the slider positions; at the start
    // they read "OK 0  Go 0" and "Position 5, 2".
    status_.caption = StatusText(okClicks_, goClicks_);
    status_.Draw();
    for (IconButton& cell : cells_) cell.Draw();
    divider_.Draw();
    go_.Draw();
    clipped_.Draw();
    slider_.Draw();
    vertical_.Draw();
    value_.caption = PositionText(slider_.GetPosition(), vertical_.GetPosition());
    value_.Draw();
  }

  void OnPenDown(const Point& point) override {
    // An open palette lies over the sliders, which ignore the input gates:
    // it is asked first.
    if (selector_.IsOpen()) {
      selector_.OnPenDown(point);
      return;
    }
    for (Widget* w : PenTakers())
      if (w->OnPenDown(point)) return;
  }

  void OnPenUp(const Point& point) override {
    for (Widget* w : PenTakers()) {
      const bool clicked = w->OnPenUp(point);
      // The loop does not stop at a click, so every control gets the pen-up, but only OK and the
      // Go row are counted.
      if (clicked && w == &buttons_[0]) ++okClicks_;
      if (clicked && w == &go_) ++goClicks_;
    }
  }

private:
  static constexpr const char16_t* kRadioCaptions[] = {u"Rad", u"Deg", u"Grad"};

  // Every control that takes the pen, in the order it is offered.
  std::vector<Widget*> PenTakers() {
    // Built anew on each call. The sliders come first, ahead of the selector, and the six cells
    // come last, 16 entries in all.
    std::vector<Widget*> takers{&slider_, &vertical_, &selector_, &radios_,     &close_,
                                &go_,     &buttons_[0], &buttons_[1], &checks_[0], &checks_[1]};
    for (IconButton& cell : cells_) takers.push_back(&cell);
    return takers;
  }

  Label title_;
  CloseButton close_;
  RadioButtonGroup radios_;
  std::array<CheckBox, 2> checks_;
  std::array<TextButton, 2> buttons_;
  Label status_;
  std::array<IconButton, kIconCount> cells_;
  bool flag_ = false;
  Divider divider_;
  GoButtonRow go_;
  Label clipped_;
  Slider slider_;
  Slider vertical_;
  Label value_;
  ColorSelector selector_;
  int okClicks_ = 0;
  int goClicks_ = 0;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeSimpleControlsScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<SimpleControlsScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery

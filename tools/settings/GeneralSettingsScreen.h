#pragma once
// Program 1, general settings: the answer and entry settings of the whole
// system as radio groups, a precision slider, check boxes and a colour
// selector, each with a live preview.
//
// The controls take the settings globals once, when the screen is built
// (after the settings file has been read); from then on every draw writes
// each control back into its global, so a change takes effect at once
// everywhere and nothing but this screen changes them while it runs. A
// global that holds a value no control can show (a damaged settings file)
// is shown, and so written back, as its first-start value.
//
// Some previews are made from the global before the control writes it, so
// they show a change one frame late.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/graphics/KitSurfaceTypes.h"
#include "tools/settings/GeneralSettingsLayout.h"

namespace qm {

class ProgramBar;

class GeneralSettingsScreen {
public:
  // Lays the controls out for the drawing target's size and the skin in
  // use, then LoadFromSettings. The screen has neither pad nor menu bar, so
  // its work area is fixed: below the program bar, the screen's height.
  GeneralSettingsScreen();
  GeneralSettingsScreen(const GeneralSettingsScreen&) = delete;
  GeneralSettingsScreen& operator=(const GeneralSettingsScreen&) = delete;
  ~GeneralSettingsScreen();

  void LoadFromSettings();
  // Entered while a tutorial runs: "RPN I: Basics" continues here.
  void OnEnter();
  // The work area is not used: the layout is fixed at construction.
  void Draw(const Rect& workArea, ProgramBar& programBar);
  bool OnPenDown(const Point& point);
  // Only the prompt takes a pen-up.
  bool OnPenUp(const Point& point);

  // For the tests and the tutorial: the controls as laid out.
  RadioButtonGroup& Group(settings::GroupIndex group) { return *groups_[group]; }
  Slider& PrecisionSlider() { return precision_; }
  CheckBox& ShowZerosBox() { return showZeros_; }
  CheckBox& ColorParenthesesBox() { return colorParentheses_; }
  CheckBox& GraphInRadiansBox() { return graphInRadians_; }
  CheckBox& LargeGraphicsBox() { return largeGraphics_; }
  ColorSelector& AnswerColorSelector() { return answerColor_; }
  const PromptBox& LargeGraphicsPrompt() const { return prompt_; }
  // Whether "Large Graphics" is drawn and takes the pen: 480-wide screens.
  bool ShowsLargeGraphics() const { return screenWidth_ == 480; }

private:
  void Build();
  void PlacePortrait(int32_t sliderY);
  void PlaceLandscape(int32_t sliderY);
  void DrawPrecision();
  void DrawGroups();
  void DrawGroupBand(settings::GroupIndex group, const std::u16string* preview);
  void RunTutorialStep(ProgramBar& programBar);
  // The slider ignores the input gates, so it is offered the pen only where
  // another control would take it.
  bool SliderMayTake(const Point& point) const;

  std::u16string scientificSample_;
  std::u16string engineeringSample_;
  std::u16string polarSample_;
  std::u16string rectangularSample_;
  CheckBox showZeros_;
  CheckBox graphInRadians_;
  CheckBox colorParentheses_;
  CheckBox largeGraphics_;
  Slider precision_;
  std::unique_ptr<RadioButtonGroup> groups_[settings::kGroupCount];
  ColorSelector answerColor_;
  Label headers_[settings::kGroupCount];
  Label precisionLabel_;
  Label valueLabel_;
  Label previewLabel_;
  PromptBox prompt_;

  // Where each group's band starts and its preview stands.
  int32_t bandTops_[settings::kGroupCount] = {};
  Point previews_[settings::kGroupCount] = {};
  int32_t screenWidth_ = 0;
  bool landscape_ = false;
};

}  // namespace qm

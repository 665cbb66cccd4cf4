/*
 * Builds the general-settings screen's controls and routes taps to them. The constructor makes the
 * glyph samples, then Build lays every control out for the target width and orientation, and
 * LoadFromSettings copies the globals into them. Build must come first, because it creates the
 * radio groups that LoadFromSettings selects. OnEnter shows the calculator mode again and can
 * start the RPN tutorial at its button step. OnPenDown gives a tap to the first control that takes
 * it, and OnPenUp reaches only the prompt.
 */
#include "tools/settings/GeneralSettingsScreen.h"

#include "math/Glyphs.h"
#include "math/Settings.h"
#include "tools/shell/SettingRanges.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

using namespace settings;

namespace {

// One group's captions in selection-index order; count tells how many of the three slots are used.
struct GroupItems {
  const char16_t* captions[3];
  int32_t count;
};

// Indexed by GroupIndex, so the rows follow that enum's order; an item's index is the value the
// draw writes into its global.
constexpr GroupItems kGroupItems[kGroupCount] = {
    {{u"Radians", u"Degrees", u"Grads"}, 3},
    {{u"Decimal", u"Fraction"}, 2},
    {{u"Normal", u"Scientific", u"Engineering"}, 3},
    {{u"Polar", u"Rectangular"}, 2},
    {{u"Standard", u"RPN"}, 2},
};

// Red in the 0x00BBGGRR order, the answer colour shown when none is stored.
constexpr uint32_t kRed = 0x0000FF;

}  // namespace

GeneralSettingsScreen::GeneralSettingsScreen() {
  // Built once here, since they join fixed glyphs and never change.
  scientificSample_ = std::u16string(u"1.23456") + kGlyphExponentMark + u"5";
  engineeringSample_ = std::u16string(u"123.456") + kGlyphExponentMark + u"3";
  polarSample_ = std::u16string(u"r") + kGlyphE + u"^" + kGlyphTheta + kGlyphImaginaryUnit;
  rectangularSample_ = std::u16string(u"a+b") + kGlyphImaginaryUnit;
  Build();
  LoadFromSettings();
}

GeneralSettingsScreen::~GeneralSettingsScreen() = default;

void GeneralSettingsScreen::Build() {
  // Read once: a later change of size or orientation does not move the controls.
  screenWidth_ = GetTargetWidth();
  landscape_ = gLandscape;
  // Directly below the program bar, across the screen.
  precision_.SetLength(screenWidth_);
  precision_.SetCount(kPrecisionPositions);
  const int32_t sliderY = precision_.GetHeight() + gSkinSpacing - 2;
  precision_.SetPosition(0, sliderY);
  precisionLabel_.caption = u"Precision";
  precisionLabel_.textColor = kHeaderColor;
  showZeros_.caption = u"Show Zeros";
  colorParentheses_.caption = u"Color Parenthesis";
  answerColor_.caption = u"Answer";
  largeGraphics_.caption = u"Large Graphics";
  graphInRadians_.caption = u"Always graph in radians";
  // Each group must exist before the placing functions add buttons to it.
  for (int32_t g = 0; g < kGroupCount; ++g) {
    groups_[g] = std::make_unique<RadioButtonGroup>();
    headers_[g].caption = kGroupHeaders[g];
    headers_[g].textColor = kHeaderColor;
  }
  if (landscape_) {
    PlaceLandscape(sliderY);
  } else {
    PlacePortrait(sliderY);
  }

  prompt_.mode = PromptBox::kOk;
  prompt_.y = kPromptTop;
  prompt_.caption = kLargeGraphicsMessage;
}

void GeneralSettingsScreen::PlacePortrait(int32_t sliderY) {
  // Doubled only where the VGA skin draws a 480-wide screen.
  const int32_t d = screenWidth_ == 480 && IsVgaSkin() ? 2 : 1;
  const int32_t v = SkinScaled(1);
  for (int32_t g = 0; g < kGroupCount; ++g) {
    const int32_t row = kGroupRows[g] * d;
    for (int32_t i = 0; i < kGroupItems[g].count; ++i)
      groups_[g]->AddButton(kGroupItems[g].captions[i], kItemColumns[i] * d, row);
    headers_[g].SetPosition(kHeaderX, row - 16 * d + 1);
    // Example, VGA skin on a 480-wide screen (d and v both 2): the Angle row is 220, its header at
    // 189, band top 188, preview at (280, 189). On a 640-wide VGA screen d is 1 and v is 2, so the
    // row stays 110 while the band top is 78.
    bandTops_[g] = row - 16 * v;
    previews_[g] = Point{kPreviewX * v, bandTops_[g] + 1};
  }
  graphInRadians_.SetPosition(kItemColumns[0] * d, kGraphInRadiansRow * d);
  precisionLabel_.SetPosition(kHeaderX, sliderY - (d == 2 ? 25 : 11));
  showZeros_.SetPosition(10 * d, sliderY + 19 * d);
  colorParentheses_.SetPosition(10 * d, showZeros_.y + showZeros_.GetHeight() + 3 * d);
  // With d 1 the swatch stands at x 150 on the Show Zeros row; with d 2 it stands at x 290 and 2
  // higher.
  answerColor_.SetPosition(showZeros_.x + 140 * d - 10 * (d - 1), showZeros_.y - 2 * (d - 1));
  largeGraphics_.SetPosition(answerColor_.x, colorParentheses_.y);
}

void GeneralSettingsScreen::PlaceLandscape(int32_t sliderY) {
  const int32_t v = SkinScaled(1);
  const int32_t lineHeight = gTextRenderer ? gTextRenderer->GetLineHeight() : 0;
  precisionLabel_.SetPosition(kHeaderX, sliderY - (v == 2 ? 25 : 11));
  // The check boxes share one row; the group rows start 20 below it and follow every 30, both
  // scaled by the skin factor.
  const int32_t checksY = sliderY + 19 * v;
  showZeros_.SetPosition(kLandscapeChecksX[0] * v, checksY);
  colorParentheses_.SetPosition(kLandscapeChecksX[1] * v, checksY);
  answerColor_.SetPosition(kLandscapeChecksX[2] * v, checksY - 2 * (v - 1));
  // Never drawn here (a landscape screen is not 480 wide), but kept beside
  // the swatch as on the other screens.
  largeGraphics_.SetPosition(answerColor_.x, checksY);
  const int32_t firstRow = checksY + kLandscapeFirstRowDrop * v;
  for (int32_t g = 0; g < kGroupCount; ++g) {
    // Example with v 1: the Mode group, g 4, starts 120 below firstRow.
    const int32_t top = firstRow + g * kLandscapeRowPitch * v;
    for (int32_t i = 0; i < kGroupItems[g].count; ++i)
      groups_[g]->AddButton(kGroupItems[g].captions[i], kLandscapeItemColumns[i] * v, top + 1);
    headers_[g].SetPosition(kHeaderX, top + 1);
    bandTops_[g] = top;
    // The preview stands one text line below the header, at the left edge, under the header and
    // not beside it.
    previews_[g] = Point{kHeaderX, top + 1 + lineHeight};
  }
  // On the Angle row's second line, in the first item column.
  graphInRadians_.SetPosition(kLandscapeItemColumns[0] * v, bandTops_[kAngleGroup] + 1 + kLandscapeSecondLine * v);
}

void GeneralSettingsScreen::LoadFromSettings() {
  showZeros_.checked = gShowZeros;
  graphInRadians_.checked = gAlwaysGraphInRadians;
  colorParentheses_.checked = gColorParentheses;
  largeGraphics_.checked = gLargeGraphics;
  // A value out of a control's range shows the first-start value.
  groups_[kComplexGroup]->Select(InRangeOrInitial(gComplexFormat, kComplexFormatRange));
  groups_[kNotationGroup]->Select(InRangeOrInitial(gNotation, kNotationRange));
  groups_[kAngleGroup]->Select(InRangeOrInitial(gAngleMode, kAngleModeRange));
  groups_[kModeGroup]->Select(InRangeOrInitial(gCalculatorMode, kCalculatorModeRange));
  // The answer group has no range check: the bool selects item 1 for fractions and item 0
  // otherwise.
  groups_[kAnswerGroup]->Select(gFractionAnswers ? 1 : 0);
  // Compared before adding, so no stored value can overflow.
  precision_.SetPosition(InRangeOrInitial(gPrecision, kPrecisionRange) + 1);
  // A stored 0 shows red, the same fallback the settings file applies on reading.
  answerColor_.selectedColor = gResultColor == 0 ? kRed : gResultColor;
  // The angle and radians followers are set from the loaded values so that they agree before the
  // first draw.
  gEvalAngleMode = gAngleMode;
  gPlot2DRadians = gPlot3DRadians = gAlwaysGraphInRadians;
}

void GeneralSettingsScreen::OnEnter() {
  // The calculator mode is the one setting that something else changes: a
  // tutorial sets it and puts the user's back at its end. The group shows
  // it again, or the next draw would write the tutorial's mode back.
  if (gCalculatorMode == 0 || gCalculatorMode == 1) groups_[kModeGroup]->Select(gCalculatorMode);
  if (!ScreenTutorialRunning() || gTutorialFrame == nullptr) return;
  // The tutorial continues at its RPN-button step; selecting Standard makes the next draw write
  // mode 0, so the user has to tap RPN to go on.
  gTutorialFrame->SetStepCount(kRpnTutorialSteps);
  gTutorialFrame->SetCurrentStep(kRpnButtonStep);
  groups_[kModeGroup]->Select(0);
}

bool GeneralSettingsScreen::SliderMayTake(const Point& point) const {
  return precision_.AcceptsInput(point);
}

bool GeneralSettingsScreen::OnPenDown(const Point& point) {
  // An open palette lies over the slider: it is asked first.
  if (answerColor_.IsOpen()) return answerColor_.OnPenDown(point);
  if (SliderMayTake(point) && precision_.OnPenDown(point)) return true;
  // Tried in this order, and the first control that takes the tap ends the search, so one tap
  // changes at most one of them.
  Widget* const takers[] = {&answerColor_,
                            &colorParentheses_,
                            &showZeros_,
                            &graphInRadians_,
                            groups_[kAngleGroup].get(),
                            groups_[kNotationGroup].get(),
                            groups_[kComplexGroup].get(),
                            groups_[kModeGroup].get(),
                            groups_[kAnswerGroup].get()};
  for (Widget* w : takers)
    if (w->OnPenDown(point)) return true;
  // Offered only where it is drawn, so a tap on a screen of another width
  // cannot flip a setting the user cannot see.
  if (ShowsLargeGraphics() && largeGraphics_.OnPenDown(point)) {
    // The prompt shows only when the new choice differs from the skin in use: checking prompts
    // when gLowResSkinOnVga is set, and clearing prompts when the VGA skin is loaded. The tap
    // counts as taken either way.
    const bool differsFromSkin = largeGraphics_.checked ? gLowResSkinOnVga : IsVgaSkin();
    if (differsFromSkin) prompt_.Show();
    return true;
  }
  // A tap that no control took goes last to the prompt.
  return prompt_.OnPenDown(point);
}

bool GeneralSettingsScreen::OnPenUp(const Point& point) { return prompt_.OnPenUp(point); }

}  // namespace qm

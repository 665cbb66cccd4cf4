// The general-settings screen in this process: what it takes from the
// settings globals and writes back, which control gets the pen, the
// "Large Graphics" prompt and the steps of "RPN I: Basics".
#include <gtest/gtest.h>

#include <climits>

#include "SettingsScreenFixture.h"
#include "ui/draw/Rect.h"

namespace qm::test {
namespace {

using namespace settings;

// What every global reads after one frame, for stored values in range and
// out of it.
struct StoredCase {
  const char* name;
  int precision, angle, notation, complex, mode;
  uint32_t color;
  int wantPrecision, wantAngle, wantNotation, wantComplex, wantMode;
  uint32_t wantColor;
};

const StoredCase kStoredCases[] = {
    {"in range", 10, 2, 2, 0, 1, 0x00FF00, 10, 2, 2, 0, 1, 0x00FF00},
    {"lowest", -1, 0, 0, 0, 0, 0x000001, -1, 0, 0, 0, 0, 0x000001},
    {"just past", 11, 3, 3, 2, 2, 0x0000FF, -1, 0, 0, 1, 0, 0x0000FF},
    {"below", -2, -1, -1, -1, -1, 0xFFFFFF, -1, 0, 0, 1, 0, 0xFFFFFF},
    {"extremes", INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 0, -1, 0, 0, 1, 0, 0x0000FF},
};

class StoredSettings : public SettingsScreenTest {};

TEST_P(StoredSettings, OutOfRangeFallsBackToTheFirstStartValue) {
  for (const StoredCase& c : kStoredCases) {
    SCOPED_TRACE(c.name);
    gPrecision = c.precision;
    gAngleMode = c.angle;
    gNotation = c.notation;
    gComplexFormat = c.complex;
    gCalculatorMode = c.mode;
    gResultColor = c.color;
    GeneralSettingsScreen& screen = Screen();
    EXPECT_EQ(gEvalAngleMode, c.angle) << "copied at construction, before any frame";
    DrawFrame();
    EXPECT_EQ(gPrecision, c.wantPrecision);
    EXPECT_EQ(gAngleMode, c.wantAngle);
    EXPECT_EQ(gEvalAngleMode, c.wantAngle);
    EXPECT_EQ(gNotation, c.wantNotation);
    EXPECT_EQ(gComplexFormat, c.wantComplex);
    EXPECT_EQ(gCalculatorMode, c.wantMode);
    EXPECT_EQ(gResultColor, c.wantColor);
    EXPECT_EQ(screen.PrecisionSlider().GetPosition(), c.wantPrecision + 1);
  }
}

TEST_P(StoredSettings, DegreesReachTheEvaluatorAndGraphsFollowTheRadiansBox) {
  GeneralSettingsScreen& screen = Screen();
  Tap(Centre(screen.Group(kAngleGroup).items[1]));
  Tap(Centre(screen.GraphInRadiansBox()));
  DrawFrame();
  EXPECT_EQ(gAngleMode, AngleDegrees);
  EXPECT_EQ(gEvalAngleMode, AngleDegrees);
  EXPECT_TRUE(gAlwaysGraphInRadians);
  // The copies for the grapher are taken before the box writes its global:
  // they follow one frame later.
  DrawFrame();
  EXPECT_TRUE(gPlot2DRadians);
  EXPECT_TRUE(gPlot3DRadians);
}

TEST_P(StoredSettings, LargeGraphicsIsOfferedThePenOnlyWhereItIsDrawn) {
  GeneralSettingsScreen& screen = Screen();
  DrawFrame();
  CheckBox& box = screen.LargeGraphicsBox();
  ASSERT_GT(box.GetWidth(), 0);
  const bool before = box.checked;
  Tap(Centre(box));
  DrawFrame();
  if (GetParam().width != 480) {
    EXPECT_EQ(box.checked, before);
    EXPECT_TRUE(gLargeGraphics);
    EXPECT_FALSE(screen.LargeGraphicsPrompt().IsShown());
    return;
  }
  EXPECT_NE(box.checked, before);
  EXPECT_EQ(gLargeGraphics, box.checked);
  // Changed away from the skin in use: the prompt holds the pen until OK.
  ASSERT_TRUE(screen.LargeGraphicsPrompt().IsShown());
  EXPECT_TRUE(gPenCaptured);
  Tap(Centre(box));
  EXPECT_NE(box.checked, before) << "the box refuses the pen under the prompt";
  Tap(Centre(screen.LargeGraphicsPrompt().firstButton));
  EXPECT_FALSE(screen.LargeGraphicsPrompt().IsShown());
  EXPECT_FALSE(gPenCaptured);
  // Back to the skin in use: no prompt.
  Tap(Centre(box));
  DrawFrame();
  EXPECT_EQ(box.checked, before);
  EXPECT_FALSE(screen.LargeGraphicsPrompt().IsShown());
}

TEST_P(StoredSettings, AnOpenPaletteTakesThePenBeforeTheSlider) {
  GeneralSettingsScreen& screen = Screen();
  DrawFrame();
  Slider& slider = screen.PrecisionSlider();
  const Point sliderEnd{GetParam().width - 3, slider.y + slider.GetHeight() / 2};
  screen.AnswerColorSelector().Open();
  DrawFrame();
  Tap(sliderEnd);
  EXPECT_EQ(slider.GetPosition(), 0);
  screen.AnswerColorSelector().Close();
  Tap(sliderEnd);
  EXPECT_EQ(slider.GetPosition(), 1);
}

TEST_P(StoredSettings, TheSliderHonoursThePromptAndTheTutorialsRectangle) {
  GeneralSettingsScreen& screen = Screen();
  DrawFrame();
  Slider& slider = screen.PrecisionSlider();
  const Point sliderEnd{GetParam().width - 3, slider.y + slider.GetHeight() / 2};
  gPenCaptured = true;
  Tap(sliderEnd);
  EXPECT_EQ(slider.GetPosition(), 0);
  gPenCaptured = false;
  gInputRestricted = true;
  gAllowedInputRect = Rect{0, 0, 10, 10};
  Tap(sliderEnd);
  EXPECT_EQ(slider.GetPosition(), 0);
  gAllowedInputRect = slider.GetRect();
  Tap(sliderEnd);
  EXPECT_EQ(slider.GetPosition(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredSettings, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RpnTutorial : public SettingsScreenTest {
protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    gTutorialFrame = &frame;
    gInputRestricted = true;
    gPenCaptured = true;
    programBar_->SelectProgram(kProgramGeneralSettings);
  }
  RecordingTutorialFrame frame;
};

TEST_P(RpnTutorial, EnteringStartsAtTheRpnStepInStandardMode) {
  gCalculatorMode = 1;
  GeneralSettingsScreen& screen = Screen();
  screen.OnEnter();
  EXPECT_EQ(frame.stepCount, kRpnTutorialSteps);
  EXPECT_EQ(frame.currentStep, kRpnButtonStep);
  DrawFrame();
  EXPECT_EQ(gCalculatorMode, 0);
  EXPECT_EQ(frame.text, kRpnStepText);
  EXPECT_EQ(frame.position.x, 0);
  EXPECT_EQ(frame.position.y, kPromptTop);
  EXPECT_TRUE(SameRect(gAllowedInputRect, screen.Group(kModeGroup).items[1].GetRect()));
  EXPECT_EQ(frame.draws, 1);
}

TEST_P(RpnTutorial, NoStepsWithoutATutorialOrDuringTheWelcomeTour) {
  for (const bool tour : {false, true}) {
    gInputRestricted = tour;
    gWelcomeTourActive = tour;
    frame = RecordingTutorialFrame{};
    GeneralSettingsScreen& screen = Screen();
    screen.OnEnter();
    DrawFrame();
    EXPECT_EQ(frame.stepCount, 0) << tour;
    EXPECT_EQ(frame.draws, 0) << tour;
  }
}

// After RPN I the user's mode is put back from outside: an entry shows it
// again, so the next draw keeps it instead of writing the tutorial's back.
TEST_P(RpnTutorial, AnEntryOutsideATutorialShowsTheModeAsItIsNow) {
  GeneralSettingsScreen& screen = Screen();
  screen.OnEnter();
  screen.Group(kModeGroup).Select(1);
  DrawFrame();
  ASSERT_EQ(gCalculatorMode, 1);
  gInputRestricted = gPenCaptured = false;
  gCalculatorMode = 0;
  screen.OnEnter();
  DrawFrame();
  EXPECT_EQ(screen.Group(kModeGroup).GetSelected(), 0);
  EXPECT_EQ(gCalculatorMode, 0);
}

TEST_P(RpnTutorial, TappingRpnMovesOnToTheCalculatorIcon) {
  GeneralSettingsScreen& screen = Screen();
  screen.OnEnter();
  DrawFrame();
  // Only the allowed rectangle takes the pen: Standard is refused.
  Tap(Centre(screen.Group(kModeGroup).items[0]));
  Tap(Centre(screen.Group(kAngleGroup).items[1]));
  DrawFrame();
  EXPECT_EQ(frame.currentStep, kRpnButtonStep);
  EXPECT_EQ(gAngleMode, 0);
  Tap(Centre(gAllowedInputRect));
  DrawFrame();
  EXPECT_EQ(gCalculatorMode, 1);
  EXPECT_EQ(frame.currentStep, kCalculatorIconStep);
  DrawFrame();
  EXPECT_EQ(frame.text, kCalculatorIconStepText);
  EXPECT_TRUE(
      SameRect(gAllowedInputRect, programBar_->toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramCalculator))));
  // Next: on to the calculator, which the shell enters (so that it takes
  // the mode just picked).
  frame.nextPressed = true;
  DrawFrame();
  EXPECT_EQ(programBar_->GetSelectedProgram(), kProgramCalculator);
  EXPECT_EQ(frame.currentStep, kCalculatorIconStep + 1);
  int32_t left = -1;
  EXPECT_TRUE(programBar_->TakeSwitchRequest(left));
}

TEST_P(RpnTutorial, TheArrowsOnBothSteps) {
  GeneralSettingsScreen& screen = Screen();
  screen.OnEnter();
  // Next on the RPN step selects RPN for the user.
  frame.nextPressed = true;
  DrawFrame();
  EXPECT_EQ(screen.Group(kModeGroup).GetSelected(), 1);
  EXPECT_EQ(gCalculatorMode, 1);
  EXPECT_EQ(frame.currentStep, kCalculatorIconStep);
  // Previous on the icon step undoes it.
  frame.previousPressed = true;
  DrawFrame();
  EXPECT_EQ(frame.currentStep, kRpnButtonStep);
  EXPECT_EQ(screen.Group(kModeGroup).GetSelected(), 0);
  EXPECT_EQ(gCalculatorMode, 0);
  // Previous on the RPN step goes back to the calculator, through the
  // shell's switch so that the calculator is entered.
  frame.previousPressed = true;
  DrawFrame();
  EXPECT_EQ(programBar_->GetSelectedProgram(), kProgramCalculator);
  int32_t left = -1;
  EXPECT_TRUE(programBar_->TakeSwitchRequest(left));
  EXPECT_EQ(left, kProgramGeneralSettings);
  EXPECT_EQ(frame.currentStep, kRpnButtonStep - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, RpnTutorial, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

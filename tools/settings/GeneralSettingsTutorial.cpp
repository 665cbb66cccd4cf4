// Steps 2 and 3 of the tutorial "RPN I: Basics", which sends the user here
// to switch the calculator to RPN and back to the calculator.

#include "tools/settings/GeneralSettingsScreen.h"
#include "ui/bars/ProgramBar.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"
#include "tools/shell/ShellGlobals.h"

namespace qm {

using namespace settings;

namespace {

constexpr int32_t kStandardItem = 0;
constexpr int32_t kRpnItem = 1;

}  // namespace

void GeneralSettingsScreen::RunTutorialStep(ProgramBar& programBar) {
  TutorialStepFrame& frame = *gTutorialFrame;
  RadioButtonGroup& mode = *groups_[kModeGroup];
  switch (frame.GetCurrentStep()) {
    case kRpnButtonStep:
      frame.SetPosition(0, kPromptTop);
      frame.SetText(kRpnStepText);
      gAllowedInputRect = mode.items[kRpnItem].GetRect();
      if (frame.TakeNext()) {
        mode.Select(kRpnItem);
        gCalculatorMode = 1;
      } else if (frame.TakePrevious()) {
        // Through the shell's switch, so that the calculator is entered
        // and takes the mode the user has here.
        programBar.SwitchToProgram(kProgramCalculator);
      } else if (mode.GetSelected() == kRpnItem) {
        frame.SetCurrentStep(kCalculatorIconStep);
      }
      break;
    case kCalculatorIconStep:
      gAllowedInputRect = programBar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramCalculator));
      frame.SetText(kCalculatorIconStepText);
      if (frame.TakeNext()) {
        programBar.SwitchToProgram(kProgramCalculator);
      } else if (frame.TakePrevious()) {
        mode.Select(kStandardItem);
        gCalculatorMode = 0;
      }
      break;
    default:
      break;
  }
  frame.Draw();
}

}  // namespace qm

// One frame: the shot of the previous frame, the clear, which bars and
// panels show for the current program, the work area between them, the
// panels, the program, the bars, and the tutorial frame over everything.

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

// The line over a folded or hidden pad on a 480 x 640 screen with the
// small skin, whose 480-wide bar image has no top edge of its own.
constexpr uint32_t kLowResMenuLineColor = 0xDDAD7C;
constexpr uint32_t kBackgroundColor = 0x000000;

}  // namespace

Rect Application::GetWorkArea(int32_t screenWidth) const {
  // The pad's top; without a pad (or while it is put away) the menu bar's.
  // In portrait the keyboard stands at the pad's place, so the pad's top
  // serves both; in landscape the keyboard is taller than the pad and
  // stands on the menu bar, so while it shows its own top ends the area.
  int32_t bottom = gMenuBar != nullptr ? gMenuBar->y : GetTargetHeight();
  if (!gInputPadHidden && !gInputPadCollapsed) {
    if (gLandscape && gKeyboard != nullptr && gKeyboard->active) {
      bottom = gKeyboard->y;
    } else if (gKeyPad != nullptr) {
      bottom = gKeyPad->y;
    }
  }
  return Rect{0, programBar_ ? programBar_->GetHeight() : 0, screenWidth, bottom};
}

void Application::DecideBars(int32_t program) {
  programBar_->shown = true;
  gInputPadHidden = false;
  gMenuBar->active = true;
  ProgramRowOf(program).bars(*this);
}

void Application::DrawTopLine() {
  gMenuBar->topLine = true;
  if (gLowResSkinOnVga && !IsModalActive() && (gInputPadHidden || gInputPadCollapsed) && gMenuBar->active) {
    DrawHLineAcross(gMenuBar->y - 1, kLowResMenuLineColor);
    gMenuBar->topLine = false;
  }
}

KitStatus Application::DrawFrame(KitSurface& back, uint32_t) {
  TargetBackBuffer(back);
  if (!programBar_) return kKitOk;
  // A pending shot saves the buffer as the previous frame left it.
  screens_.capture->CaptureFrame(back);
  uint32_t clearColor = kBackgroundColor;
  CallEveryProgram<&ProgramRow::plotBackground>(*this, clearColor);
  back.FillArea(nullptr, clearColor);

  const int32_t program = CurrentProgram();
  DecideBars(program);
  workArea_ = GetWorkArea(back.GetWidth());
  // Each draws only while it is active and not put away.
  if (gKeyPad != nullptr) gKeyPad->Draw();
  if (gKeyboard != nullptr) gKeyboard->Draw();

  const ProgramRow& row = ProgramRowOf(program);
  const bool tutorialRunning = gTutorialFrame != nullptr && gTutorialFrame->IsActive();
  // The pad's open name list covers the work area; a screen drawn over it
  // would paint over its rows.
  const bool underNamePopup = row.yieldsToNamePopup && gKeyPad != nullptr && gKeyPad->IsPopupOpen();
  if (!underNamePopup || tutorialRunning) CallProgram<&ProgramRow::draw>(*this, program, workArea_);

  DrawTopLine();
  programBar_->Draw();
  gMenuBar->Draw();

  const bool tutorialActive = gTutorialFrame != nullptr && gTutorialFrame->IsActive();
  if (tutorialActive && gWelcomeTourActive && gTutorialFrame == &TutorialFrame::GetInstance()) RunWelcomeTourStep();
  // Every tutorial but the welcome tour may be closed on any step.
  if (gTutorialFrame == &TutorialFrame::GetInstance()) TutorialFrame::GetInstance().closeAllowed = !gWelcomeTourActive;
  if (tutorialActive) {
    // A tutorial shows the pad it types on.
    gInputPadCollapsed = false;
    // The step may have shown or put away the pad or the keyboard.
    gTutorialFrame->SetRoom(GetWorkArea(back.GetWidth()));
    gTutorialFrame->Draw();
    DrawTutorialIcon();
  }
  TakeProgramSwitch();
  return kKitOk;
}

void Application::TakeProgramSwitch() {
  int32_t left = 0;
  if (!programBar_->TakeSwitchRequest(left)) return;
  SwitchPrograms(left, CurrentProgram());
}

}  // namespace qm

// How tutorials end: by the object that owns the one running, not by the
// program shown when it ends. A tutorial may take the user to another
// program (RPN I ends on the settings screen), and only its owner knows
// what to bring back.

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

bool TutorialFrameRunning() {
  return gTutorialFrame == &TutorialFrame::GetInstance() && gTutorialFrame->IsActive();
}

// The program whose tutorial runs and that ends it with its restore; -1
// when none does.
int32_t TutorialOwner(Application& app) {
  for (int32_t program = 0; program < kProgramCount; ++program)
    if (CallProgram<&ProgramRow::tutorialRunning>(app, program)) return program;
  return -1;
}

// The owner's end: the user's data back as it was before the tutorial.
void EndOwnedTutorial(Application& app, int32_t owner) {
  if (owner >= 0) CallProgram<&ProgramRow::endTutorial>(app, owner);
}

}  // namespace

void Application::EndClosedTutorial() {
  if (gWelcomeTourActive) {
    // The tour's end starts the calculator's first tutorial; the tour's
    // flag is still set while it starts, so the tour's empty history is not
    // saved over the user's.
    screens_.calculator->StartTutorial(1);
    gWelcomeTourActive = false;
    gWelcomeTourPending = false;
    return;
  }
  const int32_t owner = TutorialOwner(*this);
  if (owner < 0) return;
  EndOwnedTutorial(*this, owner);
  // The program shown shows what the end restored (the settings screen the
  // mode, for one): it is entered again.
  const int32_t current = CurrentProgram();
  if (current != owner) EnterProgram(current);
}

void Application::EndRunningTutorial() {
  if (!started_ || !TutorialFrameRunning()) return;
  TutorialFrame::GetInstance().Stop();
  gTutorialFrame->TakeClosed();
  // The welcome tour is only stopped: its flag stays set until the end, so
  // that the calculator keeps the history it saved when the tour began.
  if (gWelcomeTourActive) return;
  EndOwnedTutorial(*this, TutorialOwner(*this));
}

}  // namespace qm

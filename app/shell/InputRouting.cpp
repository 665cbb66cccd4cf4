// Where each stylus and key event goes. Each is offered in a fixed order
// and the first object that takes it ends its way: the menu bar, the
// program bar, the key pad (with its name pop-up), the keyboard, the
// tutorial frame, and last the current program. A key first meets the
// hardware-button commands, which never stop it.

#include "app/shell/Application.h"
#include "app/shell/MenuCommands.h"
#include "app/shell/ProgramTable.h"
#include "tools/cas/CasHandOff.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

// The row a menu shows picked, taken once: a pick is never run again by a
// later tap that finds the same row still marked.
int32_t TakePickedRow(PopupMenu& menu) {
  const int32_t row = menu.GetHighlightedRow();
  menu.highlightedRow = -1;
  return row;
}

}  // namespace

ProgramIndex Application::CurrentProgram() const {
  return programBar_ ? programBar_->GetSelectedProgram() : kProgramCalculator;
}

void Application::EnterProgram(int32_t program) {
  const ProgramRow& row = ProgramRowOf(program);
  if (row.make != nullptr) row.make(*this);
  CallProgram<&ProgramRow::enter>(*this, program);
}

void Application::LeaveProgram(int32_t program) {
  CallProgram<&ProgramRow::leave>(*this, program);
  // A box of a screen no longer shown must not take the pad's, the
  // keyboard's or the keys' text; each screen focuses its own on entry or
  // on a tap.
  SetFocusedTextBox(nullptr);
}

void Application::SwitchPrograms(int32_t left, int32_t entered) {
  if (left == entered) return;
  LeaveProgram(left);
  EnterProgram(entered);
}

bool Application::CalculatorInRpn() const { return CurrentProgram() == kProgramCalculator && gCalculatorMode == 1; }

void Application::OnFileMenu(int32_t item) { RunMenuCommand(*this, CurrentProgram(), gMenuBar->FileCommand(item)); }

void Application::OnEditMenu(int32_t item) { RunMenuCommand(*this, CurrentProgram(), gMenuBar->EditCommand(item)); }

void Application::CloseOrMinimize(bool fromCloseBox) {
  const bool minimizes = fromCloseBox && screens_.buttons && screens_.buttons->CloseMinimizes();
  if (minimizes) {
    RequestMinimize();
    return;
  }
  SaveSettingsAtEnd();
  RequestExit();
}

void Application::SaveSettingsAtEnd() {
  EndRunningTutorial();
  SerializeSettings(DataFileWrite);
}

KitStatus Application::OnExit() {
  if (started_) SaveSettingsAtEnd();
  return AppFrame::OnExit();
}

void Application::ToggleTutorialList() {
  CallProgram<&ProgramRow::toggleTutorialList>(*this, CurrentProgram());
  ShowKeyPad();
}

void Application::ShowKeyPad() { TutorialFrame::ShowKeyboard(false); }

void Application::FitKeyPadPopup() {
  // A folded pad closes its name pop-up itself, so an open one never needs
  // a new size here.
}

void Application::DispatchMenuHit() {
  CallEveryProgram<&ProgramRow::closeMenus>(*this);
  switch (gMenuBar->GetLastHit()) {
    case MenuBar::kHitFile: OnFileMenu(TakePickedRow(gMenuBar->GetFileMenu())); break;
    case MenuBar::kHitEdit: OnEditMenu(TakePickedRow(gMenuBar->GetEditMenu())); break;
    case MenuBar::kHitKeyboard:
      if (gKeyPad != nullptr) gKeyPad->active = !gKeyPad->active;
      if (gKeyboard != nullptr) gKeyboard->active = !gKeyboard->active;
      break;
    case MenuBar::kHitAction: CallProgram<&ProgramRow::actionButton>(*this, CurrentProgram()); break;
    case MenuBar::kHitHelp: ToggleTutorialList(); break;
    case MenuBar::kHitFold: FitKeyPadPopup(); break;
    default: break;
  }
}

KitStatus Application::OnPenDown(int32_t x, int32_t y) {
  SetPenDown(true);
  SetLastPenPoint(x, y);
  if (!started_ || !programBar_) return kKitOk;
  const Point point{x, y};
  if (gMenuBar->OnPenDown(point)) {
    DispatchMenuHit();
    return kKitOk;
  }
  const int32_t before = CurrentProgram();
  if (programBar_->OnPenDown(point)) {
    SwitchPrograms(before, CurrentProgram());
    return kKitOk;
  }
  if (gKeyPad != nullptr) {
    const bool rpn = CalculatorInRpn();
    gKeyPad->insertsText = !rpn;
    if (gKeyPad->OnPenDown(point)) {
      if (rpn) {
        std::u16string label;
        gKeyPad->GetLastKeyText(label);
        screens_.calculator->OnPadKey(label);
      }
      return kKitOk;
    }
  }
  if (gKeyboard != nullptr && gKeyboard->OnPenDown(point)) return kKitOk;
  if (gTutorialFrame != nullptr && gTutorialFrame->OnPenDown(point)) return kKitOk;
  CallProgram<&ProgramRow::penDown>(*this, CurrentProgram(), point);
  return kKitOk;
}

KitStatus Application::OnPenUp(int32_t x, int32_t y) {
  SetPenDown(false);
  if (!started_ || !programBar_) return kKitOk;
  const Point point{x, y};
  if (gMenuBar->OnPenUp(point)) {
    // A row reached by dragging from the title is picked on release.
    if (gMenuBar->GetLastHit() == MenuBar::kHitFile) OnFileMenu(TakePickedRow(gMenuBar->GetFileMenu()));
    if (gMenuBar->GetLastHit() == MenuBar::kHitEdit) OnEditMenu(TakePickedRow(gMenuBar->GetEditMenu()));
    return kKitOk;
  }
  if (programBar_->OnPenUp(point)) {
    if (programBar_->TakeCloseRequest()) CloseOrMinimize(true);
    return kKitOk;
  }
  if (gKeyPad != nullptr && gKeyPad->IsPopupOpen()) {
    // The pop-up inserts its pick into the focused box itself, unless the
    // calculator reads the pad's keys (RPN).
    NamePopupPick pick;
    if (gKeyPad->OnPopupPenUp(point, pick)) {
      if (pick.picked && CalculatorInRpn()) screens_.calculator->OnPadKey(pick.name);
      return kKitOk;
    }
  }
  if (gKeyPad != nullptr && gKeyPad->OnPenUp(point)) return kKitOk;
  if (gKeyboard != nullptr && gKeyboard->OnPenUp(point)) return kKitOk;
  CallProgram<&ProgramRow::penUp>(*this, CurrentProgram(), point);
  // Asked once per release: a second question would end the next
  // tutorial early.
  if (gTutorialFrame != nullptr && gTutorialFrame->OnPenUp(point) && gTutorialFrame->TakeClosed())
    EndClosedTutorial();
  return kKitOk;
}

KitStatus Application::OnPenMove(int32_t x, int32_t y) {
  SetLastPenPoint(x, y);
  if (!started_ || !programBar_) return kKitOk;
  const Point point{x, y};
  gMenuBar->OnPenMove(point);
  if (gKeyPad != nullptr) gKeyPad->OnPenMove(point);
  CallProgram<&ProgramRow::penMove>(*this, CurrentProgram(), point);
  return kKitOk;
}

void Application::RunButtonCommands(uint32_t key) {
  const ButtonConfigScreen& buttons = *screens_.buttons;
  const int32_t program = CurrentProgram();
  // The first command bound to the key is the one it runs.
  if (key == buttons.ScreenshotKey()) {
    screens_.capture->RequestCapture();
  } else if (key == buttons.PlotKey()) {
    CallProgram<&ProgramRow::plotKey>(*this, program);
  } else if (key == buttons.ToolbarsKey()) {
    CallProgram<&ProgramRow::toolbarKey>(*this, program);
  } else if (key == buttons.SolveKey()) {
    CallProgram<&ProgramRow::solveKey>(*this, program);
  } else if (key == buttons.MinimizeKey()) {
    RequestMinimize();
  }
}

KitStatus Application::OnKeyPress(uint32_t key, const KeyList& keys) {
  if (!started_ || !programBar_) return kKitOk;
  // While the computer-algebra program runs, a key only cancels it.
  if (IsCasRunning()) {
    RequestCasCancel();
    return kKitOk;
  }
  RunButtonCommands(key);
  if (gTutorialFrame != nullptr && gTutorialFrame->OnKey(key, keys)) return kKitOk;
  FocusedKeyDown(key, keys, false);
  CallProgram<&ProgramRow::keyDown>(*this, CurrentProgram(), key, keys);
  return kKitOk;
}

KitStatus Application::OnKeyRelease(uint32_t key, const KeyList&) {
  if (!started_ || !programBar_) return kKitOk;
  if (key == screens_.buttons->ScreenshotKey()) screens_.capture->OnScreenshotKeyUp();
  return kKitOk;
}

}  // namespace qm

#include "ScreenHost.h"

#include "HostStateLog.h"

#include <cstdlib>
#include <string_view>

#include "platform/WantedPoint.h"
#include "tools/shell/SettingsFile.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/textbox/ClipboardCommands.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm::host {

namespace {

// The one host of the run, for the data editor's maker, which the
// calculator calls without knowing who owns the editor.
ScreenHost* gRunningHost = nullptr;

constexpr char16_t kRegistryPath[] = u"Software\\Velmorant\\Quenmoral";
constexpr char16_t kLargeGraphicsValue[] = u"Large Graphics";
// The line over a folded pad on a 480 x 640 screen with the small skin.
constexpr uint32_t kLowResMenuLineColor = 0xDDAD7C;

// A script's "tap-allowed" taps the middle of the area a running tutorial
// step allows.
bool WantedTutorialPoint(int& x, int& y) {
  const Rect& area = gAllowedInputRect;
  if (!gInputRestricted || area.right - area.left < 3 || area.bottom - area.top < 3) return false;
  x = (area.left + area.right) / 2;
  y = (area.top + area.bottom) / 2;
  return true;
}

}  // namespace

ScreenHost::ScreenHost(const AppFrameConfig& config) : AppFrame(config) {}

KitStatus ScreenHost::CreateDisplayResources(KitDisplay& display, void*) {
  KitSurface* back = display.BackSurface();
  if (back == nullptr) return kKitDisplayNotOpen;
  Target(*back);
  // Also called on every resume; everything is made once.
  if (created_) return kKitOk;
  created_ = true;
  gRunningHost = this;
  gMakeDataEditor = [] {
    if (gRunningHost != nullptr) gRunningHost->MakeDataEditor();
  };
  platform::SetWantedPointSource(WantedTutorialPoint);

  RegistryKey registry;
  registry.Open(kRegistryPath);
  registry.GetFlag(kLargeGraphicsValue, gLargeGraphics);
  registry.Close();

  if (const KitStatus status = pack_.OpenHostFile(QM_SKIN_PACK); KitFailed(status)) return status;
  const int32_t width = back->GetWidth(), height = back->GetHeight();
  gLowResSkinOnVga = LowResSkinOnVga(width, height, gLargeGraphics);
  SetDrawTarget(back);

  // Failures (an existing folder) are ignored.
  for (const char16_t* folder :
       {u"\\My Documents", u"\\My Documents\\Velmorant", u"\\My Documents\\Velmorant\\ScreenShots"})
    CreateDataDirectory(folder);

  if (const KitStatus status = skin_.Load(GetKitContext(), &pack_, width, height); KitFailed(status)) return status;
  skin_.Renderer()->SetTarget(back);

  programBar_ = std::make_unique<ProgramBar>();
  gMenuBar = new MenuBar();
  gMenuBar->SetPosition(0, height - gMenuBar->GetHeight());
  keyboard_ = std::make_unique<Keyboard>();
  keyboard_->active = false;
  if (gKeyPad != nullptr) keyboard_->SetPosition(gKeyPad->x, gKeyPad->y);
  gKeyboard = keyboard_.get();
  variables_ = std::make_unique<ComplexVariableTable>();
  gComplexVariables = gEvalVariables = variables_.get();
  workArea_ = GetWorkArea(width);

  capture_ = std::make_unique<CaptureScreen>();
  buttons_ = std::make_unique<ButtonConfigScreen>();
  information_ = std::make_unique<InformationScreen>(height);
  keptBlocks_ = std::make_unique<KeptSettingsBlocks>(*programBar_, *capture_, *buttons_);
  if (!SerializeSettings(DataFileRead, *keptBlocks_)) {
    // The defaults go to the file with the tour recorded as done; the tour
    // itself is pending for this run only.
    gWelcomeTourPending = false;
    SerializeSettings(DataFileWrite, *keptBlocks_);
    gWelcomeTourPending = true;
  }

  display_ = &display;
  calculator_ = std::make_unique<CalculatorScreen>(workArea_);
  settings_ = std::make_unique<GeneralSettingsScreen>();
  if (gWelcomeTourPending) finance_ = std::make_unique<FinanceScreen>(width, height);
  // The shell starts in the calculator, and so does the host unless the
  // test names another program to start in.
  const char* start = std::getenv("QUENMORAL_HOST_PROGRAM");
  const int32_t program = start != nullptr && std::string_view(start) == "1" ? kProgramGeneralSettings
                                                                             : kProgramCalculator;
  programBar_->SelectProgram(program);
  EnterProgram(program);
  // Input may come before the first frame; the pad must already be put
  // away for a program that has none.
  HidePadFor(program);
  return kKitOk;
}

ScreenHost::~ScreenHost() {
  EndRunningTutorial();
  if (created_) {
    RegistryKey registry;
    registry.Open(kRegistryPath);
    registry.SetFlag(kLargeGraphicsValue, gLargeGraphics);
    registry.Close();
  }
  programBar_.reset();
  skin_.ReleaseKeyPad();
  delete gMenuBar;
  gMenuBar = nullptr;
  keyboard_.reset();
  settings_.reset();
  calculator_.reset();
  // Saves its files and takes its variables out of the table.
  gMakeDataEditor = nullptr;
  gRunningHost = nullptr;
  platform::SetWantedPointSource(nullptr);
  dataEditor_.reset();
  gDataEditor = nullptr;
  capture_.reset();
  buttons_.reset();
  information_.reset();
  formulas_.reset();
  finance_.reset();
  skin_.ReleaseRenderer();
  gComplexVariables = gEvalVariables = nullptr;
  variables_.reset();
  skin_.ReleaseSkinImages();
}

void ScreenHost::Target(KitSurface& back) {
  SetDrawTarget(&back);
  SetSpriteTarget(&back);
  if (skin_.Renderer()) skin_.Renderer()->SetTarget(&back);
}

Rect ScreenHost::GetWorkArea(int32_t screenWidth) const {
  // The work area ends at the pad while the pad is shown (the keyboard
  // stands at the same place), else at the menu bar.
  int32_t bottom = gMenuBar ? gMenuBar->y : GetTargetHeight();
  if (gKeyPad != nullptr && !gInputPadHidden && !gInputPadCollapsed) bottom = gKeyPad->y;
  return Rect{0, programBar_ ? programBar_->GetHeight() : 0, screenWidth, bottom};
}

bool ScreenHost::CalculatorInRpn() const {
  return programBar_ && programBar_->GetSelectedProgram() == kProgramCalculator && gCalculatorMode == 1;
}

void ScreenHost::HidePadFor(int32_t program) {
  gInputPadHidden = false;
  switch (program) {
    case kProgramCalculator:
      gInputPadHidden = calculator_ && calculator_->tutorialListShown;
      break;
    case kProgramGeneralSettings:
    case kProgramButtonConfig:
    case kProgramInformation:
      // No menu bar and no pad.
      gMenuBar->active = false;
      gInputPadHidden = true;
      break;
    case kProgramDataEditor:
      gInputPadHidden = !gDataEditor || gDataEditor->tutorialListShown || !gDataEditor->IsEditorPage();
      break;
    case kProgramFormulas:
      gInputPadHidden = formulas_ && formulas_->tutorialListShown;
      break;
    case kProgramFinance:
      gInputPadHidden = finance_ && finance_->TutorialListShown();
      break;
    case kProgramScreenshots:
      break;
    default:
      // The grapher is not on the host: its program shows an empty work
      // area with nothing to type into.
      gInputPadHidden = true;
      break;
  }
}

void ScreenHost::MakeDataEditor() {
  if (dataEditor_) return;
  const int32_t screenHeight = gMenuBar->y + gMenuBar->GetHeight();
  dataEditor_ = std::make_unique<DataEditorScreen>(workArea_.left, workArea_.top, workArea_.right,
                                                   workArea_.bottom, screenHeight);
  gDataEditor = dataEditor_.get();
}

void ScreenHost::EnterProgram(int32_t program) {
  if (program == kProgramCalculator && calculator_) calculator_->OnEnter();
  if (program == kProgramGeneralSettings && settings_) settings_->OnEnter();
  if (program == kProgramDataEditor) {
    MakeDataEditor();
    gDataEditor->OnEnter();
  }
  if (program == kProgramScreenshots && capture_) capture_->OnEnter();
  if (program == kProgramFinance) {
    if (!finance_) finance_ = std::make_unique<FinanceScreen>(GetTargetWidth(), GetTargetHeight());
    finance_->OnEnter();
  }
  if (program == kProgramFormulas) {
    // Created on first entry, as the shell does.
    if (!formulas_) formulas_ = std::make_unique<FormulasScreen>(workArea_);
    formulas_->OnEnter();
  }
}

void ScreenHost::LeaveProgram(int32_t program) {
  if (program == kProgramCalculator && calculator_) calculator_->OnLeave();
  if (program == kProgramScreenshots && capture_) capture_->OnLeave();
  // A box of a screen no longer shown must not take the pad's, keyboard's
  // or keys' text; each screen focuses its own on entry or on a tap.
  SetFocusedTextBox(nullptr);
}

void ScreenHost::OnMenuHit(int32_t program) {
  if (gMenuBar->GetLastHit() == MenuBar::kHitKeyboard) {
    if (gKeyPad != nullptr) gKeyPad->active = !gKeyPad->active;
    if (gKeyboard != nullptr) gKeyboard->active = !gKeyboard->active;
  }
  if (gMenuBar->GetLastHit() == MenuBar::kHitHelp) ToggleTutorialList();
  if (program != kProgramFormulas || !formulas_) return;
  switch (gMenuBar->GetLastHit()) {
    case MenuBar::kHitFile:
      if (gMenuBar->GetFileMenu().GetHighlightedRow() == 0) formulas_->ClearInputs();
      break;
    case MenuBar::kHitAction:
      formulas_->NextBox();
      break;
    default:
      break;
  }
}

void ScreenHost::ToggleTutorialList() {
  switch (programBar_->GetSelectedProgram()) {
    case kProgramCalculator: calculator_->tutorialListShown = !calculator_->tutorialListShown; break;
    case kProgramDataEditor:
      if (gDataEditor) gDataEditor->tutorialListShown = !gDataEditor->tutorialListShown;
      break;
    case kProgramFormulas:
      if (formulas_) formulas_->ToggleTutorialList();
      break;
    case kProgramFinance:
      if (finance_) finance_->ToggleTutorialList();
      break;
    default: break;
  }
  TutorialFrame::ShowKeyboard(false);
}

void ScreenHost::TakeProgramSwitch() {
  int32_t left = 0;
  if (!programBar_ || !programBar_->TakeSwitchRequest(left)) return;
  const int32_t now = programBar_->GetSelectedProgram();
  if (now == left) return;
  LeaveProgram(left);
  EnterProgram(now);
}

void ScreenHost::EndClosedTutorial() {
  // RPN I takes the user to the settings screen and back; the calculator
  // ends it wherever the close comes.
  const int32_t program = programBar_->GetSelectedProgram();
  if (calculator_ && (calculator_->GetTutorialNumber() != 0 || program == kProgramCalculator)) {
    calculator_->EndTutorial();
  } else if (gDataEditor && gDataEditor->TutorialRunning()) {
    gDataEditor->ReloadListSets();
  }
  // The formulas and finance tutorials end with the frame itself.
}

void ScreenHost::EndRunningTutorial() {
  if (!programBar_ || gTutorialFrame != &TutorialFrame::GetInstance() || !gTutorialFrame->IsActive()) return;
  TutorialFrame::GetInstance().Stop();
  gTutorialFrame->TakeClosed();
  EndClosedTutorial();
}

FinanceScreen* ScreenHost::CurrentFinance() const {
  return programBar_ && programBar_->GetSelectedProgram() == kProgramFinance ? finance_.get() : nullptr;
}

template <typename Visit>
void ScreenHost::ToCurrentScreen(Visit visit) {
  const int32_t program = programBar_->GetSelectedProgram();
  if (program == kProgramCalculator) visit(*calculator_);
  if (program == kProgramGeneralSettings) visit(*settings_);
  if (program == kProgramScreenshots) visit(*capture_);
  if (program == kProgramButtonConfig) visit(*buttons_);
  if (program == kProgramFormulas && formulas_) visit(*formulas_);
  if (FinanceScreen* finance = CurrentFinance()) visit(*finance);
  if (program == kProgramDataEditor && gDataEditor) visit(*gDataEditor);
}

DataEditorScreen* ScreenHost::CurrentDataEditor() const {
  return programBar_ && programBar_->GetSelectedProgram() == kProgramDataEditor ? gDataEditor : nullptr;
}

void ScreenHost::DispatchMenuHit() {
  if (gMenuBar->GetLastHit() != MenuBar::kHitAction) return;
  if (FinanceScreen* finance = CurrentFinance()) finance->SolveFocused();
  if (DataEditorScreen* editor = CurrentDataEditor()) editor->NextCell();
}

void ScreenHost::DispatchMenuPick() {
  PopupMenu& file = gMenuBar->GetFileMenu();
  if (file.IsOpen()) return;
  const int32_t row = file.GetHighlightedRow();
  if (FinanceScreen* finance = CurrentFinance()) {
    // Mode 5's File menu: "New", "Exit".
    if (row == 0) finance->ClearInputs();
    if (row == 1) SaveSettingsAndExit();
  }
  if (DataEditorScreen* editor = CurrentDataEditor()) {
    // Modes 2 and 3: "New List Set...", "New Matrix...", "Save All", "Exit".
    if (row == 0) editor->NewListSet();
    if (row == 1) editor->NewMatrix();
    if (row == 2) editor->FileSaveAll();
    if (row == 3) SaveSettingsAndExit();
  }
}

void ScreenHost::SaveSettingsAndExit() {
  if (keptBlocks_) SerializeSettings(DataFileWrite, *keptBlocks_);
  RequestExit();
}

void ScreenHost::CloseOrMinimize() {
  if (keptBlocks_ && keptBlocks_->CloseMinimizes()) {
    RequestMinimize();
    return;
  }
  SaveSettingsAndExit();
}

KitStatus ScreenHost::DrawFrame(KitSurface& back, uint32_t) {
  Target(back);
  // A shot saves the buffer as the previous frame left it.
  if (capture_) capture_->CaptureFrame(back);
  back.FillArea(nullptr, 0x000000);
  if (!programBar_) return kKitOk;
  const int32_t program = programBar_->GetSelectedProgram();
  programBar_->shown = true;
  gMenuBar->active = true;
  HidePadFor(program);
  FinanceScreen* finance = CurrentFinance();
  workArea_ = GetWorkArea(back.GetWidth());
  // The key pad and the keyboard are drawn here, before the program; each
  // draws only while it is active and not put away (the pad closes its
  // pop-up itself while it is hidden).
  if (gKeyPad) gKeyPad->Draw();
  if (gKeyboard) gKeyboard->Draw();
  if (program == kProgramCalculator && calculator_) calculator_->Draw(workArea_, programBar_.get(), display_);
  if (program == kProgramGeneralSettings && settings_) settings_->Draw(workArea_, *programBar_);
  if (program == kProgramDataEditor && gDataEditor) {
    gDataEditor->Draw(workArea_);
    gMenuBar->active = true;
  }
  if (program == kProgramScreenshots) capture_->Draw(workArea_);
  if (program == kProgramButtonConfig) {
    KeyList keys;
    if (GetInput()) GetInput()->HardwareKeys(keys);
    buttons_->Draw(keys);
  }
  if (program == kProgramInformation) information_->Draw(GetKitContext(), &pack_);
  if (program == kProgramFormulas && formulas_) formulas_->Draw(workArea_);
  if (finance) finance->Draw();

  gMenuBar->topLine = true;
  if (gLowResSkinOnVga && !IsModalActive() && (gInputPadHidden || gInputPadCollapsed) && gMenuBar->active) {
    DrawHLineAcross(gMenuBar->y - 1, kLowResMenuLineColor);
    gMenuBar->topLine = false;
  }
  programBar_->Draw();
  gMenuBar->Draw();
  // Every tutorial but the welcome tour may be closed on any step.
  if (gTutorialFrame == &TutorialFrame::GetInstance()) TutorialFrame::GetInstance().closeAllowed = !gWelcomeTourActive;
  if (gTutorialFrame && gTutorialFrame->IsActive()) {
    gTutorialFrame->Draw();
    gInputPadCollapsed = false;
  }
  RecordHostState(calculator_.get(), CurrentDataEditor());
  TakeProgramSwitch();
  return kKitOk;
}

KitStatus ScreenHost::OnPenDown(int32_t x, int32_t y) {
  SetPenDown(true);
  SetLastPenPoint(x, y);
  if (!programBar_) return kKitOk;
  const Point point{x, y};
  const int32_t before = programBar_->GetSelectedProgram();
  // A row of an open menu is picked by the pen-down that closes it.
  const bool fileMenuOpen = gMenuBar->GetFileMenu().IsOpen();
  const bool editMenuOpen = gMenuBar->GetEditMenu().IsOpen();
  if (gMenuBar->OnPenDown(point)) {
    if (before == kProgramCalculator && gMenuBar->GetLastHit() == MenuBar::kHitAction) calculator_->SolveInput();
    if (before == kProgramCalculator && fileMenuOpen && gMenuBar->GetLastHit() == MenuBar::kHitFile)
      RunCalculatorFileRow(gMenuBar->GetFileMenu().GetHighlightedRow());
    if (editMenuOpen && gMenuBar->GetLastHit() == MenuBar::kHitEdit)
      RunEditRow(before, gMenuBar->GetEditMenu().GetHighlightedRow());
    if (fileMenuOpen) {
      DispatchMenuPick();
    } else {
      DispatchMenuHit();
    }
    OnMenuHit(before);
    return kKitOk;
  }
  if (programBar_->OnPenDown(point)) {
    if (programBar_->GetSelectedProgram() != before) {
      LeaveProgram(before);
      EnterProgram(programBar_->GetSelectedProgram());
    }
    return kKitOk;
  }
  if (gKeyPad != nullptr) {
    const bool rpn = CalculatorInRpn();
    gKeyPad->insertsText = !rpn;
    if (gKeyPad->OnPenDown(point)) {
      if (rpn) {
        std::u16string label;
        gKeyPad->GetLastKeyText(label);
        calculator_->OnPadKey(label);
      }
      return kKitOk;
    }
  }
  // The keyboard types into the focused box in both calculator modes.
  if (gKeyboard && gKeyboard->OnPenDown(point)) return kKitOk;
  if (gTutorialFrame && gTutorialFrame->OnPenDown(point)) return kKitOk;
  ToCurrentScreen([&](auto& screen) { screen.OnPenDown(point); });
  return kKitOk;
}

KitStatus ScreenHost::OnPenUp(int32_t x, int32_t y) {
  SetPenDown(false);
  if (!programBar_) return kKitOk;
  const Point point{x, y};
  if (gMenuBar->OnPenUp(point)) return kKitOk;
  if (programBar_->OnPenUp(point)) {
    if (programBar_->TakeCloseRequest()) CloseOrMinimize();
    return kKitOk;
  }
  // The key pad's pop-up, the key pad and the keyboard take the pen-up
  // in this order; each refuses it while put away.
  if (gKeyPad != nullptr && gKeyPad->IsPopupOpen()) {
    NamePopupPick pick;
    if (gKeyPad->OnPopupPenUp(point, pick)) {
      if (pick.picked && CalculatorInRpn()) calculator_->OnPadKey(pick.name);
      return kKitOk;
    }
  }
  if (gKeyPad != nullptr && gKeyPad->OnPenUp(point)) return kKitOk;
  if (gKeyboard != nullptr && gKeyboard->OnPenUp(point)) return kKitOk;
  ToCurrentScreen([&](auto& screen) { screen.OnPenUp(point); });
  if (gTutorialFrame && gTutorialFrame->OnPenUp(point) && gTutorialFrame->TakeClosed()) EndClosedTutorial();
  return kKitOk;
}

KitStatus ScreenHost::OnPenMove(int32_t x, int32_t y) {
  SetLastPenPoint(x, y);
  if (gMenuBar) gMenuBar->OnPenMove(Point{x, y});
  if (gKeyPad != nullptr) gKeyPad->OnPenMove(Point{x, y});
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramDataEditor && gDataEditor)
    gDataEditor->OnPenMove(Point{x, y});
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramScreenshots) capture_->OnPenMove(Point{x, y});
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramFormulas && formulas_)
    formulas_->OnPenMove(Point{x, y});
  // The settings screen takes no pen moves.
  return kKitOk;
}

void ScreenHost::RunButtonCommands(uint32_t key) {
  if (!buttons_) return;
  // The grapher's commands come with its screen.
  if (key == buttons_->SolveKey() && programBar_ && programBar_->GetSelectedProgram() == kProgramCalculator) {
    calculator_->SolveInput();
  } else if (key == buttons_->ScreenshotKey()) {
    capture_->RequestCapture();
  } else if (key == buttons_->MinimizeKey()) {
    RequestMinimize();
  }
}

KitStatus ScreenHost::OnKeyPress(uint32_t key, const KeyList& keys) {
  // The hardware-button commands come first; a matched key still goes on.
  RunButtonCommands(key);
  if (gTutorialFrame && gTutorialFrame->OnKey(key, keys)) return kKitOk;
  FocusedKeyDown(key, keys, false);
  // Then the current program; the settings screen takes no keys.
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramDataEditor && gDataEditor)
    gDataEditor->OnKeyDown(key, keys);
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramCalculator) calculator_->OnKeyDown(key, keys);
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramButtonConfig) buttons_->OnKeyDown(key, keys);
  if (programBar_ && programBar_->GetSelectedProgram() == kProgramFormulas && formulas_)
    formulas_->OnKeyDown(key, keys);
  if (FinanceScreen* finance = CurrentFinance()) finance->OnKeyDown(key, keys);
  return kKitOk;
}

KitStatus ScreenHost::OnKeyRelease(uint32_t key, const KeyList&) {
  if (buttons_ && capture_ && key == buttons_->ScreenshotKey()) capture_->OnScreenshotKeyUp();
  return kKitOk;
}

void ScreenHost::RunCalculatorFileRow(int32_t row) {
  switch (row) {
    case 0: calculator_->FileNew(); return;
    case 1: calculator_->FileOpen(); return;
    case 2: calculator_->FileSave(); return;
    case 3: calculator_->FileSaveAs(); return;
    // "Exit" ends the run, whatever the close box is set to do.
    case 4: SaveSettingsAndExit(); return;
    default: return;
  }
}

void ScreenHost::RunEditRow(int32_t program, int32_t row) {
  // Rows 0-5 are the same in every mode: Undo and Redo do nothing, the
  // others act on the focused box.
  switch (row) {
    case 2: CutFocusedText(); return;
    case 3: CopyFocusedText(); return;
    case 4: PasteIntoFocused(); return;
    case 5: ClearFocusedText(); return;
    default: break;
  }
  if (program != kProgramCalculator) return;
  if (row == 6) calculator_->InsertLine();
  if (row == 7) calculator_->DeleteLine();
}

}  // namespace qm::host

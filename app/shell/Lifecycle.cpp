// The application's life: its one start-up, in the order the screens rely
// on (the registry value and the skin choice before the skin, the skin
// before any control, the bars and the variable table before the screens,
// the settings file before the screens that show the settings), and its
// teardown, in which every screen saves its files while nothing it leans on
// is gone yet and after which every published global is back at its first
// value.

#include <new>

#include "app/shell/Application.h"
#include "app/shell/ProgramTable.h"
#include "platform/Files.h"
#include "platform/WantedPoint.h"
#include "tools/shell/SettingsFile.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"
#include "math/Settings.h"

namespace qm {

namespace {

constexpr char16_t kRegistryPath[] = u"Software\\Velmorant\\Quenmoral";
constexpr char16_t kLargeGraphicsValue[] = u"Large Graphics";
constexpr char16_t kSkinPackName[] = u"manifold";
// A missing or damaged pack would leave a screen without images or text
// that looks like a hang; the run ends with this instead.
constexpr char16_t kSkinPackFailed[] =
    u"Could not load the skin file \"manifold\": it is missing or damaged. Please reinstall Quenmoral.";
constexpr char16_t kOutOfMemory[] = u"Out of memory.";

// The one application of the run, for the data editor's maker, which the
// calculator calls without knowing who owns the editor.
Application* gRunningApplication = nullptr;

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

Application::Application(const AppFrameConfig& config) : AppFrame(config) { registry_.Close(); }

Application::~Application() {
  // Before any screen goes: a running tutorial's data must not be saved
  // over the user's.
  EndRunningTutorial();
  WriteLargeGraphics();
  programBar_.reset();
  skin_.ReleaseKeyPad();
  gMenuBar = nullptr;
  menuBar_.reset();
  gKeyboard = nullptr;
  keyboard_.reset();
  // The screens save their files as they go; none of them may touch the
  // bars or panels, which are gone already.
  screens_.calculator.reset();
  screens_.settings.reset();
  screens_.grapher.reset();
  gMakeDataEditor = nullptr;
  screens_.dataEditor.reset();
  gDataEditor = nullptr;
  screens_.formulas.reset();
  screens_.finance.reset();
  keptBlocks_.reset();
  screens_.capture.reset();
  screens_.buttons.reset();
  screens_.information.reset();
  skin_.ReleaseRenderer();
  gComplexVariables = gEvalVariables = nullptr;
  variables_.reset();
  skin_.ReleaseSkinImages();
  pack_.Close();
  ResetPublishedGlobals();
}

void Application::WriteLargeGraphics() {
  // A second start, or one that failed, leaves the stored value as it is.
  if (!writesLargeGraphics_) return;
  registry_.Open(kRegistryPath);
  registry_.SetFlag(kLargeGraphicsValue, gLargeGraphics);
  registry_.Close();
}

void Application::ResetPublishedGlobals() {
  if (gRunningApplication == this) gRunningApplication = nullptr;
  platform::SetWantedPointSource(nullptr);
  TutorialFrame::GetInstance().Stop();
  gWelcomeTourActive = false;
  SetFocusedTextBox(nullptr);
  gInputRestricted = gPenCaptured = gModalActive = gPenDown = false;
  gAllowedInputRect = Rect{};
  gInputPadHidden = gInputPadCollapsed = false;
  ResetSkinFacts();
  SetDrawTarget(nullptr);
  SetSpriteTarget(nullptr);
  ResetSettingsToDefaults();
  ResetUiSettingsToDefaults();
}

KitStatus Application::CreateResources(KitDisplay&, void*) { return kKitOk; }

KitStatus Application::CreateDisplayResources(KitDisplay& display, void*) {
  KitSurface* back = display.BackSurface();
  if (back == nullptr) return kKitDisplayNotOpen;
  if (started_) {
    // The buffer may be a new one (lost surfaces, a mode change): only the
    // drawing follows it; nothing is built or read again.
    TargetBackBuffer(*back);
    return kKitOk;
  }
  started_ = true;
  try {
    return StartUp(display, *back);
  } catch (const std::bad_alloc&) {
    return FailStart(kOutOfMemory, kKitOutOfMemory);
  }
}

KitStatus Application::FailStart(const char16_t* text, KitStatus code) {
  SetErrorText(text, 0);
  return KitFailed(code) ? code : kKitFail;
}

void Application::TargetBackBuffer(KitSurface& back) {
  SetDrawTarget(&back);
  SetSpriteTarget(&back);
  if (skin_.Renderer() != nullptr) skin_.Renderer()->SetTarget(&back);
}

KitStatus Application::StartUp(KitDisplay& display, KitSurface& firstBack) {
  display_ = &display;
  gRunningApplication = this;
  gMakeDataEditor = [] {
    if (gRunningApplication != nullptr) gRunningApplication->MakeDataEditor();
  };
  platform::SetWantedPointSource(WantedTutorialPoint);

  registry_.Open(kRegistryPath);
  registry_.GetFlag(kLargeGraphicsValue, gLargeGraphics);
  registry_.Close();

  // The frame set this orientation when it opened the display; set again,
  // it makes the still blank back buffer anew before anything is drawn.
  display.SetOrientation(1);
  KitSurface* back = display.BackSurface();
  if (back == nullptr) back = &firstBack;

  if (KitFailed(pack_.Open(kSkinPackName))) return FailStart(kSkinPackFailed, kPackFileMissing);
  const int32_t width = back->GetWidth(), height = back->GetHeight();
  gLowResSkinOnVga = LowResSkinOnVga(width, height, gLargeGraphics);
  SetDrawTarget(back);

  // An existing folder is no failure. The data directory is cleared once
  // they exist, so that no screen opens its files relative to it.
  platform::CreateFolder(u"\\My Documents");
  SetDataDirectory(u"\\My Documents");
  CreateDataDirectory(u"\\My Documents\\Velmorant");
  CreateDataDirectory(u"\\My Documents\\Velmorant\\ScreenShots");
  ClearDataDirectory();

  if (KitFailed(skin_.Load(GetKitContext(), &pack_, width, height)))
    return FailStart(kSkinPackFailed, kPackCorruptData);
  TargetBackBuffer(*back);

  programBar_ = std::make_unique<ProgramBar>();
  menuBar_ = std::make_unique<MenuBar>();
  gMenuBar = menuBar_.get();
  gMenuBar->SetPosition(0, height - gMenuBar->GetHeight());
  keyboard_ = std::make_unique<Keyboard>();
  keyboard_->active = false;
  gKeyboard = keyboard_.get();
  PlaceKeyboard();
  variables_ = std::make_unique<ComplexVariableTable>();
  gComplexVariables = gEvalVariables = variables_.get();
  workArea_ = GetWorkArea(width);

  screens_.capture = std::make_unique<CaptureScreen>();
  screens_.buttons = std::make_unique<ButtonConfigScreen>();
  screens_.information = std::make_unique<InformationScreen>(height);
  keptBlocks_ = std::make_unique<KeptSettingsBlocks>(*programBar_, *screens_.capture, *screens_.buttons);
  if (!SerializeSettings(DataFileRead)) {
    // The defaults go to the file with the tour recorded as done; the tour
    // itself is pending for this run only.
    gWelcomeTourPending = false;
    SerializeSettings(DataFileWrite);
    gWelcomeTourPending = true;
  }

  screens_.calculator = std::make_unique<CalculatorScreen>(workArea_);
  screens_.settings = std::make_unique<GeneralSettingsScreen>();
  programBar_->SelectProgram(kProgramCalculator);
  screens_.calculator->OnEnter();

  if (gWelcomeTourPending) {
    screens_.calculator->StartWelcomeTour();
    // The tour switches to these programs without entering them.
    MakeGrapher();
    MakeDataEditor();
    MakeFormulas();
    MakeFinance();
  }
  // Input may come before the first frame; the pad is put away already
  // for a program without one.
  DecideBars(CurrentProgram());
  writesLargeGraphics_ = true;
  return kKitOk;
}

void Application::PlaceKeyboard() {
  // The keyboard stands where the pad does; without a pad, and in
  // landscape, where it is taller than the pad and would reach under the
  // menu bar and off the screen, on the menu bar.
  if (gKeyPad != nullptr && !gLandscape) {
    keyboard_->SetPosition(gKeyPad->x, gKeyPad->y);
  } else {
    keyboard_->SetPosition(0, gMenuBar->y - keyboard_->GetHeight());
  }
}

bool Application::SerializeSettings(int direction) {
  if (!keptBlocks_) return false;
  return qm::SerializeSettings(direction, *keptBlocks_);
}

void Application::ReadPitches(int32_t& xPitch, int32_t& yPitch) {
  xPitch = yPitch = 0;
  if (LockDrawTarget(xPitch, yPitch) != nullptr) UnlockDrawTarget();
}

void Application::MakeGrapher() {
  if (screens_.grapher) return;
  // The grapher's statistics read the data editor's lists.
  MakeDataEditor();
  GraphScreenArgs args;
  ReadPitches(args.xPitch, args.yPitch);
  args.screenWidth = GetTargetWidth();
  args.screenHeight = GetTargetHeight();
  args.context = GetKitContext();
  args.menuBarHeight = gMenuBar->GetHeight() + 2;
  args.renderer = skin_.Renderer();
  screens_.grapher = MakeGraphScreen(args);
}

void Application::MakeDataEditor() {
  if (screens_.dataEditor) return;
  screens_.dataEditor = std::make_unique<DataEditorScreen>(workArea_.left, workArea_.top, workArea_.right,
                                                           workArea_.bottom, GetTargetHeight());
  gDataEditor = screens_.dataEditor.get();
}

void Application::MakeFormulas() {
  if (!screens_.formulas) screens_.formulas = std::make_unique<FormulasScreen>(workArea_);
}

void Application::MakeFinance() {
  if (!screens_.finance) screens_.finance = std::make_unique<FinanceScreen>(GetTargetWidth(), GetTargetHeight());
}

}  // namespace qm

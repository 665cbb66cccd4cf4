#pragma once
// The application: the one object the program entry makes and runs on the
// frame. It builds the whole system once, in a fixed order, when the frame
// has opened the display; it draws every frame and hands every stylus and
// key event to the bars, the input panels, the tutorial frame and the
// current program; and its destructor tears everything down in the order
// that lets each screen save its files while nothing it leans on is gone.
//
// Rules the rest of the shell relies on:
// - The start-up runs once. The frame may ask again (a display-mode change,
//   surfaces lost); a later call only points the drawing at the back buffer.
// - The nine programs are one table (ProgramTable.h): what each is drawn
//   with, which pen and key operations it takes, how it is made on first
//   entry and what its entry and leave do, and each one's part in the bars,
//   the hardware buttons and the frame's clear; the shell calls a program
//   only through it (CallProgram). Programs 2 to 5 exist from their first
//   entry, or from the start when the welcome tour is pending.
// - A tutorial still running when the run ends is ended with its restore
//   before any screen is destroyed, so no screen saves a tutorial's data
//   over the user's.
// - Every global the start-up publishes is set back at the end, so a second
//   application in the same process starts as a fresh process would.

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/shell/AppScreens.h"
#include "app/shell/KeptSettingsBlocks.h"
#include "math/variables/VariableTable.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramBar.h"
#include "ui/files/RegistryKey.h"
#include "ui/frame/AppFrame.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"

namespace qm {

class Application : public AppFrame {
public:
  explicit Application(const AppFrameConfig& config);
  ~Application() override;

  KitStatus CreateResources(KitDisplay& display, void* instance) override;
  KitStatus CreateDisplayResources(KitDisplay& display, void* instance) override;
  KitStatus DrawFrame(KitSurface& backBuffer, uint32_t frameFlags) override;
  KitStatus OnPenDown(int32_t x, int32_t y) override;
  KitStatus OnPenUp(int32_t x, int32_t y) override;
  KitStatus OnPenMove(int32_t x, int32_t y) override;
  KitStatus OnKeyPress(uint32_t key, const KeyList& keys) override;
  KitStatus OnKeyRelease(uint32_t key, const KeyList& keys) override;
  // The run ends by the window's own close as by "Exit": a running
  // tutorial ends with its restore, then the settings are saved.
  KitStatus OnExit() override;

  // "settings.dat" in the direction given (DataFileWrite or DataFileRead);
  // false when it opens in neither folder.
  bool SerializeSettings(int direction);
  // From below the program bar to the pad's top while the pad is shown,
  // else to the menu bar's top.
  Rect GetWorkArea(int32_t screenWidth) const;
  // A row of the File or Edit menu picked in the current program; -1 (no
  // row) does nothing.
  void OnFileMenu(int32_t item);
  void OnEditMenu(int32_t item);
  // "Exit" (false) saves the settings and ends the run; the close box
  // (true) does the same unless it is set to minimise, when it only
  // minimises. A running tutorial is ended with its restore before the
  // save, so the file gets the user's settings, not the tutorial's.
  void CloseOrMinimize(bool fromCloseBox);
  // The menu bar's "?": the current program's tutorial list, with the key
  // pad in place of the keyboard.
  void ToggleTutorialList();
  void FitKeyPadPopup();
  void ShowKeyPad();

  // The current program, and its switches: the program left gets its leave
  // operation, the new one is made when missing and entered.
  ProgramIndex CurrentProgram() const;
  void SwitchPrograms(int32_t left, int32_t entered);
  void EnterProgram(int32_t program);
  void LeaveProgram(int32_t program);

  // The screens made on first use, each only when missing; the start-up,
  // the first entries and the welcome tour make them the same way.
  void MakeGrapher();
  void MakeDataEditor();
  void MakeFormulas();
  void MakeFinance();

  // One frame of the welcome tour, while the tutorial frame runs it: the
  // step's presses, its own check, then its text, icon and tap area.
  void RunWelcomeTourStep();
  // A program-icon step: the title and text with the line that asks for
  // the next icon, the tour icon's frame, and the program's icon as the one
  // place to tap.
  void ShowTourIconStep(std::u16string_view title, std::u16string_view text, int32_t iconFrame, int32_t program);

  // A tutorial the user closed ends by the program that owns it.
  void EndClosedTutorial();
  // At the end of the run: a running tutorial is stopped and ended with
  // its restore, the welcome tour only stopped.
  void EndRunningTutorial();

  // Whether the start-up has run (it runs once).
  bool IsStarted() const { return started_; }
  AppScreens& Screens() { return screens_; }
  const AppScreens& Screens() const { return screens_; }
  ProgramBar* GetProgramBar() const { return programBar_.get(); }
  ResourcePack& GetPack() { return pack_; }
  const Rect& WorkArea() const { return workArea_; }
  const SkinChoice& GetSkinChoice() const { return skin_.Choice(); }
  SkinLoader& GetSkin() { return skin_; }

private:
  KitStatus StartUp(KitDisplay& display, KitSurface& back);
  // The drawing layer, the sprites and the font draw into the back buffer.
  void TargetBackBuffer(KitSurface& back);
  // The start-up's failure: the message the frame shows, and the code
  // that ends the run.
  KitStatus FailStart(const char16_t* text, KitStatus code);
  void PlaceKeyboard();
  // Step 4 of a frame: which bars and panels show for the current program.
  void DecideBars(int32_t program);
  void DrawTopLine();
  // The welcome tour's icon beside its band, or the one a grapher tutorial
  // asked for this frame.
  void DrawTutorialIcon();
  void ShowTourStep(int32_t index);
  // A switch a screen asked the program bar for, taken once per frame.
  void TakeProgramSwitch();
  // The menu bar took a pen-down: what its last hit asks for.
  void DispatchMenuHit();
  void RunButtonCommands(uint32_t key);
  void SaveSettingsAtEnd();
  // The calculator is current in RPN mode: the pad's keys go to it.
  bool CalculatorInRpn() const;
  // The back buffer's pitches, read with the buffer locked and unlocked
  // again before anything is built.
  void ReadPitches(int32_t& xPitch, int32_t& yPitch);
  void WriteLargeGraphics();
  // The globals the start-up published, back to their first values.
  void ResetPublishedGlobals();

  ResourcePack pack_;
  SkinLoader skin_;
  std::unique_ptr<ProgramBar> programBar_;
  AppScreens screens_;
  Rect workArea_{};
  RegistryKey registry_;
  // Published as gMenuBar and gKeyboard.
  std::unique_ptr<MenuBar> menuBar_;
  std::unique_ptr<Keyboard> keyboard_;
  // Published as gComplexVariables and gEvalVariables.
  std::unique_ptr<ComplexVariableTable> variables_;
  std::unique_ptr<KeptSettingsBlocks> keptBlocks_;
  // The welcome tour's icon: a frame of the shared icon strip and where the
  // step placed it.
  struct TourIcon {
    int32_t frame = -1;
    int32_t x = 0;
    int32_t y = 0;
  } tourIcon_;
  KitDisplay* display_ = nullptr;
  bool started_ = false;
  // This run's start-up read the registry value and completed, so the end
  // of the run writes it back (a second start or a failed one leaves it
  // alone).
  bool writesLargeGraphics_ = false;
};

}  // namespace qm

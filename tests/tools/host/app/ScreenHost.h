#pragma once
// The screen host: the tool screens that exist, on the application frame,
// started, drawn, routed and torn down in the shell's order, so that the
// tests see them as the program will show them. It is test support, not
// the shell: programs without a screen yet show an empty work area. The
// key pad and the on-screen keyboard (gKeyPad, gKeyboard) stand below the
// work area of every program the shell shows them for, and the work area
// ends at them while they are neither hidden nor folded. The menu bar's
// keyboard item swaps the two, its action button, its "?" area and the
// File and Edit menus' rows reach the screens as the shell will route
// them, and a tutorial the user closes, or one still running when the run
// ends, is ended by the screen that owns it.

#include <memory>

#include "math/variables/VariableTable.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/calculator/CalculatorScreen.h"
#include "tools/buttons/ButtonConfigScreen.h"
#include "tools/capture/CaptureScreen.h"
#include "tools/information/InformationScreen.h"
#include "tools/formulas/FormulasScreen.h"
#include "tools/finance/FinanceScreen.h"
#include "tools/settings/GeneralSettingsScreen.h"
#include "ui/bars/ProgramBar.h"
#include "ui/files/RegistryKey.h"
#include "ui/frame/AppFrame.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "KeptSettingsBlocks.h"

namespace qm::host {

class ScreenHost : public AppFrame {
public:
  // The data editor, made on first use as the shell makes it.
  void MakeDataEditor();
  explicit ScreenHost(const AppFrameConfig& config);
  // A running tutorial is ended first, so that no screen saves its files
  // over the user's; then the registry value, the bars, the key pad and
  // the keyboard, the screens (which save their files), the font, the
  // variable table and the skin images.
  ~ScreenHost() override;

  KitStatus CreateResources(KitDisplay&, void*) override { return kKitOk; }
  KitStatus CreateDisplayResources(KitDisplay& display, void*) override;
  KitStatus DrawFrame(KitSurface& back, uint32_t flags) override;
  KitStatus OnPenDown(int32_t x, int32_t y) override;
  KitStatus OnPenUp(int32_t x, int32_t y) override;
  KitStatus OnPenMove(int32_t x, int32_t y) override;
  KitStatus OnKeyPress(uint32_t key, const KeyList& keys) override;
  KitStatus OnKeyRelease(uint32_t key, const KeyList& keys) override;

private:
  void Target(KitSurface& back);
  Rect GetWorkArea(int32_t screenWidth) const;
  void EnterProgram(int32_t program);
  // Whether the pad is hidden this frame, by program, as the shell decides.
  void HidePadFor(int32_t program);
  // The calculator is current in RPN mode: the pad's presses go to it.
  bool CalculatorInRpn() const;
  void LeaveProgram(int32_t program);
  // A switch a screen asked the program bar for: left and entered as after
  // a tap on the icon.
  void TakeProgramSwitch();
  // The hardware-button commands the host's programs have.
  void RunButtonCommands(uint32_t key);
  // The menu bar's last hit for the program shown.
  void OnMenuHit(int32_t program);
  // The finance screen while it is the current program, else null.
  FinanceScreen* CurrentFinance() const;
  // Hands the current program's screen, where it has one, to visit: the
  // pen's press and release go to every screen by the same names.
  template <typename Visit>
  void ToCurrentScreen(Visit visit);
  // The data editor while it is the current program, else null.
  DataEditorScreen* CurrentDataEditor() const;
  // What the menu bar's last tap asks of the current program.
  void DispatchMenuHit();
  void DispatchMenuPick();
  // The close box: the settings are saved unless it only minimises.
  void CloseOrMinimize();
  // The File menu's "Exit" and the close box: the settings, then the end.
  void SaveSettingsAndExit();
  // A File row picked while the calculator is current.
  void RunCalculatorFileRow(int32_t row);
  // An Edit row picked: the clipboard rows for every program, the cell
  // rows for the calculator.
  void RunEditRow(int32_t program, int32_t row);
  // The menu bar's "?": the current program's tutorial list, with the key
  // pad in place of the keyboard.
  void ToggleTutorialList();
  // The end operation of the tutorial the user closed: the calculator's
  // when one of its tutorials runs (wherever it has taken the user), else
  // the current program's.
  void EndClosedTutorial();
  // At the end of the run: the frame is closed and the tutorial ended.
  void EndRunningTutorial();

  ResourcePack pack_;
  SkinLoader skin_;
  std::unique_ptr<ProgramBar> programBar_;
  // Published as gKeyboard.
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<KeptSettingsBlocks> keptBlocks_;
  std::unique_ptr<GeneralSettingsScreen> settings_;
  // Made on the first entry of its program, as the shell makes it.
  std::unique_ptr<DataEditorScreen> dataEditor_;
  std::unique_ptr<CalculatorScreen> calculator_;
  KitDisplay* display_ = nullptr;
  std::unique_ptr<CaptureScreen> capture_;
  std::unique_ptr<ButtonConfigScreen> buttons_;
  std::unique_ptr<InformationScreen> information_;
  std::unique_ptr<FormulasScreen> formulas_;
  // Created on its first entry, or at start when the welcome tour is
  // pending, as the shell does.
  std::unique_ptr<FinanceScreen> finance_;
  std::unique_ptr<ComplexVariableTable> variables_;
  Rect workArea_{};
  bool created_ = false;
};

}  // namespace qm::host

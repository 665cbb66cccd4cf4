#pragma once
// The hardware-button configuration (program 7): binds the five commands to
// the four application keys and chooses what the program bar's close box
// does.
//
// A key is bound to at most one command: every key press first unbinds the
// key from whatever command holds it, then the navigation keys move the
// selection and the four application keys bind the selected command. Any
// other key only unbinds. Codes read from the settings file are kept as they
// are, whatever they are; such a code shows as "Other".

#include <array>
#include <cstdint>
#include <string>

#include "tools/buttons/ButtonCommands.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class DataFile;

class ButtonConfigScreen {
public:
  // Built after the skin is loaded: the layout is doubled with the VGA skin.
  ButtonConfigScreen();

  void Draw(const KeyList& keys);
  // The command list first; when it does not take the pen, the close-action
  // list.
  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  void OnKeyDown(uint32_t key, const KeyList& keys);

  bool CloseMinimizes() const;
  void SetCloseActionClose();
  void SetCloseActionMinimize();

  // Settings entry 11: the codes of commands 0-3, one int line each.
  void SerializeFirstKeys(DataFile& file);
  // Settings entry 19: the codes of commands 4 up to the command count - 1.
  void SerializeRemainingKeys(DataFile& file);

  // 0: not bound.
  uint32_t ScreenshotKey() const { return KeyOf(kCommandTakeScreenshot); }
  uint32_t ToolbarsKey() const { return KeyOf(kCommandToggleToolbars); }
  uint32_t PlotKey() const { return KeyOf(kCommandPlotGraphs); }
  uint32_t SolveKey() const { return KeyOf(kCommandSolve); }
  uint32_t MinimizeKey() const { return KeyOf(kCommandMinimize); }

  int32_t GetSelectedCommand() const { return commandList_.GetSelected(); }
  // "Button: " and the name of the key bound to command i.
  std::u16string ButtonLineText(int32_t command, const KeyList& keys) const;
  // Where command i's "Button: " line is drawn.
  Point ButtonLinePosition(int32_t command) const;
  const RadioButtonGroup& CommandList() const { return commandList_; }
  const RadioButtonGroup& CloseActionList() const { return closeActionList_; }
  // The title and the three help texts, top to bottom; the close box's
  // picture in the last one's gap.
  std::array<const Label*, 4> Texts() const { return {&titleLabel_, &navigateHelpLabel_, &bindHelpLabel_, &closeHelpLabel_}; }
  const CloseButton& ClosePicture() const { return closePicture_; }

private:
  uint32_t KeyOf(int32_t command) const { return static_cast<uint32_t>(keyCodes_[command]); }
  void TransferKeys(DataFile& file, int32_t first, int32_t end);

  // Kept as the int lines the settings file holds.
  int keyCodes_[kButtonCommandCount] = {};
  int32_t commandCount_ = kButtonCommandCount;
  RadioButtonGroup commandList_;
  RadioButtonGroup closeActionList_;
  // Only a picture of the close box inside the help text.
  CloseButton closePicture_;
  Label titleLabel_;
  Label navigateHelpLabel_;
  Label bindHelpLabel_;
  Label closeHelpLabel_;
  Label buttonLabel_;
};

}  // namespace qm

#pragma once
// The program selector across the top of the screen: a tool bar whose cells
// 1-9 are the nine programs (one radio group, the current one latched),
// framed by blank cells, with the close box in the last cell, at the
// screen's right end.
//
// A tap on the close box is not the bar's: the pen-down is left for the
// shell to offer on, and only a pen-up on the box itself raises the close
// request, which the shell takes once.

#include <cstdint>

#include "ui/bars/ProgramIndex.h"
#include "ui/bars/ToolBar.h"

namespace qm {

class ProgramBar {
public:
  // 12 cells (close cell 11); 24 with the small skin on a 480 x 640 screen
  // (close cell 23); 16 in landscape (close cell 15).
  ProgramBar();

  // True when a program cell (or a blank one) took the pen; the current
  // program then is the tapped one's.
  bool OnPenDown(const Point& point);
  // True when the pen came up on the close box (the close request is set).
  bool OnPenUp(const Point& point);
  bool TakeCloseRequest();
  // Latches the program's icon without telling any screen; an index that is
  // not a program changes nothing.
  void SelectProgram(int32_t program);
  // Latches the program's icon as a tap on it does and asks the shell to
  // switch: the program shown is left and the new one entered, as after a
  // tap (screens that send the user to another program, the tutorials).
  void SwitchToProgram(int32_t program);
  // The switch asked for since the last call, with the program it leaves.
  bool TakeSwitchRequest(int32_t& leftProgram);
  ProgramIndex GetSelectedProgram() const { return current; }
  int32_t GetHeight() const;
  // Drawn even under a modal page.
  void Draw();

  // The cell of a program's icon.
  static constexpr int32_t ProgramCell(int32_t program) { return program + 1; }

  bool shown = true;
  ToolBar toolBar;
  // Kept in the settings file for the program bar; nothing reads it.
  bool settingsFlag = false;
  ProgramIndex current = kProgramCalculator;
  bool closeRequested = false;
  bool switchRequested = false;
  ProgramIndex switchedFrom = kProgramCalculator;
};

}  // namespace qm

#include "ui/bars/ProgramBar.h"

#include "ui/widget/InputState.h"

namespace qm {

namespace {

// The icon-strip frame of each program's cell.
constexpr int32_t kProgramIcons[kProgramCount] = {22, 28, 23, 32, 26, 31, 29, 30, 27};

// Cells as wide as a small-skin cell (20) fill the width: 12 on a 240- or
// 480-wide screen, 24 on the small skin on a 480-wide one, 16 in landscape.
constexpr int32_t kCellCount = 12;
constexpr int32_t kWideCellCount = 24;
constexpr int32_t kLandscapeCellCount = 16;

}  // namespace

ProgramBar::ProgramBar() {
  const int32_t count = gLowResSkinOnVga ? kWideCellCount : gLandscape ? kLandscapeCellCount : kCellCount;
  for (int32_t j = 0; j < count; ++j) {
    const bool program = j >= ProgramCell(0) && j <= ProgramCell(kProgramCount - 1);
    toolBar.AddCell(program ? kProgramIcons[j - 1] : -1);
  }
  // The close box closes the bar at the screen's right end, where the
  // close box of a window stands.
  const int32_t closeCell = count - 1;
  toolBar.SetInactive(0, 0);
  toolBar.SetInactive(ProgramCell(kProgramCount - 1) + 1, closeCell - 1);
  toolBar.SetCloseCell(closeCell);
  toolBar.AddGroup(ProgramCell(0), ProgramCell(kProgramCount - 1), ProgramCell(kProgramCalculator));
  toolBar.SetPosition(0, 0);
}

bool ProgramBar::OnPenDown(const Point& point) {
  if (!shown || !toolBar.OnPenDown(point)) return false;
  const int32_t cell = toolBar.GetLastPressed();
  if (cell == toolBar.GetCloseCell()) return false;
  if (IsProgramIndex(cell - 1)) current = static_cast<ProgramIndex>(cell - 1);
  return true;
}

bool ProgramBar::OnPenUp(const Point& point) {
  if (!shown) return false;
  if (toolBar.closeButton.OnPenUp(point)) {
    closeRequested = true;
    return true;
  }
  toolBar.OnPenUp(point);
  return false;
}

bool ProgramBar::TakeCloseRequest() {
  const bool requested = closeRequested;
  closeRequested = false;
  return requested;
}

void ProgramBar::SelectProgram(int32_t program) {
  if (!IsProgramIndex(program)) return;
  current = static_cast<ProgramIndex>(program);
  toolBar.SelectInGroup(0, ProgramCell(program));
}

void ProgramBar::SwitchToProgram(int32_t program) {
  if (!IsProgramIndex(program)) return;
  // Two requests before the shell looks leave the first program once.
  if (!switchRequested) switchedFrom = current;
  SelectProgram(program);
  switchRequested = true;
}

bool ProgramBar::TakeSwitchRequest(int32_t& leftProgram) {
  if (!switchRequested) return false;
  switchRequested = false;
  leftProgram = switchedFrom;
  return true;
}

int32_t ProgramBar::GetHeight() const { return gSkinSpacing; }

void ProgramBar::Draw() {
  if (!shown) return;
  const bool modal = IsModalActive();
  EnableWidgets(true);
  toolBar.Draw();
  EnableWidgets(!modal);
}

}  // namespace qm

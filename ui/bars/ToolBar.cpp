/*
 * The cells are IconButtons held by value in a vector, and each has a raised flag. LayOutCells
 * places every cell and the close box using the small-button frame size, then sizes the bar. Radio
 * groups are stored as two parallel vectors of first and last cell, and a latched cell has raised
 * cleared. On a pen-down the cells are tried in order, skipping the close cell, and the close box
 * is tried last. lastPressed records which one took the pen, and it holds only until the next Draw
 * resets it.
 */
#include "ui/bars/ToolBar.h"

#include <algorithm>

#include "ui/controls/ControlSkin.h"
#include "ui/widget/InputState.h"

namespace qm {

ToolBar::ToolBar() { TakeCellSize(); }

void ToolBar::TakeCellSize() {
  // Without the skin the size stays as it was (0 at first); each layout call tries again.
  if (const Sprite* frame = IconButton::GetFrameSkin()) {
    cellWidth = FrameWidth(frame);
    cellHeight = FrameHeight(frame);
  }
}

int32_t ToolBar::AddCell(int32_t iconIndex) {
  cells.emplace_back();
  cells.back().iconIndex = iconIndex;
  // Layout runs on every append, so a new cell has its place at once.
  LayOutCells();
  return GetCellCount() - 1;
}

void ToolBar::SetCloseCell(int32_t index) {
  closeCell = IsCell(index) ? index : -1;
  LayOutCells();
}

IconButton* ToolBar::GetCell(int32_t index) { return IsCell(index) ? &cells[static_cast<size_t>(index)] : nullptr; }

const IconButton* ToolBar::GetCell(int32_t index) const {
  return IsCell(index) ? &cells[static_cast<size_t>(index)] : nullptr;
}

Rect ToolBar::GetCellRect(int32_t index) const {
  if (!IsCell(index)) return Rect{};
  // Horizontal, gap 0, cells 20 wide: cell 3 starts at x + 60.
  const int32_t left = vertical ? x : x + index * (gap + cellWidth);
  const int32_t top = vertical ? y + index * (gap + cellHeight) : y;
  return Rect{left, top, left + cellWidth, top + cellHeight};
}

void ToolBar::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  LayOutCells();
}

void ToolBar::LayOutCells() {
  TakeCellSize();
  const int32_t count = GetCellCount();
  width = vertical ? cellWidth : count * cellWidth;
  height = vertical ? count * cellHeight : cellHeight;
  for (int32_t j = 0; j < count; ++j) {
    const Rect place = GetCellRect(j);
    cells[static_cast<size_t>(j)].SetPosition(place.left, place.top);
  }
  if (IsCell(closeCell)) {
    const Rect place = GetCellRect(closeCell);
    closeButton.SetPosition(place.left, place.top);
    // The box takes the close image's size, which can differ from the cell size.
    TakeFrameSize(closeButton, CloseButton::GetSkin());
  }
}

void ToolBar::GroupSpan(size_t group, int32_t& first, int32_t& end) const {
  // Clipped to the cells that exist: group 2..40 on 12 cells gives [2, 12); a group starting past
  // the last cell gives an empty span.
  first = std::max(groupFirst[group], int32_t{0});
  end = std::max(first, std::min(groupLast[group] + 1, GetCellCount()));
}

void ToolBar::Latch(size_t group, int32_t cell) {
  int32_t first = 0, end = 0;
  GroupSpan(group, first, end);
  for (int32_t j = first; j < end; ++j) {
    IconButton& c = cells[static_cast<size_t>(j)];
    c.raised = true;
    c.ClearPressed();
  }
  // A cell outside the group leaves every cell in it momentary.
  if (cell >= first && cell < end) cells[static_cast<size_t>(cell)].raised = false;
}

int32_t ToolBar::AddGroup(int32_t first, int32_t last, int32_t selected) {
  groupFirst.push_back(first);
  groupLast.push_back(last);
  const size_t group = groupFirst.size() - 1;
  int32_t from = 0, end = 0;
  GroupSpan(group, from, end);
  // Only the selected cell is latched; the others keep the raised state they had.
  if (selected >= from && selected < end) cells[static_cast<size_t>(selected)].raised = false;
  return static_cast<int32_t>(group);
}

void ToolBar::SelectInGroup(int32_t group, int32_t cell) {
  if (group < 0 || static_cast<size_t>(group) >= groupFirst.size()) return;
  Latch(static_cast<size_t>(group), cell);
}

void ToolBar::SelectPressed(int32_t cell) {
  for (size_t g = 0; g < groupFirst.size(); ++g) {
    int32_t first = 0, end = 0;
    GroupSpan(g, first, end);
    if (cell >= first && cell < end) Latch(g, cell);
  }
}

void ToolBar::SetInactive(int32_t first, int32_t last) {
  // Ends beyond the bar are clipped, and a negative first starts at 0.
  const int32_t end = std::min(last + 1, GetCellCount());
  for (int32_t j = std::max(first, int32_t{0}); j < end; ++j) cells[static_cast<size_t>(j)].inactive = true;
}

int32_t ToolBar::GetLength() {
  TakeCellSize();
  height = vertical ? GetCellCount() * cellHeight : cellHeight;
  return height;
}

bool ToolBar::OnPenDown(const Point& point) {
  if (!active) return false;
  for (int32_t j = 0; j < GetCellCount(); ++j) {
    // The close box lies over its cell and takes the pen for it.
    if (j == closeCell) continue;
    IconButton& cell = cells[static_cast<size_t>(j)];
    if (!cell.OnPenDown(point)) continue;
    // A latched cell took the hit but refuses it, so lastPressed is not updated and later cells
    // are not tried.
    if (!cell.raised) return false;
    SelectPressed(j);
    lastPressed = j;
    pressed = true;
    return true;
  }
  // The close box is tried only after no other cell took the pen.
  if (IsCell(closeCell) && closeButton.OnPenDown(point)) {
    lastPressed = closeCell;
    pressed = true;
    return true;
  }
  return false;
}

void ToolBar::Draw() {
  if (!active) return;
  // Owners must read GetLastPressed between the pen-down and the next draw.
  lastPressed = -1;
  if (IsPenUp()) ClearPressed();
  LayOutCells();
  for (int32_t j = 0; j < GetCellCount(); ++j) {
    if (j == closeCell) {
      closeButton.Draw();
    } else {
      cells[static_cast<size_t>(j)].Draw();
    }
  }
}

}  // namespace qm

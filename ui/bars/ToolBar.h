#pragma once
// A row or column of icon cells organised in radio groups, with at most one
// cell drawn and handled as a close box.
//
// A cell's raised flag is what latches it: raised is momentary, cleared is
// the selected cell of its group, which refuses the pen so that tapping the
// current choice again does nothing. Inactive cells only look greyed: they
// still take the pen, and their owner gives them no action. The cells are
// placed by one routine, run after building, after every move and at every
// draw, so their rectangles are right before the first frame.
//
// The bar holds its cells by value and no pointer into itself, so a copy is
// an independent bar (the grapher's 3D strip starts as a copy of the 2D
// one); bound flags are shared with the copy until it rebinds them.

#include <cstdint>
#include <vector>

#include "ui/controls/CloseButton.h"
#include "ui/controls/IconButton.h"
#include "ui/widget/Widget.h"

namespace qm {

class ToolBar : public Widget {
public:
  // Cell size from the small-button image when it is already set.
  ToolBar();

  bool OnPenDown(const Point& point) override;
  void SetPosition(int32_t newX, int32_t newY) override;

  // Appends a momentary cell with that icon (-1: none) and returns its index.
  int32_t AddCell(int32_t iconIndex = -1);
  // The cell drawn and handled as the close box; -1, or a cell the bar does
  // not have (yet), means none.
  void SetCloseCell(int32_t index);
  int32_t GetCloseCell() const { return closeCell; }
  // Null for an index the bar does not have.
  IconButton* GetCell(int32_t index);
  const IconButton* GetCell(int32_t index) const;
  int32_t GetCellCount() const { return static_cast<int32_t>(cells.size()); }
  // {x, y, x + cell width, y + cell height} of a cell at its place; empty
  // for an index the bar does not have.
  Rect GetCellRect(int32_t index) const;

  // A radio group of the cells first to last; the selected cell is latched
  // when it lies in the group (-1 latches none). Returns the group's index.
  int32_t AddGroup(int32_t first, int32_t last, int32_t selected);
  // Every cell of the group becomes momentary and unpressed, then the cell
  // is latched when it lies in the group. An unknown group changes nothing.
  void SelectInGroup(int32_t group, int32_t cell);
  // In every group holding the cell: the cell latched, the others momentary
  // and unpressed.
  void SelectPressed(int32_t cell);
  // Those cells (as far as the bar has them) draw greyed.
  void SetInactive(int32_t first, int32_t last);
  // The extent across the bar's direction, also stored as its height.
  int32_t GetLength();
  // The cell taken by the last pen-down, or the close cell; -1 after a draw.
  int32_t GetLastPressed() const { return lastPressed; }

  void Draw();
  // Places every cell and the close box and sizes the bar.
  void LayOutCells();

  int32_t closeCell = -1;
  bool vertical = false;
  int32_t gap = 0;
  CloseButton closeButton;
  std::vector<IconButton> cells;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t lastPressed = -1;
  std::vector<int32_t> groupFirst;
  std::vector<int32_t> groupLast;

private:
  void TakeCellSize();
  bool IsCell(int32_t index) const { return index >= 0 && index < GetCellCount(); }
  // The group's cells that exist: [first, end).
  void GroupSpan(size_t group, int32_t& first, int32_t& end) const;
  void Latch(size_t group, int32_t cell);
};

}  // namespace qm

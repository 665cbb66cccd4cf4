// CellGrid: the moves of the current cell and the scrolling that keeps a
// focused cell in view.

#include <algorithm>

#include "ui/grid/CellGrid.h"

namespace qm {

bool CellGrid::HasCurrentCell() const {
  return GetCell(currentColumn_, currentRow_) != nullptr;
}

int32_t CellGrid::LongestVisibleColumn() const {
  int32_t longest = 0;
  const int32_t end = std::min(endVisibleColumn_, GetColumnCount());
  for (int32_t c = std::max(firstVisibleColumn_, 0); c < end; ++c)
    longest = std::max(longest, static_cast<int32_t>(columns[c].size()));
  return longest;
}

void CellGrid::UpdateHorizontalRange() { horizontalBar.SetCount(GetColumnCount() - ShownColumns() + 1); }

void CellGrid::UpdateVerticalRange() {
  verticalBar.SetCount(LongestVisibleColumn() - (height - rowHeight_) / std::max(rowHeight_, 1) + 1);
}

bool CellGrid::TakeFocus(int32_t column, int32_t row) {
  TextBox* cell = GetCell(column, row);
  if (cell == nullptr) return false;
  currentColumn_ = column;
  currentRow_ = row;
  SetFocusedTextBox(cell);
  return true;
}

void CellGrid::FocusCell(int32_t column, int32_t row) {
  if (TakeFocus(column, row)) RevealCell(column, row);
}

namespace {

// The first item of a page of page items that shows item, moving the page
// no further than needed.
int32_t FirstToShow(int32_t first, int32_t item, int32_t page) {
  if (item < first) return item;
  if (item >= first + page) return item - page + 1;
  return first;
}

}  // namespace

// A focused cell outside the view would leave the grid without a current
// cell at the next draw, and every move and edit command with it.
void CellGrid::RevealCell(int32_t column, int32_t row) {
  // The ranges are brought up to date first: a bar whose count shrinks goes
  // back to its start, which could hide the cell just focused.
  if (UsesHorizontalBar()) {
    const int32_t shown = ShownColumns();
    const int32_t first = FirstToShow(horizontalBar.GetPosition(), column, shown);
    UpdateHorizontalRange();
    horizontalBar.SetPosition(std::clamp(first, 0, horizontalBar.GetCount() - 1));
    LimitVisibleColumns();
  }
  const int32_t top = FirstToShow(verticalBar.GetPosition(), row, std::max(GetRowsPerPage(), 1));
  UpdateVerticalRange();
  verticalBar.SetPosition(std::clamp(top, 0, verticalBar.GetCount() - 1));
}

void CellGrid::MoveDown() {
  if (!HasCurrentCell()) return;
  const int32_t c = currentColumn_, r = currentRow_;
  const TextBox* next = GetCell(c, r + 1);
  if (next == nullptr) return;
  // The threshold compares the cell's top from the last draw with the
  // grid's bottom less the vertical bar's length.
  const bool scroll = verticalBarShown && next->y > y + height - verticalBar.GetHeight();
  TakeFocus(c, r + 1);
  if (scroll) verticalBar.Step(1);
  RevealCell(c, r + 1);
}

void CellGrid::MoveUp() {
  if (!HasCurrentCell() || currentRow_ <= 0) return;
  FocusCell(currentColumn_, currentRow_ - 1);
}

void CellGrid::MoveRight() {
  if (!HasCurrentCell()) return;
  const int32_t c = currentColumn_, r = currentRow_;
  const int32_t last = GetColumnCount() - 1;
  if (c < last) {
    if (c + 1 >= endVisibleColumn_) horizontalBar.Step(1);
    const int32_t row = std::min(r, static_cast<int32_t>(columns[c + 1].size()) - 1);
    FocusCell(c + 1, row);
    return;
  }
  if (r == static_cast<int32_t>(columns[c].size()) - 1) {
    horizontalBar.SetPosition(0);
    FocusCell(0, 0);
    return;
  }
  // On to the next row of the first column; where the first column has no
  // such row the focus stays, and with it the view.
  if (GetCell(0, r + 1) == nullptr) return;
  currentColumn_ = 0;
  horizontalBar.SetPosition(0);
  MoveDown();
}

void CellGrid::MoveLeft() {
  if (!HasCurrentCell()) return;
  const int32_t c = currentColumn_, r = currentRow_;
  int32_t target = c - 1;
  if (target >= 0) {
    if (target < firstVisibleColumn_) horizontalBar.Step(-1);
  } else {
    target = GetColumnCount() - 1;
    UpdateHorizontalRange();
    horizontalBar.SetPosition(horizontalBar.GetCount() - 1);
  }
  FocusCell(target, std::min(r, static_cast<int32_t>(columns[target].size()) - 1));
}

void CellGrid::OnKey(uint32_t key, const KeyList& keys) {
  if (key == keys.up) {
    MoveUp();
  } else if (key == keys.down) {
    MoveDown();
  } else if (key == keys.right) {
    MoveRight();
  } else if (key == keys.left) {
    MoveLeft();
  }
}

}  // namespace qm

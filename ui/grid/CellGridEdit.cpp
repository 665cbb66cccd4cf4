// CellGrid: the Edit menu's cell, row and column commands on the current
// cell.

#include <algorithm>
#include <cstddef>

#include "ui/grid/CellGrid.h"
#include "ui/grid/CellGridFocus.h"

namespace qm {

namespace {

// The insert globals: 0 before, 1 after; anything else disables the command.
bool IsInsertOffset(int32_t after) { return after == 0 || after == 1; }

}  // namespace

void CellGrid::InsertCell() {
  if (!entryCellMode || !HasCurrentCell() || !IsInsertOffset(gInsertCellAfter)) return;
  const int32_t c = currentColumn_, row = currentRow_ + gInsertCellAfter;
  InsertEmptyCell(columns[c], static_cast<size_t>(row));
  FocusCell(c, row);
}

void CellGrid::DeleteCell() {
  if (!entryCellMode || !HasCurrentCell()) return;
  const int32_t c = currentColumn_, r = currentRow_;
  std::vector<TextBox>& column = columns[c];
  // The entry cell is not data: erasing it would only leave a filled last
  // cell for the next draw to give a new entry cell.
  if (column.size() <= 1 || r >= GetCellCount(c)) return;
  column.erase(column.begin() + r);
  FocusCell(c, std::min(r, static_cast<int32_t>(column.size()) - 1));
}

void CellGrid::InsertRow() {
  if (!HasCurrentCell() || !IsInsertOffset(gInsertRowAfter)) return;
  const int32_t c = currentColumn_, r = currentRow_, row = r + gInsertRowAfter;
  // An entry cell is not a row of its list: a column whose data ends above
  // the row gets nothing, so no list gains a value nobody entered.
  const bool currentGrows = GetCellCount(c) > r;
  for (int32_t i = 0; i < GetColumnCount(); ++i)
    if (GetCellCount(i) > r) InsertEmptyCell(columns[i], static_cast<size_t>(row));
  FocusCell(c, currentGrows ? row : r);
}

void CellGrid::DeleteRow() {
  if (!HasCurrentCell()) return;
  const int32_t c = currentColumn_, r = currentRow_;
  for (int32_t i = 0; i < GetColumnCount(); ++i) {
    const int32_t data = GetCellCount(i);
    if (data != 1 && data > r) columns[i].erase(columns[i].begin() + r);
  }
  int32_t row = r;
  // A column holding only its entry cell keeps the focus on that cell.
  if (row == GetCellCount(c)) row = std::max(row - 1, 0);
  FocusCell(c, row);
}

void CellGrid::InsertColumn() {
  if (!HasCurrentCell() || !IsInsertOffset(gInsertColumnAfter)) return;
  const int32_t c = currentColumn_;
  const int32_t at = c + gInsertColumnAfter;
  const size_t cells = entryCellMode ? 1 : static_cast<size_t>(GetCellCount(c));
  const int32_t row = entryCellMode ? 0 : currentRow_;
  columns.emplace(columns.begin() + at);
  headers.emplace(headers.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(headers.size())));
  {
    CellFocusKeeper keeper(columns);
    GrowColumn(columns[at], cells);
  }
  FocusCell(at, row);
}

void CellGrid::DeleteColumn() {
  if (!HasCurrentCell() || GetColumnCount() <= 1) return;
  const int32_t c = currentColumn_;
  columns.erase(columns.begin() + c);
  if (static_cast<size_t>(c) < headers.size()) headers.erase(headers.begin() + c);
  const int32_t column = std::min(c, GetColumnCount() - 1);
  currentColumn_ = -1;
  FocusCell(column, std::min(currentRow_, static_cast<int32_t>(columns[column].size()) - 1));
}

}  // namespace qm

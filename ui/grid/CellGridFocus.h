#pragma once
// Keeps the text-box focus where it was while a grid makes, drops or moves
// its cells: the focused cell is found by its place (column, row) before,
// and that place is focused again after. A focus outside the grid (or none)
// is given back as it was, so a new cell never takes it.

#include <cstdint>
#include <vector>

#include "ui/textbox/TextBox.h"

namespace qm {

class CellFocusKeeper {
public:
  explicit CellFocusKeeper(std::vector<std::vector<TextBox>>& columns);
  CellFocusKeeper(const CellFocusKeeper&) = delete;
  CellFocusKeeper& operator=(const CellFocusKeeper&) = delete;
  ~CellFocusKeeper();

  // The focused cell, column -1 when the focus is not in the grid.
  int32_t Column() const { return column_; }
  int32_t Row() const { return row_; }
  // Cells were inserted at index of column before the focused one.
  void ShiftForInsert(int32_t column, int32_t index);

private:
  std::vector<std::vector<TextBox>>& columns_;
  TextBox* outside_ = nullptr;
  int32_t column_ = -1;
  int32_t row_ = 0;
};

}  // namespace qm

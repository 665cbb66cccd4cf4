/*
 * Tracks which grid cell holds the text-box focus by its place rather than its address, so the
 * focus can survive the cell vectors being rebuilt or reallocated. The constructor turns the
 * focused box into a (column, row) pair, or keeps it as a pointer when the box is not in the grid.
 * ShiftForInsert moves the row down for cells inserted above it. The destructor then focuses
 * whatever cell now stands at that place.
 */
#include "ui/grid/CellGridFocus.h"

#include <functional>

namespace qm {

CellFocusKeeper::CellFocusKeeper(std::vector<std::vector<TextBox>>& columns) : columns_(columns) {
  TextBox* focused = GetFocusedTextBox();
  // The box counts as outside until a column is found to hold it. Once found, this pointer is
  // cleared so that the destructor works from the place and never from an address the rebuild may
  // have invalidated.
  outside_ = focused;
  if (focused == nullptr) return;
  // Cells of different columns live in different arrays: std::less gives the
  // total order that the built-in comparison does not promise.
  const std::less<const TextBox*> before;
  for (size_t c = 0; c < columns_.size(); ++c) {
    const std::vector<TextBox>& column = columns_[c];
    if (column.empty()) continue;
    // This is a half-open test of [data, data + size). For example, the box at index 3 of a 5-cell
    // column passes and gives row 3.
    if (!before(focused, column.data()) && before(focused, column.data() + column.size())) {
      column_ = static_cast<int32_t>(c);
      row_ = static_cast<int32_t>(focused - column.data());
      outside_ = nullptr;
      return;
    }
  }
}

void CellFocusKeeper::ShiftForInsert(int32_t column, int32_t index) {
  // An insert at the focused row itself also pushes the focus down: with the focus on row 2, an
  // insert at index 2 moves it to row 3. Inserts into other columns, or below the focused row,
  // leave the focus where it is.
  if (column == column_ && index <= row_) ++row_;
}

CellFocusKeeper::~CellFocusKeeper() {
  TextBox* target = outside_;
  if (column_ >= 0) {
    target = nullptr;
    // If the column or row no longer exists, target stays nullptr and the focus is dropped rather
    // than sent to a cell that is gone.
    if (static_cast<size_t>(column_) < columns_.size() && static_cast<size_t>(row_) < columns_[column_].size())
      target = &columns_[column_][row_];
  }
  // The focus is only set when it differs from the target, so nothing changes when it is already
  // right.
  if (GetFocusedTextBox() != target) SetFocusedTextBox(target);
}

}  // namespace qm

/*
 * Answers the engine's grid reads from the CellGrid it names, giving 0 or an empty view when no
 * grid is set.
 */
#include "ui/grid/CellGridSourceAdapter.h"

#include "ui/grid/CellGrid.h"

namespace qm {

int CellGridSourceAdapter::GetCellCount(int column) const {
  return grid_ != nullptr ? grid_->GetCellCount(column) : 0;
}

int CellGridSourceAdapter::GetColumnCount() const { return grid_ != nullptr ? grid_->GetColumnCount() : 0; }

std::u16string_view CellGridSourceAdapter::GetCellText(int column, int row) const {
  // A missing grid and a cell the grid does not have both lead to the empty view.
  const TextBox* cell = grid_ != nullptr ? grid_->GetCell(column, row) : nullptr;
  return cell != nullptr ? std::u16string_view(cell->GetText()) : std::u16string_view();
}

}  // namespace qm

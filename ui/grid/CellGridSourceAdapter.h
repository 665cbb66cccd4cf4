#pragma once
// The math engine reads data-editor lists and matrices through its own grid
// interface, so that it knows no control: this adapter serves that
// interface from a CellGrid. Every grid holds one that names it
// (CellGrid::GetSource), and that is the owner a published variable keeps:
// like the grid itself, it is valid while the grid stays where it is, so
// the owner of the grids publishes its variables again after moving them.

#include <string_view>

#include "math/variables/CellGridSource.h"

namespace qm {

class CellGrid;

class CellGridSourceAdapter final : public CellGridSource {
public:
  explicit CellGridSourceAdapter(const CellGrid* grid = nullptr) : grid_(grid) {}

  void SetGrid(const CellGrid* grid) { grid_ = grid; }
  const CellGrid* GetGrid() const { return grid_; }

  // 0 without a grid.
  int GetCellCount(int column) const override;
  int GetColumnCount() const override;
  // Empty for a cell the grid does not have (a matrix column shorter than
  // the first, from a damaged record), so no read goes past a column.
  std::u16string_view GetCellText(int column, int row) const override;

private:
  const CellGrid* grid_;
};

}  // namespace qm

#pragma once
// What the variable table needs from a data-editor cell grid: the data
// editor's grids implement it, so the math engine reads list columns and
// matrices without knowing any control.

#include <string_view>

namespace qm {

class CellGridSource {
 public:
  virtual ~CellGridSource() = default;
  // The value cells of a column: all its cells, less a trailing empty entry
  // cell; 0 for a column number at or past the column count.
  virtual int GetCellCount(int column) const = 0;
  virtual int GetColumnCount() const = 0;
  // The text of cell (column, row), read in place; only asked for cells that
  // GetCellCount reports.
  virtual std::u16string_view GetCellText(int column, int row) const = 0;
};

}  // namespace qm

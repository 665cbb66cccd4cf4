// CellGrid: the grid record of the data files. One value a line: title, x,
// y, width, height (the cell area), visible columns, the column count, then
// for each column its header, its cell count (the entry cell included) and
// each cell's text.

#include <algorithm>

#include "ui/files/DataFile.h"
#include "ui/grid/CellGrid.h"
#include "ui/grid/CellGridFocus.h"

namespace qm {

namespace {

// No screen is larger: a damaged position or size is held to this so that
// laying the grid out cannot overflow.
constexpr int32_t kLayoutLimit = 1 << 15;

int32_t WithinLayout(int32_t value) { return std::clamp(value, -kLayoutLimit, kLayoutLimit); }

}  // namespace

void CellGrid::Save(DataFile& file) {
  if (!file.IsOpen() || !file.IsWriting()) return;
  file.TransferString(caption);
  file.TransferLong(x);
  file.TransferLong(y);
  file.TransferInt(width);
  file.TransferInt(height);
  file.TransferInt(visibleColumns_);
  int count = GetColumnCount();
  file.TransferInt(count);
  for (int32_t c = 0; c < count; ++c) {
    std::u16string header = static_cast<size_t>(c) < headers.size() ? headers[c] : std::u16string();
    file.TransferString(header);
    std::vector<TextBox>& column = columns[c];
    int cells = static_cast<int>(column.size());
    file.TransferInt(cells);
    for (TextBox& cell : column) file.TransferString(cell.caption);
  }
}

// The record comes from a file that may be damaged: every count is bounded
// by the bytes left, and a count that is not stops the reading there (and
// makes the record not whole).
bool CellGrid::Load(DataFile& file) {
  if (!file.IsOpen() || file.IsWriting()) return false;
  CellFocusKeeper keeper(columns);
  Clear();
  file.TransferString(caption);
  file.TransferLong(x);
  file.TransferLong(y);
  file.TransferInt(width);
  file.TransferInt(height);
  x = WithinLayout(x);
  y = WithinLayout(y);
  width = WithinLayout(width);
  height = WithinLayout(height);
  int visible = visibleColumns_;
  file.TransferInt(visible);
  SetVisibleColumns(visible);
  int count = 0;
  if (!file.ReadCount(count)) return false;
  columns.resize(static_cast<size_t>(count));
  headers.resize(static_cast<size_t>(count));
  for (int32_t c = 0; c < count; ++c) {
    file.TransferString(headers[c]);
    int cells = 0;
    if (!file.ReadCount(cells)) return false;
    GrowColumn(columns[c], static_cast<size_t>(cells));
    for (TextBox& cell : columns[c]) file.TransferString(cell.caption);
  }
  return true;
}

}  // namespace qm

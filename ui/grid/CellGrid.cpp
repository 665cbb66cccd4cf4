// CellGrid: construction, copies and moves, layout, building and counts.

#include "ui/grid/CellGrid.h"

#include <algorithm>
#include <utility>

#include "ui/grid/CellGridFocus.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

// Set by Draw. The destructor and move assignment clear it when it names the grid that goes, and
// TakeStateFrom passes it on to the grid that takes over.
CellGrid* gCurrentCellGrid = nullptr;
// All three start at 0, so each insert command places its new cell, row or column before the
// current one until the owner sets 1.
int32_t gInsertCellAfter = 0;
int32_t gInsertRowAfter = 0;
int32_t gInsertColumnAfter = 0;

namespace {

// With no renderer this is 0, so Reset gives rows a height of just 2 pixels.
int32_t LineHeight() { return gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0; }

// width / parts in fixed point with 10 fraction bits, as whole pixels.
int32_t FixedShare(int32_t width, int32_t parts) {
  // The product is widened to 64 bits so width * 1024 cannot overflow, and parts of 0 or less
  // count as 1. Example: width 100, parts 3 gives 102400 / 3 = 34133, and 34133 >> 10 = 33.
  const int64_t share = (int64_t{width} * 1024) / std::max(parts, 1);
  return static_cast<int32_t>(share >> 10);
}

}  // namespace

CellGrid::CellGrid() { Reset(0, 0); }

CellGrid::CellGrid(int32_t width, int32_t height) { Reset(width, height); }

// Widget is default-built, so the other's position, caption and headers are not copied. Only the
// total size and entry-cell mode set up the new grid's layout and columns.
CellGrid::CellGrid(const CellGrid& other) : Widget() {
  Reset(other.totalWidth_, other.totalHeight_);
  entryCellMode = other.entryCellMode;
  // Held through the whole build, because AddColumns and the inserts below both create boxes, and
  // a new box may take the focus when none has it.
  CellFocusKeeper keeper(columns);
  AddColumns(other.GetColumnCount());
  for (int32_t c = 0; c < GetColumnCount(); ++c) {
    std::vector<TextBox>& column = columns[c];
    // AddColumns gave a list column its entry cell: the data goes before it.
    const size_t entryCells = column.size();
    // Counts the other's data cells only, leaving out its entry cell.
    const int32_t count = other.GetCellCount(c);
    column.reserve(entryCells + static_cast<size_t>(count));
    // The empty data cells go in front, so any entry cell stays last. Example: the other column
    // holds 3 values and an entry cell; this column starts with its own entry cell and ends with 4
    // cells, the entry cell last.
    column.insert(column.begin(), static_cast<size_t>(count), TextBox());
    // Only the caption of each cell is copied; focus, read-only state and layout start fresh.
    for (int32_t r = 0; r < count; ++r) column[r].caption = other.columns[c][r].caption;
  }
}

CellGrid::CellGrid(CellGrid&& other) noexcept : Widget(std::move(other)) { TakeStateFrom(other); }

CellGrid& CellGrid::operator=(CellGrid&& other) noexcept {
  // Self-move is skipped: TakeStateFrom would otherwise clear the columns it had just taken.
  if (this == &other) return *this;
  // This grid's own columns are about to be dropped. TakeStateFrom sets the global back to this
  // grid only if the other grid was the current one.
  if (gCurrentCellGrid == this) gCurrentCellGrid = nullptr;
  Widget::operator=(std::move(other));
  TakeStateFrom(other);
  return *this;
}

// source_ is not transferred; each grid keeps its own adapter, which names that grid.
void CellGrid::TakeStateFrom(CellGrid& other) {
  fixedShape = other.fixedShape;
  horizontalBarEnabled = other.horizontalBarEnabled;
  verticalBarShown = other.verticalBarShown;
  namedHeaders = other.namedHeaders;
  entryCellMode = other.entryCellMode;
  frame = other.frame;
  // The cells stay where they are: only the column arrays change hands, so
  // the focus and every caret stay valid.
  columns = std::move(other.columns);
  headers = std::move(other.headers);
  horizontalBar = other.horizontalBar;
  verticalBar = other.verticalBar;
  visibleColumns_ = other.visibleColumns_;
  focusMoved_ = other.focusMoved_;
  numberText_ = std::move(other.numberText_);
  columnWidth_ = other.columnWidth_;
  rowHeight_ = other.rowHeight_;
  firstVisibleColumn_ = other.firstVisibleColumn_;
  endVisibleColumn_ = other.endVisibleColumn_;
  currentColumn_ = other.currentColumn_;
  currentRow_ = other.currentRow_;
  totalWidth_ = other.totalWidth_;
  totalHeight_ = other.totalHeight_;
  focusFound_ = other.focusFound_;
  scrollPending_ = other.scrollPending_;
  // The source is left with no columns and no current cell. Its Draw then returns at once, and its
  // moves and edit commands do nothing.
  other.columns.clear();
  other.headers.clear();
  other.currentColumn_ = -1;
  if (gCurrentCellGrid == &other) gCurrentCellGrid = this;
}

CellGrid::~CellGrid() {
  if (gCurrentCellGrid == this) gCurrentCellGrid = nullptr;
}

// Every flag is reset here, including fixedShape and entryCellMode, so an owner sets them again
// after a Reset.
void CellGrid::Reset(int32_t newWidth, int32_t newHeight) {
  fixedShape = false;
  horizontalBarEnabled = true;
  verticalBarShown = true;
  namedHeaders = false;
  entryCellMode = true;
  frame = false;
  columns.clear();
  headers.clear();
  visibleColumns_ = 3;
  focusMoved_ = false;
  firstVisibleColumn_ = 0;
  endVisibleColumn_ = 0;
  currentColumn_ = -1;
  currentRow_ = 0;
  focusFound_ = false;
  scrollPending_ = false;
  horizontalBar.SetCount(1);
  horizontalBar.SetPosition(0);
  verticalBar.SetVertical();
  verticalBar.SetCount(1);
  verticalBar.SetPosition(0);
  // Example: a line height of 16 gives rows of 18 pixels, header band included.
  rowHeight_ = LineHeight() + 2;
  // Comes last because SetSize reads verticalBarShown, visibleColumns_ and the column count. With
  // the columns just cleared, no horizontal bar takes height.
  SetSize(newWidth, newHeight);
}

void CellGrid::SetSize(int32_t newWidth, int32_t newHeight) {
  totalWidth_ = newWidth;
  totalHeight_ = newHeight;
  // Example: a total width of 320 with a 10-pixel vertical bar leaves a cell area 310 wide.
  width = totalWidth_ - (verticalBarShown ? verticalBar.GetWidth() : 0);
  height = totalHeight_ - (UsesHorizontalBar() ? horizontalBar.GetHeight() : 0);
  // Shares the width among visibleColumns_ whatever the column count; FitColumns narrows the share
  // to the columns that exist.
  columnWidth_ = FixedShare(width, visibleColumns_);
  verticalBar.SetLength(height);
  horizontalBar.SetLength(totalWidth_);
}

void CellGrid::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  // Uses width and height, so it relies on SetSize having run first; the vertical bar sits right
  // of the cell area and the horizontal bar below it.
  verticalBar.SetPosition(x + width, y);
  horizontalBar.SetPosition(x, y + height);
}

void CellGrid::FitColumns() {
  if (columns.empty()) return;
  // Runs SetSize again because adding columns can bring in the horizontal bar, which shrinks the
  // cell height.
  SetSize(totalWidth_, totalHeight_);
  // Example: width 300 with 2 columns and 3 visible gives columns 150 wide instead of 100.
  columnWidth_ = FixedShare(width, ShownColumns());
}

bool CellGrid::UsesHorizontalBar() const { return horizontalBarEnabled && GetColumnCount() > visibleColumns_; }

int32_t CellGrid::ShownColumns() const { return std::min(GetColumnCount(), visibleColumns_); }

// The -1 leaves out the header band row. Example: height 180 with rows of 18 gives 10 - 1 = 9. A
// short grid can give a negative value.
int32_t CellGrid::GetRowsPerPage() const { return height / std::max(rowHeight_, 1) - 1; }

void CellGrid::GetRect(Rect& out) const { out = GetRect(); }

Rect CellGrid::GetRect() const { return Rect{x, y, x + totalWidth_, y + totalHeight_}; }

void CellGrid::SetVisibleColumns(int32_t n) { visibleColumns_ = std::max(n, 1); }

void CellGrid::AddColumns(int32_t n) {
  if (n <= 0) return;
  // A negative page size is clamped to 0 cells.
  const size_t cells = fixedShape ? static_cast<size_t>(std::max(GetRowsPerPage(), 0)) : entryCellMode ? 1 : 0;
  CellFocusKeeper keeper(columns);
  for (int32_t i = 0; i < n; ++i) {
    columns.emplace_back();
    // headers grows alongside columns, so there is one header per column.
    headers.emplace_back();
    GrowColumn(columns.back(), cells);
  }
}

void CellGrid::AddRows(int32_t n) {
  if (n <= 0) return;
  CellFocusKeeper keeper(columns);
  for (std::vector<TextBox>& column : columns) GrowColumn(column, static_cast<size_t>(n));
}

void CellGrid::AppendCell(int32_t column) {
  if (column < 0 || column >= GetColumnCount()) return;
  CellFocusKeeper keeper(columns);
  GrowColumn(columns[column], 1);
}

void CellGrid::GrowColumn(std::vector<TextBox>& column, size_t n) {
  // With n = 0 the vector is left untouched.
  if (n > 0) column.resize(column.size() + n);
}

void CellGrid::InsertEmptyCell(std::vector<TextBox>& column, size_t index) {
  CellFocusKeeper keeper(columns);
  // The column's index is its offset in columns, so column must be an element of this grid's
  // columns.
  keeper.ShiftForInsert(static_cast<int32_t>(&column - columns.data()), static_cast<int32_t>(index));
  // An index past the end appends the cell.
  column.insert(column.begin() + static_cast<std::ptrdiff_t>(std::min(index, column.size())), TextBox());
}

int32_t CellGrid::EntryCellsCounted() const { return entryCellMode && !fixedShape ? 1 : 0; }

// Example: a list column holding 3 values plus an empty entry cell has 4 cells and returns 3. If
// the last cell held text, it would return 4.
int32_t CellGrid::GetCellCount(int32_t column) const {
  if (column < 0 || column >= GetColumnCount()) return 0;
  const std::vector<TextBox>& cells = columns[column];
  const int32_t all = static_cast<int32_t>(cells.size());
  // A last cell that holds text is a data cell already (typed into before
  // the draw that grows the column, or read from a record without its entry
  // cell): its value counts.
  if (EntryCellsCounted() == 0 || all == 0 || !cells.back().caption.empty()) return all;
  return all - 1;
}

TextBox* CellGrid::GetCell(int32_t column, int32_t row) {
  // Both overloads share the const bounds check.
  return const_cast<TextBox*>(std::as_const(*this).GetCell(column, row));
}

const TextBox* CellGrid::GetCell(int32_t column, int32_t row) const {
  if (column < 0 || column >= GetColumnCount() || row < 0) return nullptr;
  const std::vector<TextBox>& cells = columns[column];
  return static_cast<size_t>(row) < cells.size() ? &cells[row] : nullptr;
}

bool CellGrid::GetVisibleRowRange(int32_t column, int32_t& first, int32_t& end) const {
  first = verticalBar.GetPosition();
  // Example: bar position 2 with 9 rows per page gives end 11.
  end = first + GetRowsPerPage();
  const int32_t cells = column >= 0 && column < GetColumnCount() ? static_cast<int32_t>(columns[column].size()) : 0;
  // A column of 20 cells returns false here, leaving end at the unclipped 11. A column of 5 cells
  // clips end to 5 and returns true, since 2 < 5.
  if (end <= cells) return false;
  end = cells;
  return first < end;
}

void CellGrid::Clear() {
  // The layout, the scroll bars and the flags are kept; only the cells, the headers and the
  // current cell go.
  columns.clear();
  headers.clear();
  currentColumn_ = -1;
  currentRow_ = 0;
}

}  // namespace qm

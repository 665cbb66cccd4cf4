// CellGrid: drawing (header band, cells, entry-cell growth, rules, scroll
// bars) and the pen. Only the visible rows of the visible columns are laid
// out and drawn, and a frame allocates nothing unless a column grows.

#include <algorithm>
#include <charconv>

#include "ui/draw/Draw.h"
#include "ui/draw/Rect.h"
#include "ui/grid/CellGrid.h"
#include "ui/grid/CellGridFocus.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kGridLineColor = 0xC8C8C8;
constexpr uint32_t kHeaderFill = 0x282828;
constexpr uint32_t kRowRuleColor = 0x7D7D7D;

}  // namespace

// Example: 5 columns with 3 shown and the bar at 4 gives end 7, which is clipped to 5, so the
// first column becomes 2. Without a horizontal bar the previous first column is kept.
void CellGrid::LimitVisibleColumns() {
  const int32_t shown = ShownColumns();
  // The bar's position is the first visible column; read it now so that a
  // scroll shows in the frame that follows it.
  if (UsesHorizontalBar()) firstVisibleColumn_ = horizontalBar.GetPosition();
  firstVisibleColumn_ = std::max(firstVisibleColumn_, 0);
  endVisibleColumn_ = firstVisibleColumn_ + shown;
  if (endVisibleColumn_ > GetColumnCount()) {
    endVisibleColumn_ = GetColumnCount();
    firstVisibleColumn_ = std::max(endVisibleColumn_ - shown, 0);
  }
}

bool CellGrid::ShownRowRange(int32_t column, int32_t& first, int32_t& end) const {
  // Indexes columns directly, so column must exist.
  if (!fixedShape) return GetVisibleRowRange(column, first, end);
  // Fixed shape always shows a page from row 0 and has no entry cell, so it never reports that the
  // column ends in view.
  first = 0;
  end = std::min(static_cast<int32_t>(columns[column].size()), GetRowsPerPage());
  return false;
}

// The comparisons are strict, so a cell overlapping the header band is skipped. Example: at y = 0
// with rows of 18, row 0's top at 20 is drawn.
bool CellGrid::IsInDrawnBand(const TextBox& cell) const { return cell.y > y + rowHeight_ && cell.y < y + height; }

void CellGrid::PlaceCell(TextBox& cell, int32_t columnX, int32_t row) {
  // Example: rows of 18, y = 0, bar at 2 and row 3 give 18 * 2 + 2 = 38. Rows above the bar
  // position land above the band and are not drawn.
  const int32_t top = fixedShape ? (row + 1) * rowHeight_ + y + 2
                                 : rowHeight_ * (row - verticalBar.GetPosition() + 1) + y + 2;
  cell.visible = false;
  cell.SetPosition(columnX + 1, top);
  cell.SetSize(columnWidth_, rowHeight_);
}

void CellGrid::DrawHeader(int32_t column, int32_t columnX) {
  TextRenderer* renderer = gTextRenderer;
  if (renderer == nullptr) return;
  std::u16string_view text;
  if (namedHeaders) {
    if (static_cast<size_t>(column) < headers.size()) text = headers[column];
  } else {
    // 16 chars hold any int32_t in decimal.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, column + 1);
    // The scratch string is reused, so after its first growth no draw allocates.
    numberText_.assign(digits, result.ptr);
    text = numberText_;
  }
  renderer->SetColor(textColor);
  // Centres the text in the column, then shifts it 2 pixels left. A named header missing from
  // headers draws as empty text.
  renderer->DrawMarkup(text, columnX + columnWidth_ / 2 - renderer->GetTextWidth(text) / 2 - 2, y + 2);
  renderer->ResetColor();
}

void CellGrid::DrawFixedColumn(std::vector<TextBox>& column, int32_t columnX) {
  const int32_t end = std::min(static_cast<int32_t>(column.size()), GetRowsPerPage());
  for (int32_t j = 0; j < end; ++j) {
    TextBox& cell = column[j];
    // Read-only is forced on every draw, so cells made by any path end up read-only.
    cell.readOnly = true;
    PlaceCell(cell, columnX, j);
    cell.Draw();
    // Only focusFound_ is set here; the current column and row are not updated.
    if (cell.HasFocus()) focusFound_ = true;
  }
}

void CellGrid::DrawColumn(int32_t index, int32_t columnX) {
  std::vector<TextBox>& column = columns[index];
  int32_t first = 0, end = 0;
  const bool endsInView = GetVisibleRowRange(index, first, end);
  for (int32_t j = first; j < end; ++j) {
    TextBox& cell = column[j];
    if (cell.HasFocus()) {
      focusFound_ = true;
      // focusMoved_ was cleared at the start of Draw, so it reports a change since the previous
      // draw only.
      if (currentColumn_ != index || currentRow_ != j) focusMoved_ = true;
      currentColumn_ = index;
      currentRow_ = j;
    }
    // Every cell in the range is placed, but only those inside the band are drawn; the pen uses
    // the same test.
    PlaceCell(cell, columnX, j);
    if (IsInDrawnBand(cell)) cell.Draw();
  }
  if (!entryCellMode) return;
  // Text in the entry cell makes it a data cell: a new entry cell follows.
  // A column without any cell (a damaged record) gets its entry cell too.
  if (column.empty() || !column.back().caption.empty()) {
    {
      // Scoped to the growth alone, so the focus is restored before the new cell is placed.
      CellFocusKeeper keeper(columns);
      GrowColumn(column, 1);
    }
    const int32_t entry = static_cast<int32_t>(column.size()) - 1;
    // The new entry cell gets its coordinates now, so the pen and the next draw can test it.
    PlaceCell(column.back(), columnX, entry);
    // Example: bar at 0 with 9 rows per page and a new entry at index 9 is off the page, so Draw
    // steps the bar down one row.
    if (entry >= verticalBar.GetPosition() + GetRowsPerPage()) scrollPending_ = true;
  } else if (endsInView && !column.back().HasFocus()) {
    MarkEntryCell(column.back());
  }
}

void CellGrid::MarkEntryCell(const TextBox& cell) {
  const Rect r = cell.GetRect();
  // The outline sits inside the cell: inset 1 on the left, 3 on the right and 2 at the bottom.
  DrawBox(r.left + 1, r.top, (r.right - 3) - (r.left + 1), (r.bottom - 2) - r.top, kGridLineColor, 0, kGridLineColor);
}

void CellGrid::DrawRowRules() {
  // Only the rows drawn in the first visible column are ruled.
  const int32_t column = firstVisibleColumn_;
  if (column >= GetColumnCount()) return;
  int32_t first = 0, end = 0;
  ShownRowRange(column, first, end);
  for (int32_t j = first; j < end; ++j) {
    const TextBox& cell = columns[column][j];
    // Fixed-shape cells are always ruled; the others are ruled only where they were drawn.
    if (!fixedShape && !IsInDrawnBand(cell)) continue;
    DrawHLine(x, cell.y + cell.height - 2, x + totalWidth_ - 1, kRowRuleColor);
  }
}

void CellGrid::DrawColumnRules(int32_t shown) {
  // One line at each shown column's left edge, plus one at the right of the cell area.
  for (int32_t k = 0; k < shown; ++k) DrawVLine(x + k * columnWidth_, y, y + height - 1, kGridLineColor);
  DrawVLine(x + width - 1, y, y + height, kGridLineColor);
}

void CellGrid::Draw() {
  // The global is not set either, so edit commands keep acting on the grid drawn before.
  if (gModalActive || columns.empty()) return;
  // The layout is recomputed on every frame, so changes in the column count or bars show at once.
  FitColumns();
  gCurrentCellGrid = this;
  const int32_t shown = ShownColumns();
  DrawBox(x, y, width, rowHeight_, kGridLineColor, 1, kHeaderFill);
  LimitVisibleColumns();
  // Cleared before the column pass, which sets them again from the focused cell it finds.
  focusFound_ = false;
  focusMoved_ = false;
  if (frame) DrawBox(x - 1, y - 1, totalWidth_ + 1, totalHeight_ + 1, kGridLineColor, 1, kNoFill);

  // k is the on-screen slot and o is the column index, so the first visible column always starts
  // at x.
  for (int32_t k = 0, o = firstVisibleColumn_; o < endVisibleColumn_; ++k, ++o) {
    const int32_t columnX = x + columnWidth_ * k;
    DrawHeader(o, columnX);
    if (fixedShape) {
      DrawFixedColumn(columns[o], columnX);
    } else {
      DrawColumn(o, columnX);
    }
  }
  if (fixedShape || !entryCellMode) DrawRowRules();
  DrawColumnRules(shown);

  if (verticalBarShown) {
    // The range is updated first so that the pending step can reach a newly appended entry row.
    UpdateVerticalRange();
    verticalBar.SetPosition(x + width, y);
    if (scrollPending_) verticalBar.Step(1);
    scrollPending_ = false;
    verticalBar.Draw();
  }
  if (UsesHorizontalBar()) {
    horizontalBar.SetPosition(x, y + height);
    UpdateHorizontalRange();
    horizontalBar.Draw();
    // Read back after the bar's own draw, so the next LimitVisibleColumns starts from the bar's
    // position.
    firstVisibleColumn_ = horizontalBar.GetPosition();
  }
  // No focused cell was drawn, so there is no current cell; moves and edit commands then do
  // nothing.
  if (!focusFound_) currentColumn_ = -1;
}

bool CellGrid::OnPenDown(const Point& point) {
  // The sliders do not consult the input gates themselves.
  if (UsesHorizontalBar() && horizontalBar.AcceptsInput(point) && horizontalBar.OnPenDown(point)) return true;
  if (verticalBarShown && verticalBar.AcceptsInput(point) && verticalBar.OnPenDown(point)) return true;
  if (columns.empty()) return false;
  // Clamped because columns may have been deleted since the last draw set endVisibleColumn_.
  const int32_t end = std::min(endVisibleColumn_, GetColumnCount());
  for (int32_t o = std::max(firstVisibleColumn_, 0); o < end; ++o) {
    int32_t first = 0, last = 0;
    ShownRowRange(o, first, last);
    for (int32_t j = first; j < last; ++j) {
      TextBox& cell = columns[o][j];
      // Hit-testing uses the positions from the last draw, and only cells in the band can take the
      // pen.
      if (IsInDrawnBand(cell) && cell.OnPenDown(point)) return true;
    }
  }
  return false;
}

bool CellGrid::OnPenUp(const Point& point) {
  // Both bars are called, with no short-circuit, so each can release a drag that it holds.
  const bool horizontal = horizontalBar.OnPenUp(point);
  const bool vertical = verticalBar.OnPenUp(point);
  return horizontal || vertical;
}

}  // namespace qm

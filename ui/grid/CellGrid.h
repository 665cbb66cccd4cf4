#pragma once
// The spreadsheet control: columns of text-box cells under a header band,
// with a horizontal scroll bar over the columns and a vertical one over the
// rows. The widget caption is the grid's title (saved with it); the widget
// width and height are the cell area without the scroll bars.
//
// Three shapes:
//  - entry-cell mode (list sets): every column ends in an empty entry cell;
//    text typed into it makes it a data cell, and the next draw appends a
//    new entry cell;
//  - entry-cell mode off (matrices): the columns keep their shape;
//  - fixed shape (the grapher's value table): read-only cells, a page of
//    rows per column, row rules drawn.
//
// The current cell is the focused one: each draw takes it from the text-box
// focus among the drawn cells, and it is column -1 when the focus is
// elsewhere; the moves and the edit commands then do nothing. Moves and edit
// commands scroll so that the cell they focus is shown. Making cells never
// takes the focus, and a focused cell keeps it through every reallocation.
//
// gCurrentCellGrid is the grid drawn last; a grid that goes clears it and a
// grid moved in a vector takes it along.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/Slider.h"
#include "ui/grid/CellGridSourceAdapter.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/Widget.h"

namespace qm {

class DataFile;
class CellGrid;

// The grid drawn last, on whose current cell the Edit menu's cell, row and
// column commands act.
extern CellGrid* gCurrentCellGrid;
// 0 inserts before the current cell, row or column, 1 after it; any other
// value disables that insert command.
extern int32_t gInsertCellAfter;
extern int32_t gInsertRowAfter;
extern int32_t gInsertColumnAfter;

class CellGrid : public Widget {
public:
  CellGrid();
  CellGrid(int32_t width, int32_t height);
  // The other's data cells, column by column, in a grid of its size and its
  // entry-cell mode; in entry-cell mode each column ends in a new empty entry
  // cell. Title, headers, position and visible columns are the owner's to set.
  CellGrid(const CellGrid& other);
  CellGrid(CellGrid&& other) noexcept;
  CellGrid& operator=(CellGrid&& other) noexcept;
  CellGrid& operator=(const CellGrid&) = delete;
  ~CellGrid() override;

  // Everything back to its first state, with no columns, laid out in
  // width x height (scroll bars included).
  void Reset(int32_t width, int32_t height);
  // The area of the grid, scroll bars included; the cell area, the column
  // width and the bar lengths follow from it.
  void SetSize(int32_t width, int32_t height) override;
  // Moves the scroll bars with the grid.
  void SetPosition(int32_t newX, int32_t newY) override;
  // SetSize again; fewer columns than visible share the whole width.
  void FitColumns();
  int32_t GetRowsPerPage() const;
  // {x, y, x + total width, y + total height}.
  void GetRect(Rect& out) const;
  Rect GetRect() const;

  // n columns, each with an empty header: in fixed shape each gets a page of
  // cells, in entry-cell mode its entry cell, otherwise none.
  void AddColumns(int32_t n);
  // n empty cells at the end of every column (after a list column's entry
  // cell: the owner fills them or builds matrices with it).
  void AddRows(int32_t n);
  void AppendCell(int32_t column);

  // The column's data cells: all its cells, less the trailing empty entry
  // cell in entry-cell mode (unless fixed shape). A last cell that holds
  // text is counted: it is a data cell that the next draw gives an entry
  // cell. 0 for a column that does not exist, never below 0.
  int32_t GetCellCount(int32_t column) const;
  int32_t GetColumnCount() const { return static_cast<int32_t>(columns.size()); }
  // Null outside the grid.
  TextBox* GetCell(int32_t column, int32_t row);
  const TextBox* GetCell(int32_t column, int32_t row) const;
  // first := the vertical position, end := first + rows per page, clipped to
  // the column's cells (the entry cell counts); true when the column ends
  // inside the view and first < end.
  bool GetVisibleRowRange(int32_t column, int32_t& first, int32_t& end) const;

  int32_t GetVisibleColumns() const { return visibleColumns_; }
  // At least 1.
  void SetVisibleColumns(int32_t n);
  int32_t GetCurrentColumn() const { return currentColumn_; }
  int32_t GetCurrentRow() const { return currentRow_; }
  int32_t GetFirstVisibleColumn() const { return firstVisibleColumn_; }
  int32_t GetEndVisibleColumn() const { return endVisibleColumn_; }
  int32_t GetColumnWidth() const { return columnWidth_; }
  int32_t GetRowHeight() const { return rowHeight_; }
  int32_t GetTotalWidth() const { return totalWidth_; }
  int32_t GetTotalHeight() const { return totalHeight_; }
  // Set by a draw when the focused cell changed since the draw before.
  bool FocusMoved() const { return focusMoved_; }
  // What the variable table reads this grid's columns through.
  CellGridSource* GetSource() { return &source_; }

  // Each does nothing without a current cell.
  void MoveUp();
  void MoveDown();
  void MoveRight();
  void MoveLeft();
  // The KeyList's up, down, right and left keys to the four moves.
  void OnKey(uint32_t key, const KeyList& keys);

  // Each does nothing without a current cell; the inserts do nothing while
  // their global is neither 0 nor 1.
  void InsertCell();
  void DeleteCell();
  void InsertRow();
  void DeleteRow();
  void InsertColumn();
  void DeleteColumn();

  // No columns and no headers.
  void Clear();

  // The grid record: Save writes only into a file open for writing, Load
  // reads only from one open for reading. Load bounds every count by the
  // bytes left; the owner lays the grid out (SetSize) after it. Load is
  // false when a count could not be read; the grid keeps what was read
  // before it.
  void Save(DataFile& file);
  bool Load(DataFile& file);

  // Nothing while a modal window is open or without columns.
  void Draw();
  // The scroll bars (where the input gates allow), then the drawn cells.
  bool OnPenDown(const Point& point) override;
  // The scroll bars only.
  bool OnPenUp(const Point& point) override;

  // Read-only cells drawn without the box image, a page of cells per new
  // column, row rules drawn.
  bool fixedShape = false;
  // A horizontal scroll bar when there are more columns than visible.
  bool horizontalBarEnabled = true;
  bool verticalBarShown = true;
  // Headers from the header list; else the column numbers 1, 2, ...
  bool namedHeaders = false;
  bool entryCellMode = true;
  // A 0xC8C8C8 frame round the whole grid.
  bool frame = false;
  // Cells by value, column by column. Owners that change cells directly keep
  // a list-set column's last cell as its entry cell.
  std::vector<std::vector<TextBox>> columns;
  // One per column.
  std::vector<std::u16string> headers;
  // Positions are columns and rows.
  Slider horizontalBar;
  Slider verticalBar;

protected:
  // Open to the grids that lay themselves out (the value table).
  bool HasCurrentCell() const;
  bool UsesHorizontalBar() const;
  int32_t ShownColumns() const;
  int32_t EntryCellsCounted() const;
  // Focuses cell (column, row) and makes it current; false when there is
  // no such cell.
  bool TakeFocus(int32_t column, int32_t row);
  // TakeFocus, then the cell is scrolled into view.
  void FocusCell(int32_t column, int32_t row);
  void RevealCell(int32_t column, int32_t row);
  void UpdateHorizontalRange();
  void UpdateVerticalRange();
  int32_t LongestVisibleColumn() const;
  // Appends empty cells to a column. A new box takes the focus when none
  // has it, so callers hold a CellFocusKeeper around it.
  void GrowColumn(std::vector<TextBox>& column, size_t n);
  void InsertEmptyCell(std::vector<TextBox>& column, size_t index);
  void TakeStateFrom(CellGrid& other);

  void LimitVisibleColumns();
  // The rows a draw lays out in a column: a page from the top in fixed
  // shape, else GetVisibleRowRange.
  bool ShownRowRange(int32_t column, int32_t& first, int32_t& end) const;
  // A laid-out cell whose top lies strictly inside the rows' band is drawn
  // and takes the pen.
  bool IsInDrawnBand(const TextBox& cell) const;
  void PlaceCell(TextBox& cell, int32_t columnX, int32_t row);
  void DrawHeader(int32_t column, int32_t columnX);
  void DrawFixedColumn(std::vector<TextBox>& column, int32_t columnX);
  void DrawColumn(int32_t index, int32_t columnX);
  void MarkEntryCell(const TextBox& cell);
  void DrawRowRules();
  void DrawColumnRules(int32_t shown);

  int32_t visibleColumns_ = 3;
  bool focusMoved_ = false;
  // Scratch for numbered headers, kept so that a draw allocates nothing.
  std::u16string numberText_;
  // Whole pixels, computed in fixed point with 10 fraction bits.
  int32_t columnWidth_ = 0;
  int32_t rowHeight_ = 0;
  int32_t firstVisibleColumn_ = 0;
  int32_t endVisibleColumn_ = 0;
  int32_t currentColumn_ = -1;
  int32_t currentRow_ = 0;
  int32_t totalWidth_ = 0;
  int32_t totalHeight_ = 0;
  bool focusFound_ = false;
  bool scrollPending_ = false;

private:
  // Always names this grid: copies and moves make their own.
  CellGridSourceAdapter source_{this};
};

}  // namespace qm

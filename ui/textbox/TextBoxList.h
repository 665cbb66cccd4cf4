#pragma once
// Text boxes stacked vertically with separator lines and a vertical scroll
// bar whose positions are lines (the calculator history, the equation
// editors, the statistics output, the window and time settings).
//
// Every row is wrapped to the list's width; its line count is the one of
// its last draw, and the rows' line counts add up to the scroll range. Only
// rows inside the view are drawn and made active, so rows outside it take
// neither the pen nor keys. A list scrolled to its end follows new rows.

#include <cstdint>
#include <vector>

#include "ui/controls/Slider.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/Widget.h"

namespace qm {

class DataFile;

class TextBoxList : public Widget {
public:
  TextBoxList();

  // Rows take width - scroll-bar width; the scroll bar stands right of them,
  // as long as the list is high, back at position 0; the next draw scrolls
  // the selected row back into view.
  void SetSize(int32_t newWidth, int32_t newHeight) override;
  // The scroll bar moves with the list.
  void SetPosition(int32_t newX, int32_t newY) override;
  // No rows, no separators, back to the top; no row selected.
  void Clear();
  // Owners call it after filling rows; nothing needs doing.
  void Refresh() {}

  // Ignored unless 0 <= i < row count. Focuses the row and scrolls so that
  // its last line is visible by the line counts of the last draw; the next
  // draw measures every row and looks again, as rows never drawn count one
  // line and owners change texts after selecting (a result row filled after
  // its input was solved).
  void Select(int32_t i);
  void SelectNext();
  int32_t GetSelected() const { return selectedRow; }
  // The KeyList's up and down keys select the row above or below.
  void OnKey(uint32_t key, const KeyList& keys);

  void Draw();
  bool OnPenDown(const Point& point) override;

  int32_t GetLineHeight() const;
  // 0 without a font.
  int32_t GetVisibleLineCount() const;
  // The lines the list would show were it that high.
  int32_t LinesShownIn(int32_t listHeight) const;
  void UpdateScrollRange();
  int32_t GetScrollPosition() const { return scrollBar.GetPosition(); }
  int32_t GetTotalLines() const { return totalLines_; }

  // The row texts in a data file: the count, then each text. Reading fills
  // as many existing rows as the file and the list both have and reads past
  // the file's extra texts, so the values after them stay in step. False
  // when the count could not be read (the file ended, or the count was
  // negative or more than the file could hold): no text was read then.
  bool TransferTexts(DataFile& file);

  // Rows above which a separator line is drawn, ascending.
  std::vector<int32_t> separatorRows;
  uint32_t separatorColor = 0x7D7D7D;
  // When >= 1: a separator above every row whose index is a non-zero
  // multiple of it (separatorRows is then ignored).
  int32_t separatorInterval = 0;
  int32_t topMargin = 0;
  // Copied into each row's visible flag.
  bool rowsShowImage = false;
  std::vector<TextBox> rows;
  bool hasScrollBar = true;
  // A 1-pixel 0xC8C8C8 frame around the list and its scroll bar.
  bool frame = false;
  int32_t selectedRow = -1;
  // A tap moved the selection from one row to another; owners clear it.
  bool tapChanged = false;
  Slider scrollBar;

private:
  bool IsSeparatorRow(int32_t row, size_t& nextSeparator) const;
  // Nothing of the rows shows above this y (the list's top, below its margin).
  int32_t RowsTop() const { return y + topMargin; }
  void ScrollToLastPosition();
  // Every row's line count from its text, wrapped to the list's width.
  void MeasureRows();
  // Scrolls (by the rows' line counts) so that row i's last line shows.
  void ScrollToShowRow(int32_t i);

  int32_t totalLines_ = 0;
  Rect clipRect_{};
  bool scrollToEndPending_ = false;
  // Cleared by the first draw that finds a focused row.
  bool firstFocusMarker_ = true;
  // The row the next draw must show (-1: none), set by Select and SetSize
  // and dropped when the user takes the scroll bar.
  int32_t revealRow_ = -1;
};

// Row storage helpers: n default boxes at the end, or before index (clamped
// to the row count). None of them takes the focus.
void AppendTextBoxes(std::vector<TextBox>& rows, size_t n);
void InsertTextBoxes(std::vector<TextBox>& rows, size_t index, size_t n);

}  // namespace qm

// TextBoxList: geometry, selection, keys and the row transfer of the data
// files.

#include "ui/textbox/TextBoxList.h"

#include <algorithm>

#include "ui/files/DataFile.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm {

TextBoxList::TextBoxList() { scrollBar.SetVertical(); }

void TextBoxList::SetSize(int32_t newWidth, int32_t newHeight) {
  const int32_t barWidth = scrollBar.width;
  Widget::SetSize(newWidth - barWidth, newHeight);
  scrollBar.SetPosition(x + newWidth - barWidth, y);
  scrollBar.SetLength(newHeight);
  scrollBar.SetPosition(0);
  revealRow_ = selectedRow;
}

void TextBoxList::SetPosition(int32_t newX, int32_t newY) {
  Widget::SetPosition(newX, newY);
  scrollBar.SetPosition(newX + width, newY);
}

void TextBoxList::Clear() {
  rows.clear();
  separatorRows.clear();
  scrollBar.SetPosition(0);
  scrollBar.SetCount(1);
  totalLines_ = 0;
  selectedRow = -1;
  revealRow_ = -1;
}

int32_t TextBoxList::GetLineHeight() const {
  if (rowsShowImage && totalLines_ > 0 && !rows.empty()) return rows.front().height - 2;
  return gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
}

int32_t TextBoxList::GetVisibleLineCount() const { return LinesShownIn(height); }

int32_t TextBoxList::LinesShownIn(int32_t listHeight) const {
  if (gTextRenderer == nullptr) return 0;
  const int32_t pitch = GetLineHeight() + (IsLowResOnVga() ? 2 : 0);
  // A font that did not load has lines 0 high: no line fits.
  if (pitch <= 0) return 0;
  int32_t lines = (listHeight - topMargin) / pitch;
  if (!IsLowResOnVga() && !IsVgaSkin()) --lines;
  // No more lines than the draw shows: it steps rows a line height plus one
  // apart and draws a row only when its first line fits, so the count by
  // line height alone (with the VGA skin) claims lines below the list.
  const int32_t drawnPitch = GetLineHeight() + 1;
  const int32_t drawnLines = (listHeight - topMargin + (IsVgaSkin() ? 0 : 1)) / drawnPitch;
  return std::max(std::min(lines, drawnLines), 0);
}

void TextBoxList::UpdateScrollRange() { scrollBar.SetCount(totalLines_ - GetVisibleLineCount() + 1); }

void TextBoxList::ScrollToLastPosition() { scrollBar.SetPosition(scrollBar.GetCount() - 1); }

void TextBoxList::MeasureRows() {
  for (TextBox& row : rows) {
    row.colorParentheses = gColorParentheses;
    row.MeasureWrappedLines(x, width);
  }
}

void TextBoxList::ScrollToShowRow(int32_t i) {
  int32_t total = 0;
  int32_t throughRow = 0;
  for (size_t j = 0; j < rows.size(); ++j) {
    total += rows[j].GetLineCount();
    if (j == static_cast<size_t>(i)) throughRow = total;
  }
  totalLines_ = total;
  UpdateScrollRange();
  const int32_t visibleLines = GetVisibleLineCount();
  const int32_t position = scrollBar.GetPosition();
  // The row's last line is the one that must show: a row that ends just
  // above the view is not in it.
  const int32_t lastLine = throughRow - 1;
  if (lastLine >= position && lastLine < position + visibleLines) return;
  scrollBar.SetPosition(std::max(throughRow - visibleLines, 0));
}

void TextBoxList::Select(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= rows.size()) return;
  selectedRow = i;
  SetFocusedTextBox(&rows[static_cast<size_t>(i)]);
  ScrollToShowRow(i);
  // Rows never drawn count one line each here; the next draw measures them.
  revealRow_ = i;
}

void TextBoxList::SelectNext() {
  if (selectedRow < 0 || static_cast<size_t>(selectedRow) + 1 >= rows.size()) return;
  ++selectedRow;
  SetFocusedTextBox(&rows[static_cast<size_t>(selectedRow)]);
}

void TextBoxList::OnKey(uint32_t key, const KeyList& keys) {
  if (key == keys.up) Select(selectedRow - 1);
  else if (key == keys.down) Select(selectedRow + 1);
}

bool TextBoxList::TransferTexts(DataFile& file) {
  if (file.IsWriting()) {
    int count = static_cast<int>(rows.size());
    file.TransferInt(count);
    for (TextBox& row : rows) file.TransferString(row.caption);
    return true;
  }
  // The count is bounded by the bytes left, so a damaged one cannot make
  // the loop below run for ever.
  int count = 0;
  if (!file.ReadCount(count)) return false;
  for (int k = 0; k < count; ++k) {
    if (static_cast<size_t>(k) < rows.size()) {
      file.TransferString(rows[static_cast<size_t>(k)].caption);
    } else {
      std::u16string dropped;
      file.TransferString(dropped);
    }
  }
  return true;
}

void AppendTextBoxes(std::vector<TextBox>& rows, size_t n) { InsertTextBoxes(rows, rows.size(), n); }

void InsertTextBoxes(std::vector<TextBox>& rows, size_t index, size_t n) {
  const TextBox prototype;
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(index, rows.size())), n, prototype);
}

}  // namespace qm

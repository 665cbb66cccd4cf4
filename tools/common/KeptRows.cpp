/*
 * Copies a list's row texts with their carets, its selected row and its focused row, and writes
 * them back later.
 */
#include "tools/common/KeptRows.h"

#include "tools/calculator/FocusedRow.h"

namespace qm {

void KeptRows::Keep(const TextBoxList& list) {
  rows_.clear();
  for (const TextBox& row : list.rows) rows_.push_back(Row{row.GetText(), row.GetCaret()});
  selectedRow_ = list.GetSelected();
  focusedRow_ = FocusedRow(list);
}

void KeptRows::PutBack(TextBoxList& list) const {
  // Only rows present in both the kept copy and the list are restored.
  for (size_t i = 0; i < rows_.size() && i < list.rows.size(); ++i) {
    TextBox& row = list.rows[i];
    row.SetTextKeepingCaretValid(rows_[i].text);
    row.SetCaret(rows_[i].caret);
  }
  if (focusedRow_ >= 0) {
    list.Select(focusedRow_);
  } else if (FocusedRow(list) >= 0) {
    SetFocusedTextBox(nullptr);
  }
  // Set after Select, so the kept selection replaces whatever Select left.
  list.selectedRow = selectedRow_;
}

}  // namespace qm

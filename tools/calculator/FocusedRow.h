#pragma once
// Both modes act on the history row that has the focus.

#include <cstddef>
#include <cstdint>

#include "ui/textbox/TextBoxList.h"

namespace qm {

// The index of the history row with the focus, -1 when another box (a
// dialog's name box, say) or none has it.
inline int32_t FocusedRow(const TextBoxList& history) {
  const TextBox* focused = GetFocusedTextBox();
  for (size_t i = 0; i < history.rows.size(); ++i)
    if (&history.rows[i] == focused) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace qm

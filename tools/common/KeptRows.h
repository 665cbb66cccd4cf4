#pragma once
// A list's rows as the user left them: the texts with their carets, the
// selected row and the row with the focus. A tutorial that types its own
// values into a screen's rows keeps them at its start and puts them back
// when it ends, before the screen saves anything.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/textbox/TextBoxList.h"

namespace qm {

class KeptRows {
public:
  void Keep(const TextBoxList& list);
  // The texts and carets back for as many rows as were kept; the focus
  // back on the kept row, or off the list when none of its rows had it.
  void PutBack(TextBoxList& list) const;

private:
  struct Row {
    std::u16string text;
    uint32_t caret = 0;
  };
  std::vector<Row> rows_;
  int32_t selectedRow_ = -1;
  int32_t focusedRow_ = -1;
};

}  // namespace qm

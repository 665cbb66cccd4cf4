#pragma once
// A host whose numbered rows are the rows of one text-box list of its
// screen; a row is focused as a tap focuses it, by selecting it.

#include <cstdint>
#include <vector>

#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/tutorial/TutorialHost.h"

namespace qm {

template <class Screen>
class ListTutorialHost : public ScreenTutorialHost<Screen> {
public:
  ListTutorialHost(Screen& screen, TextBoxList& list) : ScreenTutorialHost<Screen>(screen), list_(list) {}
  TextBox* Row(int32_t row) override {
    std::vector<TextBox>& rows = list_.rows;
    return row >= 0 && row < static_cast<int32_t>(rows.size()) ? &rows[static_cast<size_t>(row)] : nullptr;
  }
  int32_t RowCount() override { return static_cast<int32_t>(list_.rows.size()); }
  void FocusRow(int32_t row) override { list_.Select(row); }

private:
  TextBoxList& list_;
};

}  // namespace qm

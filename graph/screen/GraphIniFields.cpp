/*
 * Each helper moves one control's value through the same DataFile call, which reads or writes by
 * the file's direction. When reading, the current value is loaded first and the read value is
 * checked before a control takes it.
 */
#include "graph/screen/GraphIniFields.h"

#include <string>

#include "ui/controls/CheckBox.h"
#include "ui/controls/ColorSelector.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/files/DataFile.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

void TransferRowText(DataFile& file, TextBox& row) {
  if (file.IsWriting()) {
    file.TransferString(row.caption);
    return;
  }
  std::u16string text = row.caption;
  file.TransferString(text);
  // Only a changed text goes through the box, so an unchanged row keeps its caret untouched.
  if (text != row.caption) row.SetTextKeepingCaretValid(text);
}

void TransferRowTexts(DataFile& file, TextBoxList& list, int32_t count) {
  // The loop stops at the list's size: a count of 5 on a 3-row list transfers just 3 lines.
  for (int32_t row = 0; row < count && static_cast<size_t>(row) < list.rows.size(); ++row)
    TransferRowText(file, list.rows[static_cast<size_t>(row)]);
}

void TransferIntInRange(DataFile& file, int32_t& value, int32_t low, int32_t high) {
  int line = value;
  file.TransferInt(line);
  if (!file.IsWriting() && line >= low && line <= high) value = line;
}

void TransferSelection(DataFile& file, RadioButtonGroup& group) {
  int32_t selected = group.GetSelected();
  // A group with no buttons gives the range 0..-1, so no read value is accepted and the old
  // selection is selected again.
  TransferIntInRange(file, selected, 0, group.GetCount() - 1);
  if (!file.IsWriting()) group.Select(selected);
}

void TransferSliderPosition(DataFile& file, Slider& slider) {
  int32_t position = slider.GetPosition();
  // A 20-position slider accepts only stored positions 0 through 19.
  TransferIntInRange(file, position, 0, slider.GetCount() - 1);
  if (!file.IsWriting()) slider.SetPosition(position);
}

void TransferChecked(DataFile& file, CheckBox& box) { file.TransferBool(box.checked); }

void TransferColor(DataFile& file, ColorSelector& selector) { file.TransferColor(selector.selectedColor); }

}  // namespace qm

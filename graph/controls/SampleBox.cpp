/*
 * Shared by both style pickers: sizing the bare sample box for the skin, and copying the item
 * names into the list.
 */
#include "graph/controls/SampleBox.h"

#include "ui/skin/SkinScale.h"

namespace qm {

void MakeBareSampleBox(DropDownList& picker) {
  picker.visible = false;
  picker.SetSize(SkinScaled(16), SkinScaled(16));
}

void SetPickerItems(DropDownList& picker, std::span<const std::u16string_view> names) {
  picker.items.assign(names.begin(), names.end());
}

}  // namespace qm

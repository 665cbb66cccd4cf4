#pragma once
// The style pickers are drop-down lists without the box image: a bare box
// of 16 x 16 pixels (32 x 32 with the VGA skin) inside which the owner has
// the picker draw a sample of the selected style.

#include <span>
#include <string_view>

#include "ui/popups/DropDownList.h"

namespace qm {

// The box's size for the skin in use, and no box image. Applied when the
// picker is built and at each sample, so a picker built before the skin is
// known still gets the right size.
void MakeBareSampleBox(DropDownList& picker);

void SetPickerItems(DropDownList& picker, std::span<const std::u16string_view> names);

}  // namespace qm

#pragma once
// What the settings tabs (WindowTab.h, TimeTab.h, DisplayTab.h) share: the
// grey of their rules and where their lists stand.

#include <cstdint>

#include "ui/textbox/TextBoxList.h"

namespace qm::graphscreen {

// The grey of dimmed rows and of the tabs' rules.
inline constexpr uint32_t kSettingsGrey = 0x7D7D7D;

}  // namespace qm::graphscreen

namespace qm {

// A settings tab's list at x 0, width wide; moved and sized only when that
// changes, since sizing scrolls a list back to its top.
void PlaceSettingsList(TextBoxList& list, int32_t top, int32_t height, int32_t width);

}  // namespace qm

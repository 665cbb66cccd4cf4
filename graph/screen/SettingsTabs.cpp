// What the settings tabs share: where their lists stand.

#include "graph/screen/SettingsTabs.h"

namespace qm {

void PlaceSettingsList(TextBoxList& list, int32_t top, int32_t height, int32_t width) {
  if (list.x != 0 || list.y != top) list.SetPosition(0, top);
  // The list's own width leaves the scroll bar out.
  if (list.width + list.scrollBar.width != width || list.height != height) list.SetSize(width, height);
}

}  // namespace qm

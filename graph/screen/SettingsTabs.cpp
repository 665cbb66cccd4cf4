// What the three settings tabs share: where their lists stand and which row
// holds the focus while a tab is shown.

#include "graph/screen/SettingsTabs.h"

#include <algorithm>

#include "graph/screen/GraphScreen.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBox.h"

namespace qm {

using namespace graphscreen;

void GraphScreen::PlaceSettingsList(TextBoxList& list, int32_t top, int32_t height, int32_t width) {
  if (width < 0) width = screenWidth_;
  if (list.x != 0 || list.y != top) list.SetPosition(0, top);
  // The list's own width leaves the scroll bar out.
  if (list.width + list.scrollBar.width != width || list.height != height) list.SetSize(width, height);
}

void GraphScreen::FocusSettingsTab() {
  TextBoxList* list = nullptr;
  switch (tabs->GetSelected()) {
    case kTabWindow: list = &ShownWindowRows(); break;
    case kTabTime: list = &timeTab.rows; break;
    case kTabDisplay: SetFocusedTextBox(nullptr); return;
    default: return;
  }
  list->Select(std::max(list->GetSelected(), 0));
}

}  // namespace qm

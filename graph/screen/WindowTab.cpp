// The Window tab's rows and buttons are not built yet: the tab shows only
// the tab bar and the views keep their default windows.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::SetUpWindowTab() {}

void GraphScreen::DrawWindowTab(const Rect&) {}

bool GraphScreen::WindowTabPenDown(const Point&) { return false; }

void GraphScreen::WindowTabKey(uint32_t, const KeyList&) {}

}  // namespace qm

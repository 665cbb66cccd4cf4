// The Table tab and its value table are not built yet: the tab shows only
// the tab bar and has no "Setup" page.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::SetUpTableTab(int32_t) {}

void GraphScreen::OnTableTabShown() {}

bool GraphScreen::IsTableSetupShown() const { return false; }

void GraphScreen::ReturnFromTableSetup() {}

void GraphScreen::DrawTableTab(const Rect&) {}

bool GraphScreen::TableTabPenDown(const Point&) { return false; }

void GraphScreen::TableTabKey(uint32_t, const KeyList&) {}

}  // namespace qm

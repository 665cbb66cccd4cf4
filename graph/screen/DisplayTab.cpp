// The Display tab's colours and options are not built yet: the tab shows
// only the tab bar and both backgrounds stay the default black.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::SetUpDisplayTab() {}

void GraphScreen::DrawDisplayTab() {}

bool GraphScreen::DisplayTabPenDown(const Point&) { return false; }

uint32_t GraphScreen::GetBackgroundColor() const { return 0x000000; }

}  // namespace qm

// The Time tab's rows and options are not built yet: the tab shows only the
// tab bar and the views keep their default time settings.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::SetUpTimeTab(int32_t) {}

void GraphScreen::DrawTimeTab() {}

bool GraphScreen::TimeTabPenDown(const Point&) { return false; }

void GraphScreen::TimeTabKey(uint32_t, const KeyList&) {}

}  // namespace qm

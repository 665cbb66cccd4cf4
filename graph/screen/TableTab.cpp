// The Table tab and its value table are not built yet: the tab shows only
// the tab bar and has no "Setup" page. Its block of "graph.ini" carries the
// two texts the boxes start with, so the blocks after it stay in place.

#include <string>

#include "graph/screen/GraphScreen.h"
#include "ui/files/DataFile.h"

namespace qm {

void GraphScreen::SetUpTableTab(int32_t) {}

void GraphScreen::OnTableTabShown() {}

bool GraphScreen::IsTableSetupShown() const { return false; }

void GraphScreen::ReturnFromTableSetup() {}

void GraphScreen::DrawTableTab(const Rect&) {}

bool GraphScreen::TableTabPenDown(const Point&) { return false; }

void GraphScreen::TableTabKey(uint32_t, const KeyList&) {}

void GraphScreen::TransferTableSettings(DataFile& file) {
  std::u16string start = u"0";
  std::u16string step = u"1";
  file.TransferString(start);
  file.TransferString(step);
}

}  // namespace qm

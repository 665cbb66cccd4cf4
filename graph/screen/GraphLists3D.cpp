// The 3D side's list: its graph classes are not built yet, so the side
// stays empty.

#include "graph/screen/GraphScreen.h"

namespace qm {

TextBoxList* GraphScreen::SelectedEditor3D() const { return nullptr; }

void GraphScreen::ClearGraphs3D() {}

}  // namespace qm

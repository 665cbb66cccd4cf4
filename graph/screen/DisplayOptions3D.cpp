// The 3D display options pop-up of the Graphs tab is not built yet: a 3D
// graph shows no swatch, and its draw mode, lighting and colours keep their
// defaults.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::LoadDisplayOptions3D(int32_t) {}

bool GraphScreen::IsDisplayOptionsOpen() const { return false; }

void GraphScreen::CloseDisplayOptions3D() {}

bool GraphScreen::DisplayOptionsPenDown3D(const Point&) { return false; }

bool GraphScreen::DisplayOptionsPenUp3D(const Point&) { return false; }

bool GraphScreen::DisplayOptionsPenMove3D(const Point&) { return false; }

}  // namespace qm

// The 3D plot mode is not built yet: "Plot" in 3D mode plots nothing.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::Plot3D() {}

void GraphScreen::Close3D() { SetPlotted(false); }

void GraphScreen::ToggleToolbar3D() {}

void GraphScreen::Draw3D() {}

bool GraphScreen::OnPenDown3D(const Point&) { return false; }

bool GraphScreen::OnPenMove3D(const Point&) { return false; }

bool GraphScreen::OnPenUp3D(const Point&) { return false; }

void GraphScreen::SlowDown3D() {}

void GraphScreen::SpeedUp3D() {}

}  // namespace qm

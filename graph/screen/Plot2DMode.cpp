// The 2D plot mode is not built yet: "Plot" in 2D mode plots nothing.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::Plot2D() {}

void GraphScreen::ClosePlot2D() { SetPlotted(false); }

void GraphScreen::TogglePlotToolbars() {}

void GraphScreen::DrawPlot2D() {}

bool GraphScreen::OnPenDown2D(const Point&) { return false; }

bool GraphScreen::OnPenMove2D(const Point&) { return false; }

bool GraphScreen::OnPenUp2D(const Point&) { return false; }

void GraphScreen::OnKeyDown2D(uint32_t, const KeyList&) {}

}  // namespace qm

// The statistics plot editor and its preview are not built yet: a selected
// statistics plot shows no controls and the preview stays hidden.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::LoadStatControls(StatPlot&) {}

bool GraphScreen::IsStatPreviewShown() const { return false; }

bool GraphScreen::IsListSelectorOpen() const { return false; }

}  // namespace qm

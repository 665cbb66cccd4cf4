// The 3D side's list: its graph classes are not built yet, so the side
// stays empty and nothing can be added to it.

#include "graph/screen/GraphScreen.h"

namespace qm {

int32_t GraphScreen::Count3D() const { return 0; }

bool GraphScreen::CreateGraph3D(int) { return false; }

void GraphScreen::RemoveGraphAt3D(int32_t) {}

int32_t GraphScreen::TypeOf3D(int32_t) const { return -1; }

bool GraphScreen::IsShown3D(int32_t) const { return false; }

void GraphScreen::SetShown3D(int32_t, bool) {}

uint32_t GraphScreen::SerialAt3D(int32_t) const { return 0; }

TextBoxList* GraphScreen::SelectedEditor3D() const { return nullptr; }

void GraphScreen::ClearGraphs3D() {}

}  // namespace qm

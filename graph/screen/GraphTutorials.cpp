// The graphing tutorials are not built yet: the launchers' Go starts
// nothing.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::LaunchTutorial(int32_t) {}

bool GraphScreen::TutorialRunning() const { return false; }

void GraphScreen::RunTutorialStep() {}

void GraphScreen::EndTutorial() {}

}  // namespace qm

#include "tools/shell/ShellGlobals.h"

#include "ui/widget/InputState.h"

namespace qm {

// The key pad, keyboard and tutorial frame are defined with their classes
// in ui/; the declarations here only let the screens name them.
bool gWelcomeTourActive = false;
DataEditorScreen* gDataEditor = nullptr;
void (*gMakeDataEditor)() = nullptr;

bool ScreenTutorialRunning() { return gInputRestricted && !gWelcomeTourActive; }

}  // namespace qm

#include "tools/shell/ShellGlobals.h"

#include "ui/widget/InputState.h"

namespace qm {

bool gWelcomeTourActive = false;
CalculatorKeyPad* gKeyPad = nullptr;
Keyboard* gKeyboard = nullptr;
DataEditorScreen* gDataEditor = nullptr;
TutorialStepFrame* gTutorialFrame = nullptr;

bool ScreenTutorialRunning() { return gInputRestricted && !gWelcomeTourActive; }

}  // namespace qm

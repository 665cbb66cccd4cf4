#pragma once
// The objects and flags the application shell owns that the screens and
// the toolkit reach through globals. They are defined here, below tools/,
// so that the screen host the tool screens are tested in and the shell
// link the same ones. (The menu bar's gMenuBar, the key pad's gKeyPad,
// which the skin loader makes, and the pad-area flags live with their
// classes in ui/.)
//
// Each pointer is null until its owner creates the object, and set back to
// null when it is deleted; every user tests it.

namespace qm {

class DataEditorScreen;
class Keyboard;
class TutorialStepFrame;

// The welcome tour is running: screens skip their own tutorial steps.
extern bool gWelcomeTourActive;
extern Keyboard* gKeyboard;
extern DataEditorScreen* gDataEditor;
// Makes the data editor and sets gDataEditor, as its owner (the shell) does
// on first use; null while nothing can make one. The calculator calls it
// before it stores a list or matrix, so the editor's saved sets are
// published before the name is looked up.
extern void (*gMakeDataEditor)();
// The one tutorial frame.
extern TutorialStepFrame* gTutorialFrame;

// A tutorial runs (it restricts input) and the welcome tour does not: the
// condition under which a screen runs its own tutorial steps.
bool ScreenTutorialRunning();

}  // namespace qm

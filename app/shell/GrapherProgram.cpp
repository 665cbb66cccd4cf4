// Program 2, the grapher, over its screen: the shell's routing, drawing,
// hardware buttons, menus and tutorial endings reach GraphScreen through
// these and nothing else.

#include "app/shell/GrapherProgram.h"

#include "graph/screen/GraphScreen.h"

namespace qm {

// The deleter is defined here, where GraphScreen is a complete type, so any header holding a
// GraphScreenHandle needs only the forward declaration.
void GraphScreenDeleter::operator()(GraphScreen* screen) const { delete screen; }

// The screen is built from the args' size, pitches, menu-bar height and font; the handle owns it
// and frees it through the deleter above.
GraphScreenHandle MakeGraphScreen(const GraphScreenArgs& args) {
  // The pitches were read under a lock the shell has released already.
  return GraphScreenHandle(new GraphScreen(args.screenWidth, args.screenHeight, args.xPitch, args.yPitch,
                                           args.menuBarHeight, args.renderer));
}

namespace grapher {

// Each of these forwards one call to the screen and returns the screen's own result unchanged.
void Draw(GraphScreen& screen, const Rect& workArea) { screen.Draw(workArea); }
bool OnPenDown(GraphScreen& screen, const Point& point) { return screen.OnPenDown(point); }
bool OnPenUp(GraphScreen& screen, const Point& point) { return screen.OnPenUp(point); }
bool OnPenMove(GraphScreen& screen, const Point& point) { return screen.OnPenMove(point); }
void OnKeyDown(GraphScreen& screen, uint32_t key, const KeyList& keys) { screen.OnKeyDown(key, keys); }
void OnEnter(GraphScreen& screen) { screen.OnEnter(); }

bool IsPlotted(const GraphScreen& screen) { return screen.IsPlotted(); }
uint32_t BackgroundColor(const GraphScreen& screen) { return screen.GetBackgroundColor(); }
int32_t GetPage(const GraphScreen& screen) { return screen.GetPage(); }
bool HidesInputPad(const GraphScreen& screen) { return screen.HidesInputPad(); }
// Returned by reference, so the shell reads and sets the screen's tutorial-list flag in place.
bool& TutorialListShown(GraphScreen& screen) { return screen.tutorialMenuShown; }

void CloseMenus(GraphScreen& screen) { screen.CloseMenus(); }
void FileNew(GraphScreen& screen) { screen.FileNew(); }
void FileOpen(GraphScreen& screen) { screen.FileOpen(); }
void FileSave(GraphScreen& screen) { screen.FileSave(); }
void FileSaveAs(GraphScreen& screen) { screen.FileSaveAs(); }
void Plot(GraphScreen& screen) { screen.Plot(); }
void ClosePlot(GraphScreen& screen) { screen.ClosePlot(); }
void ToggleToolbars(GraphScreen& screen) { screen.ToggleToolbars(); }

bool TutorialRunning(const GraphScreen& screen) { return screen.TutorialRunning(); }
void EndTutorial(GraphScreen& screen) { screen.EndTutorial(); }
// A pending icon request is handed over once: the shown flag is cleared, so the next call returns
// false until the screen sets it again. On false, frame and x are left untouched.
bool TakeTutorialIconRequest(GraphScreen& screen, int32_t& frame, int32_t& x) {
  if (!screen.highlightedIconShown) return false;
  screen.highlightedIconShown = false;
  frame = screen.highlightedIcon;
  x = screen.highlightedIconX;
  return true;
}

}  // namespace grapher

}  // namespace qm

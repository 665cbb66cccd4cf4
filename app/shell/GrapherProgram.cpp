// Program 2 while the system has no grapher screen: nothing is made, so the
// routing never reaches the operations, which answer as for a screen that
// shows nothing. The grapher's screen replaces this file with the same
// operations over its class.

#include "app/shell/GrapherProgram.h"

namespace qm {

void GraphScreenDeleter::operator()(GraphScreen*) const {}

GraphScreenHandle MakeGraphScreen(const GraphScreenArgs&) { return nullptr; }

namespace grapher {

void Draw(GraphScreen&, const Rect&) {}
bool OnPenDown(GraphScreen&, const Point&) { return false; }
bool OnPenUp(GraphScreen&, const Point&) { return false; }
bool OnPenMove(GraphScreen&, const Point&) { return false; }
void OnKeyDown(GraphScreen&, uint32_t, const KeyList&) {}
void OnEnter(GraphScreen&) {}

bool IsPlotted(const GraphScreen&) { return false; }
uint32_t BackgroundColor(const GraphScreen&) { return 0; }
int32_t GetPage(const GraphScreen&) { return kGraphPageGraphs; }
bool IsStatPreviewShown(const GraphScreen&) { return false; }
bool& TutorialListShown(GraphScreen&) {
  static bool shown = false;
  return shown;
}

void CloseMenus(GraphScreen&) {}
void FileNew(GraphScreen&) {}
void FileOpen(GraphScreen&) {}
void FileSave(GraphScreen&) {}
void FileSaveAs(GraphScreen&) {}
void Plot(GraphScreen&) {}
void ClosePlot(GraphScreen&) {}
void ToggleToolbars(GraphScreen&) {}

bool TutorialRunning(const GraphScreen&) { return false; }
void EndTutorial(GraphScreen&) {}
bool TakeTutorialIconRequest(GraphScreen&, int32_t&) { return false; }

}  // namespace grapher

}  // namespace qm

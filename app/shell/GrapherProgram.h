#pragma once
// Program 2, the grapher, as the shell reaches it. The program table (its
// routing, drawing, bars, hardware buttons, action button, menus and plot
// background), the menu commands and the tutorial endings call these and
// nothing else of the grapher (GrapherProgram.cpp defines them over
// GraphScreen). Each takes a screen that exists; should the
// grapher ever fail to be made, program 2 shows an empty work area with no
// pad and an inactive menu bar.

#include <cstdint>
#include <memory>

#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class GraphScreen;
class KitContext;
class TextRenderer;

struct GraphScreenDeleter {
  void operator()(GraphScreen* screen) const;
};
using GraphScreenHandle = std::unique_ptr<GraphScreen, GraphScreenDeleter>;

// What the grapher is made with: the back buffer's size and pitches, the
// kit, the height it keeps free above the menu bar, and the font.
struct GraphScreenArgs {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t xPitch = 0;
  int32_t yPitch = 0;
  KitContext* context = nullptr;
  int32_t menuBarHeight = 0;  // the menu bar's height + 2
  TextRenderer* renderer = nullptr;
};

// The grapher's Table page, which has no menu bar.
inline constexpr int32_t kGraphPageTable = 3;

// Null while there is no grapher to make (or it could not be made).
GraphScreenHandle MakeGraphScreen(const GraphScreenArgs& args);

namespace grapher {

// The per-program operations.
void Draw(GraphScreen& screen, const Rect& workArea);
bool OnPenDown(GraphScreen& screen, const Point& point);
bool OnPenUp(GraphScreen& screen, const Point& point);
bool OnPenMove(GraphScreen& screen, const Point& point);
void OnKeyDown(GraphScreen& screen, uint32_t key, const KeyList& keys);
void OnEnter(GraphScreen& screen);

// What the frame reads to lay the screen out: plot mode (no program bar,
// no menu bar, no pad, the plot's background), the page shown, the pad,
// the tutorial list.
bool IsPlotted(const GraphScreen& screen);
uint32_t BackgroundColor(const GraphScreen& screen);
int32_t GetPage(const GraphScreen& screen);
// The pad (or keyboard) put away this frame, asked before the pad is drawn:
// the page's rules with the screen's own (an open save dialog shows it, the
// 3D options pop-up or a selected statistics plot hides it).
bool HidesInputPad(const GraphScreen& screen);
bool& TutorialListShown(GraphScreen& screen);

// The menu bar took a tap: the grapher's own menus close.
void CloseMenus(GraphScreen& screen);
// Menu mode 0's File rows and the action button.
void FileNew(GraphScreen& screen);
void FileOpen(GraphScreen& screen);
void FileSave(GraphScreen& screen);
void FileSaveAs(GraphScreen& screen);
void Plot(GraphScreen& screen);
// The hardware buttons' plot and tool-bar commands.
void ClosePlot(GraphScreen& screen);
void ToggleToolbars(GraphScreen& screen);

// The grapher's tutorials: whether one runs, its end with the user's graphs
// brought back, and the icon it asks the shell to draw beside the band this
// frame (true once per request, with the icon strip's frame).
bool TutorialRunning(const GraphScreen& screen);
void EndTutorial(GraphScreen& screen);
bool TakeTutorialIconRequest(GraphScreen& screen, int32_t& frame, int32_t& x);

}  // namespace grapher

}  // namespace qm

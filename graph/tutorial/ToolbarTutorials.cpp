// "The Graph 2D Toolbar" and "The Graph 3D Toolbar": a reading step, one
// step per cell of the plot tool bar (its name, what it does, its icon in
// the band), then the finished step; the band stays at y 50 over the plot
// the set-up opened without graphs.

#include <iterator>
#include <string_view>

#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorials.h"
#include "graph/tutorial/ToolbarTutorialHooks.h"

namespace qm::tutorial {

namespace {

constexpr int32_t kBandTop = 50;

// The icons are the cells' own frames of the shared strip (the plot tool
// bars' cell tables).
constexpr ToolbarTool kTools2D[] = {
    {u"Center View", u"Centers the view on the origin.", 0},
    {u"Tracing", u"Traces the graph using the stylus.\nPress right and left on the navigation pad to switch graphs.",
     1},
    {u"Zooming", u"Zooms in and out of the graph using the stylus.", 2},
    {u"Moving", u"Moves the graph using the stylus.", 3},
    {u"Intersections",
     u"Circles all graph intersections.\nThe color of the circles can be changed in the Display Tab in Graphing.", 6},
    {u"Zeros", u"Circles all zeros intersections.\nZeros are where the graph intersects the x-axis.", 7},
    {u"Minima", u"Circles each minimum in the graphs.", 8},
    {u"Maxima", u"Circles each maximum in the graphs.", 9},
};

constexpr ToolbarTool kTools3D[] = {
    {u"Center View", u"Centers the view on the origin.", 0},
    {u"Window Zoom",
     u"This zooms in and out of the window.  Drag the stylus [yellow]up[/] to zoom in on the graph and down to zoom "
     u"out.",
     2},
    {u"Move",
     u"Moves the graph.  Drag the stylus [yellow]side-to-side[/] to move around the [green]x-axis[/] and "
     u"[yellow]up-and-down[/] to move around the [green]z-axis[/].",
     3},
    {u"Depth Move",
     u"Moves the graph.  Drag the stylus [yellow]side-to-side[/] to move around the [green]x-axis[/] and "
     u"[yellow]up-and-down[/] to move around the [green]y-axis[/].",
     4},
    {u"Rotate", u"Rotates the graph using the stylus.", 5},
    {u"Render Mode", u"Changes all the graphs to the next rendering mode.", 13},
    {u"Graph Axis", u"Shows or hides the graph axis.", 14},
};

void ShowTool2D(const Step&, TutorialContext& context) { ShowToolbarTool(kTools2D, context); }
void ShowTool3D(const Step&, TutorialContext& context) { ShowToolbarTool(kTools3D, context); }

// The reading step, a step per tool, the finished step.
Script ToolbarScript(std::u16string_view introduction, size_t tools, void (*showTool)(const Step&, TutorialContext&)) {
  Script script;
  script.frameTop = kBandTop;
  script.steps.push_back(StepText(introduction));
  for (size_t k = 0; k < tools; ++k) script.steps.push_back(FrameText({}).RunBy(showTool));
  script.steps.push_back(Finished());
  return script;
}

}  // namespace

const Script& Graph2DToolbar() {
  static const Script script = [] {
    Script s = ToolbarScript(
        u"This tutorial will explain the function of each of the buttons in the [yellow]Graph 2D Toolbar[/].",
        std::size(kTools2D), ShowTool2D);
    // The 2D plot view takes no stylus, so that a tap beside the band
    // cannot move or trace the graph the bar is explained over (the next
    // plot takes it again).
    s.everyFrame = {CustomAction(View2DIgnoresStylus)};
    return s;
  }();
  return script;
}

const Script& Graph3DToolbar() {
  static const Script script = ToolbarScript(
      u"This tutorial will explain the function of each of the buttons in the [yellow]Graph 3D Toolbar[/].",
      std::size(kTools3D), ShowTool3D);
  return script;
}

}  // namespace qm::tutorial

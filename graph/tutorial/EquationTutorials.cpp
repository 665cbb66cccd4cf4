// "Graphing 2D Equations" and "Graphing 3D Equations": a graph added,
// typed, coloured and plotted, then moved or turned in its plot.

#include "graph/controls/FillStylePicker.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/graph3d/Graph3D.h"
#include "graph/graph3d/GraphTypes3D.h"
#include "graph/plot2d/Graph2D.h"
#include "graph/screen/GraphScreenConstants.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "graph/tutorial/GraphTutorials.h"
#include "ui/controls/ColorSelector.h"

namespace qm::tutorial {

namespace {

// Passed as the row of the palette targets, so a step names a palette cell by its colour value;
// white is what the Previous actions put back, undoing the green pick.
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// The palette step's band: clear of the palette while it is open.
int32_t PaletteStepTop(TutorialContext& context) {
  // Asked for each frame of the palette step: the band sits at 220 while the kGraphColor palette
  // is open, and at 70, the band top of the steps around it, once the palette has closed.
  return ConditionHolds(TargetOpen(kGraphColor), context) ? 220 : 70;
}

// ---- The 3D display options pop-up of the selected 3D graph ----------------

RenderOptionsPopup* Popup(TutorialContext& context) {
  // Reached through the view whether or not the popup is open, so callers that use its editors
  // check IsOpen first; null only without a view.
  const auto view = ViewOf(context);
  return view ? &view->DisplayOptions() : nullptr;
}
ColorSelector* Colour1(TutorialContext& context) {
  // Colour 1's selector is handed out only while the popup is open; while it is closed, the hooks
  // that use it do nothing.
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->IsOpen() ? popup->EditSelector(1) : nullptr;
}

bool NormalGradientPicked(TutorialContext& context) {
  // The advance test of the Normal Gradient step. It reads the picker's selection, so it holds as
  // soon as that row is picked, and it is false without a view.
  RenderOptionsPopup* popup = Popup(context);
  return popup != nullptr && popup->Picker().selected == FillStyle3DNormalGradient;
}

// The open panel hands its values to the selected graph when it is drawn
// next; the graph takes them at once too, so the step after sees them.
Graph3D* Selected3D(TutorialContext& context) {
  const auto view = ViewOf(context);
  return view ? view->SelectedGraph3D() : nullptr;
}
// Back to the rendering step as it was entered: the picker open on the
// first style.
void ReopenPickerAtFirstStyle(TutorialContext& context) {
  // The Previous action of the colour step, which returns to the Normal Gradient step. That step
  // advances on NormalGradientPicked, so the picker must leave that style or going back would pass
  // straight on. The graph is reset to style 0 with it so the two agree.
  RunAction(OpenTarget(kRendering), context);
  if (RenderOptionsPopup* popup = Popup(context); popup != nullptr) popup->EditPicker().selected = 0;
  if (Graph3D* graph = Selected3D(context); graph != nullptr) graph->SetFillStyle(0);
}
// Back to the palette step as it was entered: open, the colour still white.
void Colour1WhileOpen(TutorialContext& context) {
  // Runs after OpenTarget(kOptionsColour1) in the Plot step's Previous list, so the selector is
  // open and found; if it is not, nothing changes.
  ColorSelector* selector = Colour1(context);
  if (selector == nullptr) return;
  selector->selectedColor = kWhite;
  // The graph is set as well as the selector, so the white colour 1 shows at once rather than only
  // after the panel next hands its values over.
  if (Graph3D* graph = Selected3D(context); graph != nullptr) graph->SetColor(1, kWhite);
}
// The colour is a template argument so that the hook keeps the single context parameter of the
// other CustomAction hooks; the 2D Plot step uses it with white after reopening the palette.
template <uint32_t Color>
void GraphColorWhileOpen(TutorialContext& context) {
  const auto view = ViewOf(context);
  if (!view) return;
  view->GraphColor().selectedColor = Color;
  // Without a selected 2D graph, only the selector's colour changes.
  if (Graph2D* graph = view->SelectedGraph2D(); graph != nullptr) graph->SetColor(Color);
}

}  // namespace

// Launcher row 0, built once on the first call as a function-local static, so each call returns
// the same table. In each tap step, OnNext makes the tap the text asks for, which brings about the
// AdvanceWhen condition. OnPrevious undoes what the step before did, so going back finds the
// screen as that step found it: the Function step closes the menu, and the typing step removes the
// new graph and reopens the menu.
const Script& Graphing2DEquations() {
  // The Plot step forces the standard 2D window every frame, so the drag step starts from -10..10
  // and WindowMoved2D sees the user's move. The Finished step then keeps the plot from taking the
  // stylus, and going back from it restores the window and lets the stylus in again.
  static const Script script{0, 70, {
      StepText(u"This tutorial will teach you how to graph 2D equations.").AtTopOf(PadTop),
      FrameText(u"Tap the [yellow]+[/] button to add a 2D graph to plot.", TargetRow(kStrip2D, graphscreen::kCellAdd))
          .AtTopOf(PadTop)
          .AdvanceWhen(TargetOpen(kEquationMenu))
          .OnNext({OpenTarget(kEquationMenu)}),
      FrameText(u"Tap [yellow]Function[/] to add a function graph.", TargetRow(kEquationMenu, 0))
          .AtTopOf(PadTop)
          .AdvanceWhen(TargetClosed(kEquationMenu))
          .OnNext({PickRow(kEquationMenu, 0)})
          .OnPrevious({CloseTarget(kEquationMenu)}),
      Type(u"x^2", -1)
          .TypingInto(SelectedRow0Of2D)
          .AtTop(70)
          .OnPrevious({CustomAction(RemoveGraph0Of2D), OpenTarget(kEquationMenu)}),
      FrameText(u"This is a [yellow]Color Selector[/] and it is used to change the color of the graph.\n\n"
                u"[green]Tap the Color Selector.[/]",
                TargetArea(kGraphColor))
          .AtTop(54)
          .AdvanceWhen(TargetOpen(kGraphColor))
          .OnNext({OpenTarget(kGraphColor)})
          .OnPrevious({CustomAction(EmptyRow0Of2D)}),
      FrameText(u"Tap the green square to change the color of the graph to green.", TargetRow(kGraphColor, kGreen))
          .AtTopOf(PaletteStepTop)
          .AdvanceWhen(TargetClosed(kGraphColor))
          .OnNext({PickRow(kGraphColor, kGreen)})
          .OnPrevious({PickRow(kGraphColor, kWhite)}),
      FrameText(u"Tap [yellow]Plot[/] to plot the graph.", BarItem(Area::kMenuAction))
          .AtTop(70)
          .EveryFrame({CustomAction(StandardWindow2D)})
          .AdvanceWhen(TargetOpen(kPlot2D))
          .OnNext({OpenTarget(kPlot2D)})
          .OnPrevious({OpenTarget(kGraphColor), CustomAction(GraphColorWhileOpen<kWhite>)}),
      FrameText(u"This is the [yellow]2D Grapher[/] and will plot 2D equations and statistical graphs.\n\n"
                u"[green]Drag the stylus across the screen to move the graph.[/]",
                CustomArea(DragArea2D))
          .AtTop(200)
          .AdvanceWhen(CustomCondition(WindowMoved2D))
          .OnPrevious({CloseTarget(kPlot2D)}),
      Finished()
          .AtTop(200)
          .EveryFrame({CustomAction(View2DIgnoresStylus)})
          .OnPrevious({CustomAction(View2DStandard), CustomAction(View2DTakesStylus)}),
  }};
  return script;
}

// Launcher row 1, built once like the 2D table; its first step switches to the 3D mode before the
// + button of the 3D strip is tapped.
const Script& Graphing3DEquations() {
  // The Plot step holds the rotation at 20 and 20 every frame, so the drag step starts from that
  // turn and RotationChanged3D reports only the user's turning; going back from Finished sets the
  // same rotation again.
  static const Script script{0, 70, {
      StepText(u"This tutorial will teach you how to graph 3D equations.").AtTopOf(PadTop),
      FrameText(u"Tap [yellow]3D[/] to graph 3D equations.", TargetArea(kMode3D))
          .AtTopOf(PadTop)
          .AdvanceWhen(TargetOpen(kMode3D))
          .OnNext({OpenTarget(kMode3D)}),
      FrameText(u"Tap the [yellow]+[/] button to add a 3D graph to plot.", TargetRow(kStrip3D, graphscreen::kCellAdd))
          .AtTopOf(PadTop)
          .AdvanceWhen(TargetOpen(kMenu3D))
          .OnNext({OpenTarget(kMenu3D)})
          .OnPrevious({CloseTarget(kMode3D)}),
      FrameText(u"Tap [yellow]Function[/] to add a function graph.", TargetRow(kMenu3D, 0))
          .AtTopOf(PadTop)
          .AdvanceWhen(TargetClosed(kMenu3D))
          .OnNext({PickRow(kMenu3D, 0)})
          .OnPrevious({CloseTarget(kEquationMenu)}),
      Type(u"sin(x+y)", -1)
          .TypingInto(SelectedRow0Of3D)
          .AtTop(80)
          .OnPrevious({CustomAction(RemoveGraph0Of3D), OpenTarget(kMenu3D)}),
      StepText(u"[yellow]Xpoints[/] are the number of points that will be plotted along the x-axis.\n\n"
               u"[yellow]Ypoints[/] are the number of points that will be plotted along the y-axis.\n\n"
               u"These settings allow you to change the resolution of the graph.")
          .AtTop(80)
          .OnPrevious({CustomAction(EmptyRow0Of3D)}),
      FrameText(u"This opens the [yellow]3D Display Options[/] for each 3D graph.\n\n"
                u"[green]Tap the 3D Display Options Selector.[/]",
                TargetArea(kOptions3D))
          .AtTop(50)
          .AdvanceWhen(TargetOpen(kOptions3D))
          .OnNext({OpenTarget(kOptions3D)}),
      FrameText(u"This is the [yellow]Rendering Options Selector[/] and is used to edit the rendering options of each "
                u"graph.\n\n[green]Tap the Rendering Options Selector.[/]",
                TargetArea(kRendering))
          .AtTop(50)
          .AdvanceWhen(TargetOpen(kRendering))
          .OnNext({OpenTarget(kRendering)})
          .OnPrevious({CloseTarget(kOptions3D)}),
      FrameText(u"Tap [yellow]Normal Gradient[/].", TargetRow(kRendering, FillStyle3DNormalGradient))
          .AtTop(50)
          .AdvanceWhen(CustomCondition(NormalGradientPicked))
          .OnNext({PickRow(kRendering, FillStyle3DNormalGradient)})
          .OnPrevious({CloseTarget(kRendering)}),
      FrameText(u"This is the [yellow]Color Selector[/] and is used to change the color of the graph.\n\n"
                u"[green]Tap the Color Selector to select a color.[/]",
                TargetArea(kOptionsColour1))
          .AtTop(50)
          .AdvanceWhen(TargetOpen(kOptionsColour1))
          .OnNext({OpenTarget(kOptionsColour1)})
          .OnPrevious({CustomAction(ReopenPickerAtFirstStyle)}),
      FrameText(u"Tap the green square.", TargetRow(kOptionsColour1, kGreen))
          .AtTop(220)
          .AdvanceWhen(TargetClosed(kOptionsColour1))
          .OnNext({PickRow(kOptionsColour1, kGreen)})
          .OnPrevious({PickRow(kOptionsColour1, kWhite)}),
      FrameText(u"Tap [yellow]Plot[/]", BarItem(Area::kMenuAction))
          .AtTop(70)
          .EveryFrame({CustomAction(Rotations20)})
          .AdvanceWhen(TargetOpen(kPlot2D))
          .OnNext({OpenTarget(kPlot3D)})
          .OnPrevious({OpenTarget(kOptionsColour1), CustomAction(Colour1WhileOpen)}),
      FrameText(u"This is the [yellow]3D Grapher[/] and will graph 3D equations in function, parametric, spherical, "
                u"or cylindrical modes.\n\n[green]Drag the stylus inside the red square to rotate the graph.[/]",
                CustomArea(DragArea3D<26>))
          .AtTop(220)
          .AdvanceWhen(CustomCondition(RotationChanged3D))
          .OnPrevious({CloseTarget(kPlot3D)}),
      Finished().AtTop(220).OnPrevious({CustomAction(Rotations20)}),
  }, {CloseTarget(kMode3D)}};
  return script;
}

}  // namespace qm::tutorial

// The tables of "Graphing Time Equations I" (a 2D function of T, shaded
// towards the x-axis and animated) and "Graphing Time Equations II" (a 3D
// function of T in a zoomed window, played back and forth).

#include "graph/plot2d/GraphTypes.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "graph/tutorial/GraphTutorials.h"
#include "graph/tutorial/TimeTutorialHooks.h"

namespace qm::tutorial {

namespace {

using namespace timehooks;

Action Run(void (*hook)(TutorialContext&)) { return CustomAction(hook); }
Condition Holds(bool (*check)(TutorialContext&)) { return CustomCondition(check); }
AreaRef At(Rect (*area)(TutorialContext&)) { return CustomArea(area); }

}  // namespace

const Script& GraphingTimeEquationsI() {
  static const Script script{
      0,
      70,
      {
          StepText(u"This tutorial will teach you how to graph time equations in [yellow]2D mode[/].").AtTop(50),
          Type(u"sin(x+T)*x", -1).TypingInto(SelectedRow0Of2D),
          StepText(u"The [yellow]capital T[/] is used to represent the time variable.")
              .OnPrevious({Run(EmptyRow0Of2D)}),
          FrameText(u"Tap the [yellow]Graph Style Selector[/] to change the drawing mode of the graph.",
                    TargetArea(kStylePicker))
              .AdvanceWhen(TargetOpen(kStylePicker))
              .OnNext({OpenTarget(kStylePicker)}),
          FrameText(u"Tap [yellow]Origin Shading[/]. This will shade the graph towards the x-axis.",
                    TargetRow(kStylePicker, LineStyleOriginShade))
              .AdvanceWhen(Holds(OriginShadeSelected))
              .OnNext({PickRow(kStylePicker, LineStyleOriginShade)})
              .OnPrevious({CloseTarget(kStylePicker)}),
          FrameText(u"Tap [yellow]Plot[/] to plot the graph.", BarItem(Area::kMenuAction))
              .EveryFrame({Run(StandardWindow2D)})
              .AdvanceWhen(TargetOpen(kPlot2D))
              .OnNext({OpenTarget(kPlot2D)})
              .OnPrevious({Run(ReopenStylePickerOnLine)}),
          // A drag of the plot also leads on.
          StepText(u"This is a time equation. At each frame the T variable is incremented and the graph is "
                   u"replotted. This creates an animated graph.")
              .AtTop(200)
              .AdvanceWhen(Holds(WindowMoved2D))
              .OnPrevious({CloseTarget(kPlot2D)}),
          Finished().AtTop(200).OnPrevious({Run(View2DStandard)}),
      },
      // The 2D view too starts from the standard window the plot step
      // holds, so that each step is entered in the same state on the way
      // back as on the way on.
      {Run(SelectAddedGraph), Run(View2DStandard)},
      // The new function graph is drawn in this colour.
      {PickRow(kGraphColor, kTimeGraphColor)},
  };
  return script;
}

const Script& GraphingTimeEquationsII() {
  static const Script script{
      0,
      100,
      {
          StepText(u"This tutorial will teach you how to graph time equations in [yellow]3D Function[/] mode."),
          Type(u"T*x^2+T*y^2", -1).TypingInto(SelectedRow0Of3D),
          StepText(u"[yellow]Be careful![/]\n\nQuenmoral supports variable names of any length so T*x is NOT the "
                   u"same as [yellow]Tx[/].  [yellow]Tx[/] will be intepreted as a variable.\n\nYou can take the "
                   u"[yellow]Creating Number Variables[/] to learn how to use variables in Quenmoral.")
              .OnPrevious({Run(EmptyRow0Of3D)}),
          FrameText(u"Tap the [yellow]Window Tab[/] to edit the graphing window.", TargetArea(kWindowTab))
              .AdvanceWhen(TargetOpen(kWindowTab))
              .OnNext({OpenTarget(kWindowTab)})
              .OnPrevious({OpenTarget(kGraphsTab)}),
          // Next zooms the standard window three times over, so the rows
          // read -1.25 whatever the user tapped before.
          FrameText(u"Tap the [yellow]Zoom +[/] button 3 times.", TargetArea(kZoomIn))
              .AtTopOf(BelowZoomInTop)
              .AdvanceWhen(Holds(ZoomedThreeTimes3D))
              .OnNext({Run(ZoomStandardWindow3D)})
              .OnPrevious({Run(StandardWindow3D), OpenTarget(kGraphsTab)}),
          // The tutorial's texts hold whether the user's tap or Next shows
          // the tab.
          FrameText(u"Tap the [yellow]Time Tab[/].", TargetArea(kTimeTab))
              .EveryFrame({Run(SetTutorialTimeTexts)})
              .AdvanceWhen(TargetOpen(kTimeTab))
              .OnNext({OpenTarget(kTimeTab)})
              .OnPrevious({Run(ResetTimeTab), Run(StandardWindow3D), OpenTarget(kWindowTab)}),
          StepText(u"This is the [yellow]Time Editor[/] and it allows you to edit the properties of the time "
                   u"variable [yellow]T[/].\n\n[yellow]Tmin[/]\nThis is the starting value of [yellow]T[/].\n\n"
                   u"[yellow]Tstep[/]\nAt each frame [yellow]T[/] is incremented by this value.")
              .OnPrevious({OpenTarget(kWindowTab)}),
          FrameText(u"Tap the [yellow]Unbounded[/] check box.", TargetArea(kUnbounded))
              .AtTop(170)
              .AdvanceWhen(TargetClosed(kUnbounded))
              .OnNext({CloseTarget(kUnbounded)})
              .OnPrevious({OpenTarget(kUnbounded)}),
          StepText(u"More time options are displayed once the unbounded checkbox is unchecked.\n\n[yellow]Tmax[/]\n"
                   u"This is the value when [yellow]T[/] will stop being incremented by Tstep.")
              .AtTop(170)
              .OnPrevious({OpenTarget(kUnbounded)}),
          FrameText(u"Tap the [yellow]Back and Forth[/] radio button.", TargetArea(kBackAndForth))
              .AtTop(170)
              .AdvanceWhen(TargetOpen(kBackAndForth))
              .OnNext({OpenTarget(kBackAndForth)}),
          FrameText(u"Tap [yellow]Plot[/].", BarItem(Area::kMenuAction))
              .AtTop(170)
              .EveryFrame({Run(Rotations20)})
              .AdvanceWhen(TargetOpen(kPlot3D))
              .OnNext({OpenTarget(kPlot3D)})
              .OnPrevious({CloseTarget(kBackAndForth)}),
          FrameText(u"This is the [yellow]3D Grapher[/] and will graph 3D equations in function, parametric, "
                    u"spherical, or cylindrical modes.\n\n[green]Drag the stylus inside the red square to rotate the "
                    u"graph.[/]",
                    At(DragArea3D<30>))
              .AtTop(200)
              .AdvanceWhen(Holds(RotationChanged3D))
              .OnPrevious({CloseTarget(kPlot3D)}),
          Finished().AtTop(200).OnPrevious({Run(Rotations20)}),
      },
      // The rotation too is held from the start (step 10 holds it while the
      // user plots), so a step entered on the way back finds what it found
      // on the way on.
      {Run(SelectAddedGraph), Run(StandardWindow3D), Run(ClearPlotted), Run(Rotations20)},
      {},
  };
  return script;
}

}  // namespace qm::tutorial

// "Graphing 2D Equations" and "Graphing 3D Equations": a graph added,
// typed, coloured and plotted, then moved or turned in its plot.

#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

namespace {

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// The palette step's band: clear of the palette while it is open.
int32_t PaletteStepTop(TutorialContext& context) { return GraphPaletteOpen(context) ? 220 : 70; }

}  // namespace

const Script& Graphing2DEquations() {
  static const Script script{0, 70, {
      StepText(u"This tutorial will teach you how to graph 2D equations.").AtTopOf(PadTop),
      FrameText(u"Tap the [yellow]+[/] button to add a 2D graph to plot.", CustomArea(AddCell2D))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(AddMenuOpen2D))
          .OnNext({CustomAction(OpenAddMenus2D)}),
      FrameText(u"Tap [yellow]Function[/] to add a function graph.", CustomArea(EquationMenuRow<0>))
          .AtTopOf(PadTop)
          .AdvanceWhen(CustomCondition(EquationMenuClosed))
          .OnNext({CustomAction(AddFunctionGraph2D)})
          .OnPrevious({CustomAction(CloseAddMenus)}),
      Type(u"x^2", -1)
          .TypingInto(SelectedRow0Of2D)
          .AtTop(70)
          .OnPrevious({CustomAction(RemoveGraph0Of2D), CustomAction(OpenAddMenus2D)}),
      FrameText(u"This is a [yellow]Color Selector[/] and it is used to change the color of the graph.\n\n"
                u"[green]Tap the Color Selector.[/]",
                CustomArea(GraphColorSelector))
          .AtTop(54)
          .AdvanceWhen(CustomCondition(GraphPaletteOpen))
          .OnNext({CustomAction(OpenGraphPalette)})
          .OnPrevious({CustomAction(EmptyRow0Of2D)}),
      FrameText(u"Tap the green square to change the color of the graph to green.", CustomArea(GraphColorCell<kGreen>))
          .AtTopOf(PaletteStepTop)
          .AdvanceWhen(CustomCondition(GraphPaletteClosed))
          .OnNext({CustomAction(SetGraphColor<kGreen>)})
          .OnPrevious({CustomAction(SetGraphColor<kWhite>)}),
      FrameText(u"Tap [yellow]Plot[/] to plot the graph.", BarItem(Area::kMenuAction))
          .AtTop(70)
          .EveryFrame({CustomAction(StandardWindow2D)})
          .AdvanceWhen(CustomCondition(Plotted))
          .OnNext({CustomAction(Plot2D)})
          .OnPrevious({CustomAction(OpenGraphPalette)}),
      FrameText(u"This is the [yellow]2D Grapher[/] and will plot 2D equations and statistical graphs.\n\n"
                u"[green]Drag the stylus across the screen to move the graph.[/]",
                CustomArea(DragArea2D))
          .AtTop(200)
          .AdvanceWhen(CustomCondition(WindowMoved2D))
          .OnPrevious({CustomAction(ClosePlot2D)}),
      Finished()
          .AtTop(200)
          .EveryFrame({CustomAction(View2DIgnoresStylus)})
          .OnPrevious({CustomAction(View2DStandard), CustomAction(View2DTakesStylus)}),
  }};
  return script;
}

const Script& Graphing3DEquations() {
  static const Script script{};
  return script;
}

}  // namespace qm::tutorial

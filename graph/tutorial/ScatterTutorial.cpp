// "Graphing Scatter Plots": a scatter plot of the two sample lists the
// set-up made ("My_List" and "My_List2"), its colours, the connecting
// line, a linear regression and its report.
//
// A previous press on a step brings back the state the step before was
// entered in, so each row's previous actions undo what the row before did.

#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorials.h"
#include "graph/tutorial/ScatterTutorialHooks.h"

namespace qm::tutorial {

namespace {

using namespace scatter;

Step Tap(std::u16string_view text, Rect (*area)(TutorialContext&), bool (*done)(TutorialContext&)) {
  return FrameText(text, CustomArea(area)).AdvanceWhen(CustomCondition(done));
}

std::vector<Action> Actions(std::initializer_list<void (*)(TutorialContext&)> actions) {
  std::vector<Action> out;
  for (auto* action : actions) out.push_back(CustomAction(action));
  return out;
}

// The palette steps show their text and cell through the graph screen.
Step PaletteStep(void (*routine)(const Step&, TutorialContext&), int32_t (*top)(TutorialContext&),
                 bool (*done)(TutorialContext&)) {
  return FrameText({}).AdvanceWhen(CustomCondition(done)).RunBy(routine).AtTopOf(top);
}

}  // namespace

const Script& GraphingScatterPlots() {
  static const Script script{
      0,
      kBandTop,
      {
          // 0
          StepText(u"This tutorial will teach you how to create scatter plots and use regressions.")
              .AtTopOf(PadTop),
          // 1
          Tap(u"Tap the [yellow]+[/] button to add a scatter plot.", AddCell2D, AddMenuOpen2D)
              .AtTopOf(PadTop)
              .OnNext(Actions({OpenAddMenus2D})),
          // 2
          Tap(u"Tap [yellow]Scatter[/] to add a scatter plot.", StatMenuRow<0>, EquationMenuClosed)
              .AtTopOf(PadTop)
              .OnNext(Actions({AddScatterPlot}))
              .OnPrevious(Actions({CloseAddMenus})),
          // 3
          Tap(u"This is a [yellow]List Selector[/] and allows you to select a list for the x values for the points "
              u"in the scatter plot.\n\n[green]Tap the list selector[/]",
              XListSelector, PanelOpen<&StatControls::xList>)
              .AtTop(150)
              .OnNext(Actions({OpenXPicker}))
              .OnPrevious(Actions({RemoveGraph0Of2D, OpenAddMenus2D})),
          // 4
          Tap(u"Tap [yellow]My_List[/].", PickerRow0, PanelClosed<&StatControls::xList>)
              .AtTop(150)
              .OnNext(Actions({PickMyListForX}))
              .OnPrevious(Actions({CloseXPicker})),
          // 5
          Tap(u"Tap the next [yellow]List Selector[/] to select a list for the y values for the points.",
              YListSelector, PanelOpen<&StatControls::yList>)
              .AtTop(150)
              .OnNext(Actions({OpenYPicker}))
              .OnPrevious(Actions({EmptyXAndOpenPicker})),
          // 6
          Tap(u"Tap [yellow]My_List2[/].", PickerRow1, PanelClosed<&StatControls::yList>)
              .AtTop(150)
              .OnNext(Actions({PickMyList2ForY}))
              .OnPrevious(Actions({CloseYPicker})),
          // 7
          StepText(u"When the x-list and y-list have been selected, the scatter plot will be graphed below.  "
                   u"Normally you would create these lists\nin the [yellow]Data Editor[/], but these lists have "
                   u"been created for this tutorial.")
              .AtTop(60)
              .OnPrevious(Actions({EmptyYAndOpenPicker})),
          // 8
          Tap(u"Tap the point [yellow]Color Selector[/] to change the color of the points.", PointColorSelector,
              PanelOpen<&StatControls::firstColor>)
              .AtTop(150)
              .OnNext(Actions({OpenPointPalette})),
          // 9
          PaletteStep(GreenCellStep, BelowGreenCell, PanelClosed<&StatControls::firstColor>)
              .OnNext(Actions({PickGreenPoints}))
              .OnPrevious(Actions({WhitePoints})),
          // 10
          Tap(u"Tap [yellow]Connect[/] to connect the points with lines.", ConnectBox, ConnectOn)
              .AtTop(115)
              .OnNext(Actions({TurnConnectOn}))
              .OnPrevious(Actions({OpenPointPalette})),
          // 11
          Tap(u"Tap the line [yellow]Color Selector[/] to change the color of the connected line.",
              LineColorSelector, PanelOpen<&StatControls::lineColor>)
              .AtTop(115)
              .OnNext(Actions({OpenLinePalette}))
              .OnPrevious(Actions({TurnConnectOff})),
          // 12
          PaletteStep(YellowCellStep, BelowYellowCell, PanelClosed<&StatControls::lineColor>)
              .OnNext(Actions({PickYellowLine}))
              .OnPrevious(Actions({WhiteLine})),
          // 13
          Tap(u"Tap the [yellow]Mode Selector[/] to create a regression graph.", RegressionModeButton,
              PanelOpen<&StatControls::regression>)
              .AtTop(120)
              .OnNext(Actions({OpenRegressionList}))
              .OnPrevious(Actions({OpenLinePalette})),
          // 14
          Tap(u"Tap [yellow]Linear Regression[/].", LinearRegressionRow, PanelClosed<&StatControls::regression>)
              .AtTop(125)
              .OnNext(Actions({PickLinearRegression}))
              .OnPrevious(Actions({ClearRegression})),
          // 15
          Tap(u"The regression graph has been plotted.\n\nTap [yellow]Values[/] to view the values of the "
              u"regression graph.",
              ValuesItem, ValuesShown)
              .AtTop(10)
              .OnNext(Actions({ShowValues}))
              .OnPrevious(Actions({OpenRegressionList})),
          // 16
          Finished().AtTop(50).OnPrevious(Actions({ShowGraph})),
      },
  };
  return script;
}

}  // namespace qm::tutorial

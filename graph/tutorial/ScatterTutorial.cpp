// "Graphing Scatter Plots": a scatter plot of the two sample lists the
// set-up made ("My_List" and "My_List2"), its colours, the connecting
// line, a linear regression and its report.
//
// A previous press on a step brings back the state the step before was
// entered in, so each row's previous actions undo what the row before did.

#include "graph/screen/GraphScreenConstants.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "graph/tutorial/GraphTutorials.h"
#include "graph/tutorial/ScatterTutorialHooks.h"

namespace qm::tutorial {

namespace {

using namespace scatter;

// A step done when the target the user taps is open, or closed again.
Step Tap(std::u16string_view text, const AreaRef& area, const Condition& done) {
  // The band frames the given area with the text, and the step moves on once done holds; step 1,
  // for one, moves on when the equation menu reports open after the user taps the add cell.
  return FrameText(text, area).AdvanceWhen(done);
}

// Wraps each hook as a custom action, keeping the order given, so a row's hooks can be listed as
// plain function names.
std::vector<Action> Actions(std::initializer_list<void (*)(TutorialContext&)> actions) {
  std::vector<Action> out;
  // An empty list leaves out empty, and the step then gets no actions.
  for (auto* action : actions) out.push_back(CustomAction(action));
  return out;
}

// The palette steps show their text and cell through the graph screen.
Step PaletteStep(void (*routine)(const Step&, TutorialContext&), int32_t (*top)(TutorialContext&), Target colour) {
  // The band's top comes from the function each time rather than a fixed number, because the
  // palette cell's place is only known while the palette is open. The step moves on when the
  // colour selector closes, which a pick in the palette does.
  return FrameText({}).AdvanceWhen(TargetClosed(colour)).RunBy(routine).AtTopOf(top);
}

}  // namespace

// The script is built once, on the first call, and the same object is handed back on each later
// call; kBandTop is the band top for any step without its own.
const Script& GraphingScatterPlots() {
  // Undo pairs follow from each row's Next: step 1 opens the stat menu, so step 3's previous
  // removes the added graph and reopens that menu. Steps 5 and 7 empty the selector the step
  // before filled and reopen its picker. Steps 9 and 12 pick white and close the palette, and
  // steps 10 and 13 reopen the palette the step before found open. The frames of steps 4 and 6
  // point at row 0 of the shared list picker for "My_List" and at row 1 for "My_List2".
  static const Script script{
      0,
      kBandTop,
      {
          // 0
          StepText(u"This tutorial will teach you how to create scatter plots and use regressions.")
              .AtTopOf(PadTop),
          // 1
          Tap(u"Tap the [yellow]+[/] button to add a scatter plot.", TargetRow(kStrip2D, graphscreen::kCellAdd),
              TargetOpen(kEquationMenu))
              .AtTopOf(PadTop)
              .OnNext({OpenTarget(kStatMenu)}),
          // 2
          Tap(u"Tap [yellow]Scatter[/] to add a scatter plot.", TargetRow(kStatMenu, graphscreen::kStatScatter),
              TargetClosed(kEquationMenu))
              .AtTopOf(PadTop)
              .OnNext({PickRow(kStatMenu, graphscreen::kStatScatter)})
              .OnPrevious({CloseTarget(kStatMenu)}),
          // 3
          Tap(u"This is a [yellow]List Selector[/] and allows you to select a list for the x values for the points "
              u"in the scatter plot.\n\n[green]Tap the list selector[/]",
              TargetArea(kXList), TargetOpen(kXList))
              .AtTop(150)
              .OnNext({OpenTarget(kXList)})
              .OnPrevious({CustomAction(RemoveGraph0Of2D), OpenTarget(kStatMenu)}),
          // 4
          Tap(u"Tap [yellow]My_List[/].", TargetRow(kXList, 0), TargetClosed(kXList))
              .AtTop(150)
              .OnNext(Actions({PickMyListForX}))
              .OnPrevious({CloseTarget(kXList)}),
          // 5
          Tap(u"Tap the next [yellow]List Selector[/] to select a list for the y values for the points.",
              TargetArea(kYList), TargetOpen(kYList))
              .AtTop(150)
              .OnNext({OpenTarget(kYList)})
              .OnPrevious(Actions({EmptyXAndOpenPicker})),
          // 6
          Tap(u"Tap [yellow]My_List2[/].", TargetRow(kYList, 1), TargetClosed(kYList))
              .AtTop(150)
              .OnNext(Actions({PickMyList2ForY}))
              .OnPrevious({CloseTarget(kYList)}),
          // 7
          StepText(u"When the x-list and y-list have been selected, the scatter plot will be graphed below.  "
                   u"Normally you would create these lists\nin the [yellow]Data Editor[/], but these lists have "
                   u"been created for this tutorial.")
              .AtTop(60)
              .OnPrevious(Actions({EmptyYAndOpenPicker})),
          // 8
          Tap(u"Tap the point [yellow]Color Selector[/] to change the color of the points.", TargetArea(kPointColour),
              TargetOpen(kPointColour))
              .AtTop(150)
              .OnNext({OpenTarget(kPointColour)}),
          // 9
          PaletteStep(GreenCellStep, BelowGreenCell, kPointColour)
              .OnNext({PickRow(kPointColour, kGreen)})
              .OnPrevious({PickRow(kPointColour, kWhite)}),
          // 10
          Tap(u"Tap [yellow]Connect[/] to connect the points with lines.", TargetArea(kConnect), TargetOpen(kConnect))
              .AtTop(115)
              .OnNext({OpenTarget(kConnect)})
              .OnPrevious({OpenTarget(kPointColour)}),
          // 11
          Tap(u"Tap the line [yellow]Color Selector[/] to change the color of the connected line.",
              TargetArea(kLineColour), TargetOpen(kLineColour))
              .AtTop(115)
              .OnNext({OpenTarget(kLineColour)})
              .OnPrevious({CloseTarget(kConnect)}),
          // 12
          PaletteStep(YellowCellStep, BelowYellowCell, kLineColour)
              .OnNext({PickRow(kLineColour, kYellow)})
              .OnPrevious({PickRow(kLineColour, kWhite)}),
          // 13
          Tap(u"Tap the [yellow]Mode Selector[/] to create a regression graph.", TargetArea(kRegression),
              TargetOpen(kRegression))
              .AtTop(120)
              .OnNext({OpenTarget(kRegression)})
              .OnPrevious({OpenTarget(kLineColour)}),
          // 14
          Tap(u"Tap [yellow]Linear Regression[/].", TargetRow(kRegression, kLinearRow), TargetClosed(kRegression))
              .AtTop(125)
              .OnNext({PickRow(kRegression, kLinearRow)})
              .OnPrevious(Actions({ClearRegression})),
          // 15
          Tap(u"The regression graph has been plotted.\n\nTap [yellow]Values[/] to view the values of the "
              u"regression graph.",
              TargetArea(kValuesView), TargetOpen(kValuesView))
              .AtTop(10)
              .OnNext({OpenTarget(kValuesView)})
              .OnPrevious({OpenTarget(kRegression)}),
          // 16
          Finished().AtTop(50).OnPrevious({CloseTarget(kValuesView)}),
      },
  };
  // Every caller gets this one static table, so the steps are never rebuilt.
  return script;
}

}  // namespace qm::tutorial

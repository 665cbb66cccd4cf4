// The tables of "Calculator I: Basics" to "Calculator V: Matrices", and the
// calculator's choice of table by tutorial number.

#include "tools/calculator/CalculatorTutorials.h"

#include "tools/calculator/CalculatorScreen.h"
#include "tools/calculator/CalculatorTutorialSteps.h"
#include "tools/calculator/RpnTutorials.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm {
namespace tutorial {

namespace {

// Short names for the two menus the tables open, close and test.
constexpr Menu kFile = Menu::kFile;
constexpr Menu kEdit = Menu::kEdit;

}  // namespace

// Each table is a function-local static, built on the first call, so the returned reference stays
// valid. Type rows go 0, 2, 4 because each solve adds two rows, and UndoSolve on a previous press
// takes those two away again. Going back from the end puts back 15, the value of 3+6*2, in row 1
// and refocuses row 0, as it was before the edited expression was solved.
const Script& CalculatorBasics() {
  static const Script script{0, 100, {
      StepText(u"This tutorial will teach you how to use the calculator."),
      Type(u"3+6*2", 0),
      Solve(),
      Type(u"\u0087(9)", 2).OnPrevious({UndoSolve()}),
      Solve(),
      FrameText(u"Tap the end of first textbox to edit the expression.", RowArea(0, 36, 6))
          .AdvanceWhen(RowFocused(0))
          .OnNext({FocusRow(0)})
          .OnPrevious({UndoSolve()}),
      Type(u"3+6*2-4", 0)
          .Showing(u"Add [yellow]-4[/] to the expression.")
          .OnPrevious({SetRow(0, u"3+6*2"), FocusLastRow()}),
      Solve(u"3+6*2"),
      Finished().OnPrevious({SetRow(1, u"15"), FocusRow(0)}),
  }};
  return script;
}

// New clears every cell, so going back from the end rebuilds the state. It retypes and solves row
// 0, then retypes and solves row 2, focuses row 2 and reopens the File menu. SetStep(10) then
// lands on the "Tap New" step, the eleventh entry when counting from 0. Going back from the typed
// row after Insert Cell reopens Edit and deletes the inserted line.
const Script& CalculatorIntermediate() {
  static const Script script{0, 100, {
      FrameText(u"This tutorial will build on the concepts from [yellow]Calculator I[/]."),
      Type(u"log(-34)", 0),
      Solve(),
      FrameText(u"The [yellow]\u00DD[/] letter is used to represent an imaginary number.\n\n"
                u"[green]Tap the input textbox in the first cell.[/]",
                RowArea(0))
          .AdvanceWhen(RowFocused(0))
          .OnNext({FocusRow(0)})
          .OnPrevious({UndoSolve()}),
      FrameText(u"Tap [yellow]Edit[/] on the [yellow]Main Menu.[/]", BarItem(Area::kMenuEdit))
          .AdvanceWhen(MenuOpen(kEdit))
          .OnNext({OpenMenu(kEdit)})
          .OnPrevious({FocusRow(2)}),
      FrameText(u"[yellow]Insert Cell[/] and [yellow]Delete Cell[/] allows you to add and remove cells throughout "
                u"the calculator.\n\n[green]Tap Insert Cell in the Edit Menu[/].",
                MenuRow(kEdit, 6))
          .AdvanceWhen(MenuClosed(kEdit))
          .OnNext({InsertLine(), CloseMenus()})
          .OnPrevious({CloseMenus()}),
      Type(u"\u00DC^(4)", 0).OnPrevious({OpenMenu(kEdit), DeleteLine()}),
      Solve(),
      FrameText(u"The \u00DC letter is used to represent the transcendental number 2.718281828459.\n\n"
                u"[green]Tap the next button.[/]")
          .OnPrevious({SetRow(1, u""), FocusRow(0)}),
      FrameText(u"Tap [yellow]File[/] from the [yellow]Main Menu[/].", BarItem(Area::kMenuFile))
          .AdvanceWhen(MenuOpen(kFile))
          .OnNext({OpenMenu(kFile)}),
      FrameText(u"Tap [yellow]New[/] in the [yellow]File Menu[/].\n\nThis will clear all the cells in the calculator.",
                MenuRow(kFile, 0))
          .AdvanceWhen(MenuClosed(kFile))
          .OnNext({ClearAll(), CloseMenus()})
          .OnPrevious({CloseMenus()}),
      Finished().OnPrevious({SetRow(0, u"\u00DC^(4)"), SolveRow(), SetRow(2, u"log(-34)"), SolveRow(), FocusRow(2),
                             OpenMenu(kFile), SetStep(10)}),
  }};
  return script;
}

// The Vars steps' next presses write the finished row 4 text directly, as a tap on the pop-up row
// would. Their previous presses put back the shorter text and reopen or close the pop-up to match.
// The keyboard steps switch between the keyboard and the pad the same way in both directions.
const Script& CalculatorVariables() {
  static const Script script{0, 104, {
      StepText(u"This tutorial will teach you how to create and use number variables. Number variables are letters "
               u"or words that can be used to store numbers."),
      FrameText(u"Click the [yellow]Keyboard[/] button.", BarItem(Area::kMenuKeyboard))
          .AdvanceWhen(KeyboardShown())
          .OnNext({ShowKeyboard()}),
      Type(u"distance=32", 0).WithKeyboard().OnPrevious({ShowPad()}),
      Solve(),
      Type(u"time=4", 2).WithKeyboard().OnPrevious({UndoSolve()}),
      Solve(),
      Type(u"velocity=", 4).WithKeyboard().OnPrevious({UndoSolve()}),
      FrameText(u"Click the [yellow]Keyboard[/] button to return to the [yellow]Calculator Pad[/].",
                BarItem(Area::kMenuKeyboard))
          .AdvanceWhen(KeyboardHidden())
          .OnNext({ShowPad()})
          .OnPrevious({ClearFocused()}),
      FrameText(u"Click the [yellow]Vars[/] button.", KeyArea(PadKey::kVars))
          .AdvanceWhen(PopupOpen())
          .OnNext({OpenPadPopup(PadKey::kVars)})
          .OnPrevious({ShowKeyboard()}),
      FrameText(u"Click the variable named [yellow]distance[/].", PopupRow(0))
          .AdvanceWhen(PopupClosed())
          .OnNext({ClosePopup(), SetRow(4, u"velocity=distance")})
          .OnPrevious({ClosePopup()}),
      Type(u"velocity=distance/", 4)
          .Showing(u"Click the [yellow]/[/] button.")
          .OnPrevious({SetRow(4, u"velocity="), OpenPadPopup(PadKey::kVars)}),
      FrameText(u"Click the [yellow]Vars[/] button.", KeyArea(PadKey::kVars))
          .AdvanceWhen(PopupOpen())
          .OnNext({OpenPadPopup(PadKey::kVars)})
          .OnPrevious({SetRow(4, u"velocity=distance")}),
      FrameText(u"Click the variable named [yellow]time[/].", PopupRow(1))
          .AdvanceWhen(PopupClosed())
          .OnNext({ClosePopup(), SetRow(4, u"velocity=distance/time")})
          .OnPrevious({ClosePopup(), SetRow(4, u"velocity=distance/")}),
      // Going back reopens the pop-up on the row as it was before "time".
      Solve(u"velocity=distance/").OnPrevious({OpenPadPopup(PadKey::kVars)}),
      Finished().OnPrevious({UndoSolve()}),
  }};
  return script;
}

const Script& CalculatorLists() {
  // Every step from the List button on is placed by this one shared top value, so they all sit at
  // the same height.
  constexpr int32_t kPadStepsTop = 130;
  static const Script script{0, 104, {
      StepText(u"This tutorial will teach you how to use lists."),
      Type(u"{3+9,\u0087(2),6*7}", 0),
      Solve(),
      StepText(u"A list can also be assigned to a variable.").OnPrevious({UndoSolve()}),
      Type(u"x={16,9,4}", 2),
      Solve(),
      Type(u"sin(x)", 4).OnPrevious({UndoSolve()}),
      Solve(),
      StepText(u"This takes the sin of each element in the list.").OnPrevious({UndoSolve()}),
      FrameText(u"List functions and the names of variables can be accessed from the [yellow]List[/] button.\n\n"
                u"[green]Tap the List button.[/]",
                KeyArea(PadKey::kList))
          .AdvanceWhen(PopupOpen())
          .OnNext({OpenPadPopup(PadKey::kList)})
          .AtTop(kPadStepsTop),
      FrameText(u"Tap sum to find the sum of all the elements in the list.", PopupRow(1))
          .AdvanceWhen(PopupClosed())
          .OnNext({ClosePopup(), TypeIntoFocused(u"sum(")})
          .OnPrevious({ClosePopup()})
          .AtTop(kPadStepsTop),
      Type(u"sum(x)", 6).OnPrevious({OpenPadPopup(PadKey::kList), SetRow(6, u"")}).AtTop(kPadStepsTop),
      // Going back leaves what the pop-up typed, as before the typing step.
      Solve(u"sum(").AtTop(kPadStepsTop),
      Finished().OnPrevious({UndoSolve()}).AtTop(kPadStepsTop),
  }};
  return script;
}

// The determinant steps follow the list pattern: the pop-up's next press types "det(" into row 4.
// Going back from the typed row empties row 4 and reopens the Matrix pop-up.
const Script& CalculatorMatrices() {
  static const Script script{0, 120, {
      StepText(u"This tutorial will teach you how to use matrices."),
      Type(u"{{12,\u0087(9)},{1.2,45}}", 0),
      Solve(),
      StepText(u"Matrices can also be assigned to a variable.").OnPrevious({UndoSolve()}),
      Type(u"x={{12.1,22},{1.2,45}}", 2),
      Solve(),
      FrameText(u"Tap the matrix button to access the matrix functions.", KeyArea(PadKey::kMatrix))
          .AdvanceWhen(PopupOpen())
          .OnNext({OpenPadPopup(PadKey::kMatrix)})
          .OnPrevious({UndoSolve()}),
      FrameText(u"Tap det to take the determinant of a matrix.", PopupRow(0))
          .AdvanceWhen(PopupClosed())
          .OnNext({ClosePopup(), TypeIntoFocused(u"det(")})
          .OnPrevious({ClosePopup()}),
      Type(u"det(x)", 4).OnPrevious({OpenPadPopup(PadKey::kMatrix), SetRow(4, u"")}),
      Solve(u"det("),
      Finished().OnPrevious({UndoSolve()}),
  }};
  return script;
}

// Numbers 1 to 5 are the calculator's own tables. Any other number is passed to FindRpnTutorial,
// and its answer is returned as it is.
const Script* FindCalculatorTutorial(int32_t number) {
  switch (number) {
    case 1:
      return &CalculatorBasics();
    case 2:
      return &CalculatorIntermediate();
    case 3:
      return &CalculatorVariables();
    case 4:
      return &CalculatorLists();
    case 5:
      return &CalculatorMatrices();
    default:
      return FindRpnTutorial(number);
  }
}

}  // namespace tutorial

// The host lives on the stack for this one call, and the context points at it. Each call therefore
// builds a fresh host around the calculator and bar, and runs one step of the table. A number
// without a table does nothing.
void RunCalculatorTutorialStep(CalculatorScreen& calculator, int32_t number, ProgramBar* programBar) {
  const tutorial::Script* script = tutorial::FindCalculatorTutorial(number);
  if (script == nullptr) return;
  CalculatorTutorialHost host(calculator, programBar);
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  tutorial::RunTutorialStep(*script, context);
}

}  // namespace qm

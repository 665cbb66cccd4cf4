// The stack tutorials' tables: "RPN I: Basics", "RPN II: Lists" and
// "RPN III: Matrices" (the calculator's tutorials 6 to 8).
//
// RPN I sends the user to the settings screen (its steps 2 and 3 run
// there) and back; both ways go through the program bar's switch, so each
// screen is entered and the calculator takes the mode the user chose.

#include "tools/calculator/RpnTutorials.h"

#include "tools/calculator/CalculatorTutorialSteps.h"
#include "tools/calculator/RpnTutorialSteps.h"
#include "ui/bars/ProgramBar.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/UiSettings.h"

namespace qm::tutorial {

namespace {

constexpr int32_t kFirstRpnTutorial = 6;
// Where RPN I continues on the calculator, in each mode.
constexpr int32_t kFirstStackStep = 4;
// Step 1 asks for the settings icon; a calculator not in mode 1 is sent back there.
constexpr int32_t kSettingsIconStep = 1;

// The input area of step 1: the settings program's cell in the program bar's tool bar, or an empty
// rect without a program bar.
Rect SettingsIcon(TutorialContext& context) {
  ProgramBar* programBar = ProgramBarOf(context);
  if (programBar == nullptr) return Rect{};
  return programBar->toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGeneralSettings));
}

void SwitchToSettings(TutorialContext& context) {
  if (ProgramBar* programBar = ProgramBarOf(context)) programBar->SwitchToProgram(kProgramGeneralSettings);
}

// Steps 2 and 3 belong to the settings screen. A calculator that shows
// them goes on where its entry would have put it, unless the switch to the
// settings screen is under way (its entry sets the step).
void LeaveSettingsSteps(const Step&, TutorialContext& context) {
  const ProgramBar* programBar = ProgramBarOf(context);
  // Any other selected program means the settings screen holds these steps, so the step is left
  // for that screen to set.
  if (programBar != nullptr && programBar->GetSelectedProgram() != kProgramCalculator) return;
  // Mode 1 resumes at step 4, typing 31.5; any other mode repeats the request for the settings
  // icon.
  context.frame.SetCurrentStep(gCalculatorMode == 1 ? kFirstStackStep : kSettingsIconStep);
}

// A text-less step run by LeaveSettingsSteps; RpnBasics places it twice, as steps 2 and 3.
Step OnSettingsScreen() { return StepText({}).RunBy(&LeaveSettingsSteps); }

const Script& RpnBasics() {
  // Row 0 is typed and pushed, and row 1 becomes the entry line. Each OnPrevious puts back the
  // rows its earlier step expects: going back from typing 200 drops the pushed level and writes
  // 31.5 into row 0 again. Next on + writes the sum 231.5 and empties the entry, and going back
  // from Finished restores both operands with the entry focused.
  static const Script script{
      0, 50,
      {
          StepText(u"This tutorial will teach you the basics of RPN."),
          FrameText(u"Tap the [yellow]General Settings Icon[/].", CustomArea(&SettingsIcon))
              .OnNext({CustomAction(&SwitchToSettings)}),
          OnSettingsScreen(),
          OnSettingsScreen(),
          Type(u"31.5", 0).OnPrevious({CustomAction(&SwitchToSettings)}),
          RpnEnter(2),
          Type(u"200", 1).OnPrevious({StackDrop(), SetRow(0, u"31.5")}),
          KeyHintStep(u"200+", 1, RowEmpty(1))
              .Showing(u"Tap [yellow]+[/].  This will add both of the numbers together.")
              .OnNext({SetRow(0, u"231.5"), SetRow(1, u"")}),
          Finished().OnPrevious({SetRow(0, u"31.5"), SetRow(1, u"200"), FocusRow(1)}),
      }};
  return script;
}

const Script& RpnLists() {
  // The list is built level by level. { is pushed alone, then each number is typed in the entry
  // and pushed, so the count reaches 3, 4 and 5; } folds them into one level, leaving 2 rows. The
  // root step advances once row 0's second character stops being 9, as when "{9,16,25}" turns into
  // "{3,4,5}". Going back from it drops the list and replays the pad presses and Enters that build
  // it again.
  static const Script script{
      0, 90,
      {
          StepText(u"This tutorial will teach you how to use lists."),
          KeyHintStep(u"{", 0, RowCountIs(2))
              .Showing(u"Tap [yellow]{[/] to start a list.")
              .OnNext({SetRow(0, u"{"), StackEnter()}),
          Type(u"9", 1).OnPrevious({StackDrop()}),
          RpnEnter(3),
          Type(u"16", 2).OnPrevious({StackDropToEntry()}),
          RpnEnter(4),
          Type(u"25", 3).OnPrevious({StackDropToEntry()}),
          RpnEnter(5),
          KeyHintStep(u"}", 4, RowCountIs(2))
              .Showing(u"Tap [yellow]}[/] to complete the list.")
              .OnNext({ClearFocused(), StackCloseList()})
              .OnPrevious({StackDropToEntry()}),
          FrameText(u"Tap [yellow]\x87[/] to take the square root of each number in the list.", KeyArea(PadKey::kRoot))
              .AdvanceWhen(SecondCharacterIsNot(0, u"9"))
              .OnNext({SetRow(0, u"{3,4,5}")})
              .OnPrevious({StackDrop(), PressPadKey(u"{"), PressPadKey(u"9"), StackEnter(), PressPadKey(u"16"),
                           StackEnter(), PressPadKey(u"25"), StackEnter()}),
          Finished().OnPrevious({SetRow(0, u"{9,16,25}"), FocusLastRow()}),
      }};
  return script;
}

const Script& RpnMatrices() {
  // Row counts here: {{ leaves two "{" levels and the entry (3 rows); 12 and -3.2 are pushed (5);
  // },{ leaves level "{12,-3.2}" under a new "{" (4); 41 and 9.8 make 6; }} folds everything into
  // row 0 (2). Going back past a fold drops the levels and replays the pad presses and Enters that
  // rebuild them, and going back over the sign change writes 3.2 unsigned into row 3 again.
  static const Script script{
      0, 90,
      {
          StepText(u"This tutorial will teach you how to use matrices."),
          KeyHintStep(u"{{", 0, RowCountIs(3)).OnNext({PressPadKey(u"{{")}),
          Type(u"12", 2).OnPrevious({StackDrop(), StackDrop()}),
          RpnEnter(4),
          Type(u"3.2", 3).OnPrevious({StackDropToEntry()}),
          FrameText(u"Tap [yellow]+/-[/] to make the number negative.", KeyArea(PadKey::kPlusMinus))
              .AdvanceWhen(RowReads(3, u"-3.2"))
              .OnNext({SetRow(3, u"-3.2")})
              .OnPrevious({SetRow(3, u"")}),
          RpnEnter(5).OnPrevious({SetRow(3, u"3.2")}),
          // The hint reads the entry line, row 4 here.
          KeyHintStep(u"},{", 4, RowCountIs(4))
              .Showing(u"Tap [yellow]},{[/] to end the first row and to start another row.")
              .OnNext({SetRow(1, u"{12,-3.2}"), SetRow(2, u"{"), StackDrop()})
              .OnPrevious({StackDropToEntry()}),
          Type(u"41", 3).OnPrevious({StackDrop(), StackDrop(), PressPadKey(u"{"), PressPadKey(u"12"), StackEnter(),
                                     PressPadKey(u"-3.2"), StackEnter()}),
          RpnEnter(5),
          Type(u"9.8", 4).OnPrevious({StackDropToEntry()}),
          RpnEnter(6),
          KeyHintStep(u"}}", 5, RowCountIs(2))
              .Showing(u"Tap [yellow]}}[/] to end the second row and to complete the matrix.  This will create a "
                       u"2x2 matrix in the stack.")
              .OnNext({PressPadKey(u"}}"), SetRow(0, u"{{12,-3.2},{41,9.8}}")})
              .OnPrevious({StackDropToEntry()}),
          FrameText(u"Tap the matrix button to access the matrix functions.", KeyArea(PadKey::kMatrix))
              .AdvanceWhen(PopupOpen())
              .OnNext({OpenPadPopup(PadKey::kMatrix)})
              .OnPrevious({StackDrop(), SetRow(0, u""), PressPadKey(u"{{"), PressPadKey(u"12"), StackEnter(),
                           PressPadKey(u"-3.2"), StackEnter(), PressPadKey(u"},{"), PressPadKey(u"41"), StackEnter(),
                           PressPadKey(u"9.8"), StackEnter()}),
          FrameText(u"Tap det to take the determinant of a matrix.", PopupRow(0))
              .AdvanceWhen(PopupClosed())
              .OnNext({PressPadKey(u"det"), ClosePopup()})
              .OnPrevious({ClosePopup()}),
          Finished().OnPrevious({SetRow(0, u"{{12,-3.2},{41,9.8}}"), OpenPadPopup(PadKey::kMatrix)}),
      }};
  return script;
}

}  // namespace

// Numbers 6, 7 and 8 give Basics, Lists and Matrices, and any other number gives null. Each table
// is a function-local static, built on its first request and shared by later ones.
const Script* FindRpnTutorial(int32_t number) {
  switch (number - kFirstRpnTutorial) {
    case 0: return &RpnBasics();
    case 1: return &RpnLists();
    case 2: return &RpnMatrices();
    default: return nullptr;
  }
}

}  // namespace qm::tutorial

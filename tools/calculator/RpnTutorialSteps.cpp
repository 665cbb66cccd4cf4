// The stack tutorials' shared steps.

#include "tools/calculator/RpnTutorialSteps.h"

#include <string>

#include "tools/calculator/CalculatorScreen.h"
#include "tools/calculator/CalculatorTutorialSteps.h"
#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr char16_t kRpnEnterText[] = u"Tap [yellow]Enter[/] to enter the value into the stack.";

// Runs a KeyHintStep on each call. It focuses the step's row, asks the key pad to hint the next
// key of step.text and to set the one area that takes input, and shows that hint unless the step
// brings its own text. A previous press clears the row and runs the step's previous actions, and a
// next press runs its next actions. Only otherwise can the step's condition move it on; the row's
// text never does.
void RunKeyHintStep(const tutorial::Step& step, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  TextBox* box = tutorial::FocusRowAt(context, step.row);
  // Without the row (or the pad) only the arrows lead on.
  std::u16string hint;
  // Reset on every call, so no input area kept from an earlier step stays open when the pad is not
  // asked.
  gAllowedInputRect = Rect{};
  if (box != nullptr && gKeyPad != nullptr) gKeyPad->HintNextKey(hint, gAllowedInputRect, step.text);
  frame.SetText(step.shownText.empty() ? std::u16string_view(hint) : step.shownText);
  if (frame.TakePrevious()) {
    if (box != nullptr) box->Clear();
    tutorial::RunActions(step.onPrevious, context);
  } else if (frame.TakeNext()) {
    tutorial::RunActions(step.onNext, context);
  } else if (tutorial::ConditionHolds(step.advance, context)) {
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
  }
}

// Going back over an Enter: level 1's text is copied before RpnDrop removes it, then written into
// the last row, the entry line, with the caret at its end. With rows "{", "9" and an empty entry,
// "9" is kept, the drop runs, and the entry then reads "9", ready to be pushed again.
void DropLevelToEntry(TutorialContext& context) {
  CalculatorScreen* calculator = CalculatorOf(context);
  if (calculator == nullptr) return;
  TextBoxList& history = calculator->History();
  // With no level there is nothing to drop, and the entry stays as it is.
  if (history.rows.size() < 2) return;
  const std::u16string dropped = history.rows[history.rows.size() - 2].GetText();
  calculator->RpnDrop();
  tutorial::SetTextCaretAtEnd(history.rows.back(), dropped);
}

void RunRpnEnterStep(const tutorial::Step& step, TutorialContext& context) {
  tutorial::RunArrowActions(TutorialRpnEnterStep(context, step.row), step, context);
}

void PushEntry(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->RpnEnter();
}

void DropLevel(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->RpnDrop();
}

void CloseList(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->RpnCloseList();
}

void PressKey(const tutorial::Action& action, TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->OnPadKey(action.text);
}

}  // namespace

int32_t TutorialRpnEnterStep(TutorialContext& context, int32_t rows) {
  TutorialFrame& frame = context.frame;
  frame.SetText(kRpnEnterText);
  // Only the menu bar's action title, where Enter sits, takes input; without a menu bar no area
  // does.
  gAllowedInputRect = gMenuBar != nullptr ? gMenuBar->GetTitleRect(MenuBar::kHitAction) : Rect{};
  CalculatorScreen* calculator = CalculatorOf(context);
  if (frame.TakeNext()) {
    if (calculator != nullptr) calculator->RpnEnter();
    return kTypeSkipped;
  }
  if (frame.TakePrevious()) {
    FocusedClear();
    return kTypeWentBack;
  }
  // An exact match: the step keeps waiting while the row count is anything else, more rows
  // included.
  if (calculator != nullptr && static_cast<int32_t>(calculator->History().rows.size()) == rows)
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
  return kTypeWaiting;
}

namespace tutorial {

Step KeyHintStep(std::u16string_view expression, int32_t row, const Condition& done) {
  return MakeStep(StepKind::kType, expression, row).AdvanceWhen(done).RunBy(&RunKeyHintStep);
}

// The awaited row count travels in the step's row field; RunRpnEnterStep hands step.row on as
// rows.
Step RpnEnter(int32_t rows) { return MakeStep(StepKind::kFrameText, {}, rows).RunBy(&RunRpnEnterStep); }

Action StackEnter() { return CustomAction(&PushEntry); }
Action StackDrop() { return CustomAction(&DropLevel); }
Action StackCloseList() { return CustomAction(&CloseList); }
// The label rides in the action's text, which PressKey passes to OnPadKey.
Action PressPadKey(std::u16string_view label) { return Verb(&PressKey, 0, label); }
Action StackDropToEntry() { return CustomAction(&DropLevelToEntry); }

}  // namespace tutorial
}  // namespace qm

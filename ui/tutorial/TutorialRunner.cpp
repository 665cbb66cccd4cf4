// The interpreter: one frame of the current step of a tutorial table.

#include "ui/tutorial/TutorialRunner.h"

#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"

namespace qm::tutorial {

namespace {

// The box a typing step types into: the host's row, focused first (none
// when the host lacks that row), or the focused box for a step that names
// no row.
TextBox* TypingBox(const Step& step, TutorialContext& context) {
  if (step.typingBox != nullptr) return step.typingBox(context);
  if (step.row < 0) return GetFocusedTextBox();
  return FocusRowAt(context, step.row);
}

void RunTypeStep(const Step& step, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  TextBox* box = TypingBox(step, context);
  if (box == nullptr) {
    // Nothing to type into: the arrows still lead on and back.
    frame.SetText(step.shownText.empty() ? step.text : step.shownText);
    gAllowedInputRect = Rect{};
    if (frame.TakePrevious()) RunActions(step.onPrevious, context);
    else if (frame.TakeNext()) RunActions(step.onNext, context);
    return;
  }
  const TutorialTypeResult result = frame.TutorialTypeStep(step.text, *box, step.keyboard);
  if (!step.shownText.empty()) frame.SetText(step.shownText);
  RunArrowActions(result, step, context);
}

// Every other kind: the text and area, the arrows' actions, the check.
void RunShownStep(const Step& step, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  switch (step.kind) {
    case StepKind::kStepText:
      frame.SetStepText(step.text);
      break;
    case StepKind::kFinished:
      frame.ShowFinished();
      break;
    default:
      frame.SetText(step.text);
      gAllowedInputRect = ResolveArea(step.area, context);
      break;
  }
  RunArrowsAndCheck(step, context);
}

void RunCurrentStep(const Script& script, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  const int32_t count = static_cast<int32_t>(script.steps.size());
  int32_t current = frame.GetCurrentStep();
  if (current < 0 || current >= count) {
    // A step set from outside the table (a stray solve on the last step).
    current = current < 0 ? 0 : count - 1;
    frame.SetCurrentStep(current);
  }
  const Step& step = script.steps[static_cast<size_t>(current)];
  RunActions(step.everyFrame, context);
  const int32_t top = step.frameTopOf != nullptr ? step.frameTopOf(context)
                      : step.frameTop >= 0       ? step.frameTop
                                                 : script.frameTop;
  frame.SetPosition(script.frameX, top);
  if (step.routine != nullptr) {
    step.routine(step, context);
    return;
  }
  if (step.kind == StepKind::kType) {
    RunTypeStep(step, context);
    return;
  }
  RunShownStep(step, context);
}

}  // namespace

void RunArrowActions(int32_t result, const Step& step, TutorialContext& context) {
  if (result == kTypeWentBack) RunActions(step.onPrevious, context);
  if (result == kTypeSkipped) RunActions(step.onNext, context);
}

void RunArrowsAndCheck(const Step& step, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  if (frame.TakeNext()) {
    RunActions(step.onNext, context);
    return;
  }
  if (frame.TakePrevious()) {
    RunActions(step.onPrevious, context);
    return;
  }
  if (step.advance.check != Check::kNever && ConditionHolds(step.advance, context))
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
}

void RunTutorialStep(const Script& script, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  const int32_t count = static_cast<int32_t>(script.steps.size());
  if (count == 0) return;
  frame.SetStepCount(count);
  if (context.firstFrame) {
    context.firstFrame = false;
    RunActions(script.firstFrame, context);
  }
  RunActions(script.everyFrame, context);
  RunStepsOfThisFrame(frame, count, [&] { RunCurrentStep(script, context); });
}

}  // namespace qm::tutorial

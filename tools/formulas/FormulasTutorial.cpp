// "Using Formulas": three expressions typed into the quadratic formula's
// rows, with the action button moving from row to row between them.

#include "tools/formulas/FormulasTutorial.h"

#include "tools/formulas/FormulasScreen.h"
#include "ui/bars/MenuBar.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"

namespace qm {

std::u16string formulas::TypeStepText(std::u16string_view expression) {
  std::u16string text(u"Enter the expression [yellow]");
  text += expression;
  text += u"[/].";
  return text;
}

namespace {

using namespace formulas;

enum Step : int32_t {
  kIntroStep = 0,
  kTypeAStep = 1,
  kEnterAStep = 2,
  kTypeBStep = 3,
  kEnterBStep = 4,
  kTypeCStep = 5,
  kFinishedStep = 6,
};

// Types one expression into row; going back focuses the row before it.
void TypeStep(TutorialFrame& frame, TextBoxList& list, int32_t row) {
  const std::u16string_view expression = kTutorialInputs[row];
  // The key pad's hint writes the same text; without a pad it stays.
  frame.SetText(TypeStepText(expression));
  // The frame moves the step for each outcome itself.
  if (frame.TutorialTypeStep(expression, list.rows[static_cast<size_t>(row)], false) == kTypeWentBack && row > 0)
    list.Select(row - 1);
}

// Waits until row gives up the focus: the action button or a tap on another row.
void EnterStep(TutorialFrame& frame, TextBoxList& list, int32_t row) {
  frame.SetText(kEnterStepText);
  if (gMenuBar != nullptr) gAllowedInputRect = gMenuBar->GetTitleRect(MenuBar::kHitAction);
  const int32_t step = frame.GetCurrentStep();
  if (frame.TakeNext()) {
    list.Select(row + 1);
  } else if (frame.TakePrevious()) {
    FocusedClear();
  } else if (!list.rows[static_cast<size_t>(row)].HasFocus()) {
    frame.SetCurrentStep(step + 1);
  }
}

}  // namespace

// A step that is done at once (an arrow taken, a row typed or left) shows
// the next one in the same frame. The frame itself is drawn by the shell,
// after the step has seen the presses.
void FormulasScreen::RunTutorialStep() {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  frame.SetStepCount(kTutorialStepCount);
  frame.SetPosition(0, kTutorialFrameTop);
  RunStepsOfThisFrame(frame, kTutorialStepCount, [this] { RunCurrentTutorialStep(); });
}

void FormulasScreen::RunCurrentTutorialStep() {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  TextBoxList& list = lists_[kFormulaQuadratic];
  switch (frame.GetCurrentStep()) {
    case kIntroStep:
      frame.SetStepText(kIntroText);
      // A previous press here must not carry over into the next step.
      frame.TakePrevious();
      frame.TakeNext();
      break;
    case kTypeAStep:
      TypeStep(frame, list, 0);
      break;
    case kEnterAStep:
      EnterStep(frame, list, 0);
      break;
    case kTypeBStep:
      TypeStep(frame, list, 1);
      break;
    case kEnterBStep:
      EnterStep(frame, list, 1);
      break;
    case kTypeCStep:
      TypeStep(frame, list, 2);
      break;
    case kFinishedStep:
      frame.ShowFinished();
      if (frame.TakePrevious()) list.rows[2].Clear();
      break;
    default:
      break;
  }
}

}  // namespace qm

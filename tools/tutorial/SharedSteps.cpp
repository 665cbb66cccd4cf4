// The calculator's shared step routines: the solve step and taking a
// solve back.

#include "tools/calculator/CalculatorScreen.h"
#include "tools/tutorial/TutorialRunner.h"
#include "ui/bars/MenuBar.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm {

// Input is limited to the action title's rectangle, or an empty one without a menu bar. Next is
// checked before previous, so when next is taken the previous press is never read.
int32_t TutorialSolveStep(TutorialContext& context, std::u16string_view restore) {
  TutorialFrame& frame = context.frame;
  frame.SetText(u"Tap [yellow]Solve[/] to evaluate the expression.");
  gAllowedInputRect = gMenuBar != nullptr ? gMenuBar->GetTitleRect(MenuBar::kHitAction) : Rect{};
  if (frame.TakeNext()) {
    tutorial::RunAction(tutorial::SolveRow(), context);
    return kTypeSkipped;
  }
  if (frame.TakePrevious()) {
    if (TextBox* focused = GetFocusedTextBox()) tutorial::SetTextCaretAtEnd(*focused, restore);
    return kTypeWentBack;
  }
  return kTypeWaiting;
}

// The three-row minimum keeps at least one row after the erase. With five rows, rows 3 and 4 go
// and row 2 is focused; with three, only row 0 stays.
void TutorialUndoSolve(CalculatorScreen& calculator) {
  TextBoxList& history = calculator.History();
  if (history.rows.size() < 3) return;
  history.rows.erase(history.rows.end() - 2, history.rows.end());
  history.Select(static_cast<int32_t>(history.rows.size()) - 1);
}

}  // namespace qm

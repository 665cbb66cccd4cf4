// The calculator's tutorial host, its shared step routines (the solve step
// and taking a solve back) and its verbs.

#include "tools/calculator/CalculatorTutorialSteps.h"

#include "tools/calculator/CalculatorScreen.h"
#include "ui/bars/MenuBar.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm {

// Answers null for an index below zero or past the last row, so a table's row number can be
// checked before use.
TextBox* CalculatorTutorialHost::Row(int32_t row) {
  std::vector<TextBox>& rows = GetScreen().History().rows;
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(row)];
}

int32_t CalculatorTutorialHost::RowCount() { return static_cast<int32_t>(GetScreen().History().rows.size()); }

void CalculatorTutorialHost::FocusRow(int32_t row) { GetScreen().History().Select(row); }

CalculatorScreen* CalculatorOf(const TutorialContext& context) { return HostScreen<CalculatorScreen>(context); }

// The dynamic_cast yields null when the context's host is not a calculator host, so other screens
// get null rather than a bar.
ProgramBar* ProgramBarOf(const TutorialContext& context) {
  const auto* host = dynamic_cast<const CalculatorTutorialHost*>(context.host);
  return host != nullptr ? host->GetProgramBar() : nullptr;
}

// Next is checked before previous, so a frame that reports both counts as a skip. A next press
// solves through SolveRow and answers kTypeSkipped. A previous press writes restore into the
// focused box with the caret at its end and answers kTypeWentBack. Otherwise it answers
// kTypeWaiting.
int32_t TutorialSolveStep(TutorialContext& context, std::u16string_view restore) {
  TutorialFrame& frame = context.frame;
  frame.SetText(u"Tap [yellow]Solve[/] to evaluate the expression.");
  // Input is limited to the menu bar's action title; with no menu bar the rectangle is empty.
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

// The last two rows are erased and the row before them is selected. With five rows, rows 3 and 4
// go and row 2 gets the focus. Fewer than three rows are left as they are.
void TutorialUndoSolve(CalculatorScreen& calculator) {
  TextBoxList& history = calculator.History();
  if (history.rows.size() < 3) return;
  history.rows.erase(history.rows.end() - 2, history.rows.end());
  history.Select(static_cast<int32_t>(history.rows.size()) - 1);
}

namespace tutorial {

namespace {

// The step's own text is the restore string, so Solve(u"3+6*2") puts that expression back on a
// previous press.
void RunSolveStep(const Step& step, TutorialContext& context) {
  RunArrowActions(TutorialSolveStep(context, step.text), step, context);
}

// Does nothing when the tutorial is not running on a calculator.
void SolveForUser(TutorialContext& context) {
  CalculatorScreen* calculator = CalculatorOf(context);
  if (calculator == nullptr) return;
  // SolveInput moves the step on for the user's own tap; here the table
  // decides the step.
  const int32_t step = context.frame.GetCurrentStep();
  calculator->SolveInput();
  context.frame.SetCurrentStep(step);
}

void UndoLastSolve(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) TutorialUndoSolve(*calculator);
}

void InsertCell(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->InsertLine();
}

void DeleteCell(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->DeleteLine();
}

void ClearCells(TutorialContext& context) {
  if (CalculatorScreen* calculator = CalculatorOf(context)) calculator->ClearAll();
}

}  // namespace

// The restore string is kept as the step's text, where RunSolveStep reads it back.
Step Solve(std::u16string_view restore) { return MakeStep(StepKind::kFrameText, restore).RunBy(&RunSolveStep); }

// Each of these wraps one of the functions above, and every one of those returns early when the
// context has no calculator.
Action SolveRow() { return CustomAction(&SolveForUser); }
Action UndoSolve() { return CustomAction(&UndoLastSolve); }
Action InsertLine() { return CustomAction(&InsertCell); }
Action DeleteLine() { return CustomAction(&DeleteCell); }
Action ClearAll() { return CustomAction(&ClearCells); }

}  // namespace tutorial
}  // namespace qm

#pragma once
// What the calculator lends its tutorials (CalculatorTutorials.h,
// RpnTutorials.h): its history rows as the host's numbered rows, the
// program bar for the steps that switch programs, and the verbs and step
// routines of its own that the tables name beside the interpreter's.

#include <cstdint>
#include <string_view>

#include "ui/tutorial/TutorialHost.h"
#include "ui/tutorial/TutorialScript.h"

namespace qm {

class CalculatorScreen;
class ProgramBar;

// The history's rows are the host's rows; a row is focused by selecting it.
class CalculatorTutorialHost : public ScreenTutorialHost<CalculatorScreen> {
public:
  CalculatorTutorialHost(CalculatorScreen& calculator, ProgramBar* programBar)
      : ScreenTutorialHost(calculator), programBar_(programBar) {}
  TextBox* Row(int32_t row) override;
  int32_t RowCount() override;
  void FocusRow(int32_t row) override;
  ProgramBar* GetProgramBar() const { return programBar_; }

private:
  ProgramBar* programBar_;
};

// The calculator and its program bar from the context; null when the
// tutorial runs elsewhere (or the calculator's run was given no bar).
CalculatorScreen* CalculatorOf(const TutorialContext& context);
ProgramBar* ProgramBarOf(const TutorialContext& context);

// "Tap Solve": the action item; a next press solves for the user (and takes
// back the step SolveInput adds), a previous press puts restore back into
// the focused box.
// Answers what the arrows did (kTypeWaiting, kTypeWentBack or kTypeSkipped).
int32_t TutorialSolveStep(TutorialContext& context, std::u16string_view restore);
// Takes back the last solve: the last two history rows go and the new last
// row is focused. Nothing with fewer than three rows.
void TutorialUndoSolve(CalculatorScreen& calculator);

namespace tutorial {

// The solve step (TutorialSolveStep): text is what a previous press puts
// back.
Step Solve(std::u16string_view restore = {});

// The calculator's own actions; each does nothing on another screen.
// SolveInput with its own step increment taken back.
Action SolveRow();
Action UndoSolve();
Action InsertLine();
Action DeleteLine();
Action ClearAll();

}  // namespace tutorial
}  // namespace qm

// The calculator screen's stack mode: its members hand over to the stack.

#include "tools/calculator/CalculatorRpn.h"

#include "tools/calculator/CalculatorScreen.h"

namespace qm {

// Every override forwards to the screen, so the stack evaluates, stores "Ans" and assigns with the
// same evaluator and variable tables as Standard mode.
bool ScreenRpnCalculator::Evaluate(std::u16string_view text) { return screen_.Evaluate(text); }

void ScreenRpnCalculator::StoreAnswer(std::u16string& text) { screen_.StoreAnswer(text); }

// The code read here is whatever the screen's evaluator left after its most recent Evaluate.
int ScreenRpnCalculator::LastError() const { return screen_.GetEvaluator().error; }

RpnCalculator::AssignOutcome ScreenRpnCalculator::AssignVariable(const std::u16string& name,
                                                                 std::u16string_view expression,
                                                                 std::u16string& message) {
  return screen_.AssignVariable(name, expression, message);
}

// These screen members forward to rpn_, the stack built over the same history_ rows.
void CalculatorScreen::RpnEnter() { rpn_.RpnEnter(); }
void CalculatorScreen::OnPadKey(std::u16string_view label) { rpn_.OnPadKey(label); }
void CalculatorScreen::RelabelStack() { rpn_.RelabelStack(); }
void CalculatorScreen::RpnDrop() { rpn_.RpnDrop(); }
void CalculatorScreen::RpnCloseList() { rpn_.RpnCloseList(); }

// DeleteLine calls this after it has erased the selected row in RPN mode, so the stack can settle
// its state afterwards.
void CalculatorScreen::AfterRpnDeleteLine() { rpn_.AfterDeleteLine(); }

}  // namespace qm

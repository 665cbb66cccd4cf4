#pragma once
// The calculator screen lends its evaluator, answers and assignments to the
// stack through this adapter.

#include "tools/calculator/RpnStack.h"

namespace qm {

class CalculatorScreen;

class ScreenRpnCalculator : public RpnCalculator {
public:
  explicit ScreenRpnCalculator(CalculatorScreen& screen) : screen_(screen) {}
  bool Evaluate(std::u16string_view text) override;
  void StoreAnswer(std::u16string& text) override;
  int LastError() const override;
  AssignOutcome AssignVariable(const std::u16string& name, std::u16string_view expression,
                               std::u16string& message) override;

private:
  CalculatorScreen& screen_;
};

}  // namespace qm

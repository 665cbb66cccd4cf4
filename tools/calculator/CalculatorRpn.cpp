// The calculator screen's stack mode: its members hand over to the stack.

#include "tools/calculator/CalculatorRpn.h"

#include "tools/calculator/CalculatorScreen.h"

#include <array>

#include "ui/keypad/CalculatorKeyPad.h"

namespace qm {

bool ScreenRpnCalculator::Evaluate(std::u16string_view text) { return screen_.Evaluate(text); }

void ScreenRpnCalculator::StoreAnswer(std::u16string& text) { screen_.StoreAnswer(text); }

int ScreenRpnCalculator::LastError() const { return screen_.GetEvaluator().error; }

int32_t ScreenRpnCalculator::AssignVariable(const std::u16string& name, std::u16string_view expression,
                                            std::u16string& message) {
  return screen_.AssignVariable(name, expression, message);
}

namespace {

// x, y, "=", then the comma and the two parentheses, whose keys the stack
// uses for its own operations.
struct PadKeyLabels {
  std::array<int32_t, 6> keys;
};
constexpr PadKeyLabels kStandardPadKeys{{1, 8, 15, 37, 12, 13}};
constexpr PadKeyLabels kWidePadKeys{{1, 15, 29, 72, 19, 20}};
constexpr std::array<const char16_t*, 6> kStandardLabels{u"x", u"y", u"=", u",", u"(", u")"};
constexpr std::array<const char16_t*, 6> kRpnLabels{u"x", u"y", u"=", u"+/-", u"swap", u"last"};

}  // namespace

void CalculatorScreen::LabelPadKeys(bool rpn) {
  if (gKeyPad == nullptr) return;
  const bool wide = &gKeyPad->GetLayout() == &WideKeyPadLayout();
  const PadKeyLabels& keys = wide ? kWidePadKeys : kStandardPadKeys;
  const auto& labels = rpn ? kRpnLabels : kStandardLabels;
  for (size_t i = 0; i < keys.keys.size(); ++i) gKeyPad->SetKeyLabel(0, keys.keys[i], labels[i]);
  // The stack reads each key itself.
  gKeyPad->insertsText = !rpn;
}

void CalculatorScreen::RpnEnter() { rpn_.RpnEnter(); }
void CalculatorScreen::OnPadKey(std::u16string_view label) { rpn_.OnPadKey(label); }
void CalculatorScreen::RelabelStack() { rpn_.RelabelStack(); }
void CalculatorScreen::RpnDrop() { rpn_.RpnDrop(); }
void CalculatorScreen::RpnCloseList() { rpn_.RpnCloseList(); }

void CalculatorScreen::AfterRpnDeleteLine() { rpn_.AfterDeleteLine(); }

}  // namespace qm

#pragma once
// The calculator's stack mode. The stack lives in the history rows
// themselves: every row but the last is a level (level 1 just above the
// entry line), the last row is the entry line. Levels hold text; a level is
// evaluated only when an operation takes it, and results go back as the
// formatted answer text.
//
// The screen owns the history and the evaluator; it lends them through
// RpnCalculator, so the stack's rules do not depend on how the screen
// draws, stores answers or assigns variables.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/PromptBox.h"

namespace qm {

class TextBox;
class TextBoxList;

class RpnCalculator {
public:
  enum AssignOutcome : int32_t { kAssigned = 0, kConflict = 1, kFailed = 2 };
  // What both modes show for kFailed.
  static constexpr std::u16string_view kAssignFailedMessage = u"Error solving variable.";

  virtual ~RpnCalculator() = default;
  virtual bool Evaluate(std::u16string_view text) = 0;
  // Appends the last result's text to text and makes it "Ans".
  virtual void StoreAnswer(std::u16string& text) = 0;
  // The EvalError code of the last failed Evaluate.
  virtual int LastError() const = 0;
  // A conflict sets message.
  virtual AssignOutcome AssignVariable(const std::u16string& name, std::u16string_view expression,
                                       std::u16string& message) = 0;
};

class RpnStack {
public:
  RpnStack(TextBoxList& history, RpnCalculator& calculator);
  RpnStack(const RpnStack&) = delete;
  RpnStack& operator=(const RpnStack&) = delete;

  // The action button "Enter": pushes the entry line (an empty one
  // duplicates level 1), or first brings the focus back from a tapped level.
  void RpnEnter();
  // One key-pad label or pop-up pick; see RpnKeys.cpp for what each does.
  void OnPadKey(std::u16string_view label);
  void RelabelStack();
  void RpnDrop();
  void RpnCloseList();
  // Pushes a non-empty edit text; true when at least k rows then stand,
  // else the focused row is cleared.
  bool RpnRequireRows(int32_t k);
  void RpnApplyToLevel(std::u16string_view text);
  void RpnApplyBinary(char16_t op);
  void ShowRpnError();
  // After a row was deleted: the entry row takes the focus and, as it may
  // have been a level, loses its label.
  void AfterDeleteLine();

  // Operand texts of the last two-operand operation or function, deepest
  // level first, for "last".
  std::vector<std::u16string> lastOperands;
  // The history row count as the operation in progress sees it.
  int32_t operandRowCount = 0;
  PromptBox errorPrompt;

private:
  friend struct RpnKeyActions;

  int32_t RowCount() const;
  int32_t EntryIndex() const { return RowCount() - 1; }
  TextBox& Entry();
  // Level n (1 = just above the entry line), counted from operandRowCount.
  TextBox& Level(int32_t n);
  // The history row with the focus, or -1.
  int32_t FocusedRow() const;
  const std::u16string& EditText() const;
  void ClearFocused();
  void SelectEntry();
  void SelectAndClearEntry();
  // The entry line takes text and is pushed; a tapped level keeps its text.
  void PushText(std::u16string_view text);
  void SetAnswer(TextBox& row);
  // Removes the rows first .. last (indices).
  void RemoveLevelRows(int32_t first, int32_t last);
  void ShowMessage(const std::u16string& message);

  void ToggleSign();
  void ApplyFunction(std::u16string_view name, int32_t argCount);
  void Assign();
  void Swap();
  void PushLastOperands();

  TextBoxList& history_;
  RpnCalculator& calculator_;
};

}  // namespace qm

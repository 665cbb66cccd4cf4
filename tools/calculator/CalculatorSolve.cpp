// Solving a history row: evaluation, "Ans", assignments and the hand-offs.

#include "tools/calculator/CalculatorScreen.h"

#include "math/complex/ErrorMessages.h"
#include "math/format/FormatValue.h"
#include "math/format/VariableName.h"
#include "tools/calculator/CalculatorHandOffs.h"
#include "tools/calculator/FocusedRow.h"
#include "tools/cas/CasHandOff.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

// Every stored result goes under this name, replacing the previous one whatever its kind.
constexpr char16_t kAnswerName[] = u"Ans";

// Word used in conflict messages; any kind other than matrix or list reads as "number".
const char16_t* KindWord(int valueKind) {
  switch (valueKind) {
    case ValueKindMatrix:
      return u"matrix";
    case ValueKindList:
      return u"list";
    default:
      return u"number";
  }
}

// Replaces the caption, then moves the caret to the start and updates it so the shown text begins
// at its first character.
void SetRowText(TextBox& row, const std::u16string& text) {
  row.caption = text;
  row.SetCaret(0);
  row.UpdateCaret();
}

}  // namespace

bool CalculatorScreen::Evaluate(std::u16string_view text) {
  // The data editor publishes the saved list sets and matrices when it is
  // made; until then their names are unknown, so it is made before the
  // first evaluation looks a name up.
  EnsureDataEditor();
  return evaluator_.Parse(text) && evaluator_.Run();
}

// The old "Ans" is removed first so that its kind can change, for example from a number to a list;
// the formatted value is appended to text and the same value is stored. Without a complex table,
// text is left as it is.
void CalculatorScreen::StoreAnswer(std::u16string& text) {
  if (gComplexVariables == nullptr) return;
  gComplexVariables->Remove(kAnswerName);
  switch (evaluator_.resultKind) {
    case ValueKindMatrix:
      AppendMatrix(text, evaluator_.resultMatrix);
      gComplexVariables->SetMatrix(kAnswerName, evaluator_.resultMatrix);
      break;
    case ValueKindList:
      AppendList(text, evaluator_.resultList);
      gComplexVariables->SetList(kAnswerName, evaluator_.resultList);
      break;
    default:
      AppendComplex(text, evaluator_.result);
      gComplexVariables->SetNumber(kAnswerName, evaluator_.result);
      break;
  }
}

CalculatorScreen::AssignResult CalculatorScreen::AssignVariable(const std::u16string& name,
                                                                std::u16string_view expression,
                                                                std::u16string& message) {
  if (!Evaluate(expression) || gComplexVariables == nullptr) return kFailed;
  const int value = evaluator_.resultKind;
  int found = -1;
  // A negative return from Find means the name is unknown, which is marked as -1 whatever found
  // held.
  if (gComplexVariables->Find(name, found) < 0) found = -1;

  const auto conflict = [&](int existingKind) {
    message = name + u" is a " + KindWord(existingKind) + u" and cannot be converted into a " + KindWord(value) + u".";
    return kConflict;
  };
  // Turns the existing variable kind into a value kind for the conflict message; any other kind
  // maps to -1.
  const int existingKind = found == VariableKindNumber        ? ValueKindNumber
                           : found == VariableKindEditorList  ? ValueKindList
                           : found == VariableKindEditorMatrix ? ValueKindMatrix
                                                               : -1;

  // A matrix result makes a new editor matrix under an unused name, conflicts with a number or an
  // editor list, and otherwise replaces the matrix values in the editor.
  if (value == ValueKindMatrix) {
    if (found == -1) return CreateEditorMatrix(name, evaluator_.resultMatrix) ? kAssigned : kFailed;
    if (found == VariableKindNumber || found == VariableKindEditorList) return conflict(existingKind);
    return ReplaceEditorMatrix(name, evaluator_.resultMatrix) ? kAssigned : kFailed;
  }
  if (value == ValueKindList) {
    if (found == -1) return CreateEditorListSet(name, evaluator_.resultList) ? kAssigned : kFailed;
    if (found == VariableKindNumber || found == VariableKindEditorMatrix) return conflict(existingKind);
    return ReplaceEditorList(name, evaluator_.resultList) ? kAssigned : kFailed;
  }
  // A number conflicts with an editor list or matrix: "L1=3" with L1 a list set gives "L1 is a
  // list and cannot be converted into a number."
  if (found == VariableKindEditorList || found == VariableKindEditorMatrix) return conflict(existingKind);
  // A list or matrix of the calculator's own (only "Ans" can be one) must
  // go before a number can take its name.
  if (found != -1 && found != VariableKindNumber) gComplexVariables->Remove(name);
  gComplexVariables->SetNumber(name, evaluator_.result);
  // The grapher reads the real table; a complex value must not leave an
  // old real one behind.
  if (evaluator_.result.IsReal())
    realVariables_.SetNumber(name, evaluator_.result.re);
  else
    realVariables_.Remove(name);
  return kAssigned;
}

void CalculatorScreen::SolveInput() {
  // In a restricted tutorial each solve moves the tutorial on one step, before the row itself is
  // solved.
  if (gInputRestricted && gTutorialFrame != nullptr && tutorialNumber_ > 0)
    gTutorialFrame->SetCurrentStep(gTutorialFrame->GetCurrentStep() + 1);
  if (enteredMode_ == 1) {
    RpnEnter();
    return;
  }

  const int32_t focused = FocusedRow(history_);
  if (focused < 0) return;
  const int32_t last = static_cast<int32_t>(history_.rows.size()) - 1;
  // An empty last row is ignored; otherwise two rows are appended, so with rows 0 to 2 the result
  // goes to row 3 and row 4 becomes the new input row, selected before solving.
  if (focused == last) {
    if (history_.rows[static_cast<size_t>(last)].GetText().empty()) return;
    AppendTextBoxes(history_.rows, 2);
    history_.Select(last + 2);
    SolveStandardRow(last, last + 1);
    return;
  }
  // Result rows are read-only and cannot be solved; an earlier input row is solved again into the
  // result row below it, and the focus moves on to the next input row.
  if (history_.rows[static_cast<size_t>(focused)].readOnly) return;
  history_.Select(focused + 2);
  SolveStandardRow(focused, focused + 1);
}

void CalculatorScreen::SolveStandardRow(int32_t inputRow, int32_t resultRow) {
  TextBox& result = history_.rows[static_cast<size_t>(resultRow)];
  result.readOnly = true;
  result.textColor = gResultColor;
  const std::u16string input = history_.rows[static_cast<size_t>(inputRow)].GetText();

  // The first '=' splits the input, so "a=b=1" names "a" and evaluates "b=1".
  const size_t equals = input.find(u'=');
  if (equals != std::u16string::npos) {
    SolveAssignment(input, equals, resultRow);
    return;
  }
  std::u16string text;
  if (Evaluate(input)) {
    StoreAnswer(text);
  } else if (evaluator_.error == EvalErrorUnknownVariable) {
    HandToCas(input, history_, resultRow, CasBand{display_, workArea_.bottom});
    return;
  } else {
    GetErrorMessage(text, evaluator_.error);
  }
  SetRowText(result, text);
}

void CalculatorScreen::SolveAssignment(const std::u16string& input, size_t equals, int32_t resultRow) {
  // A definition such as f(x)=x^2 is the algebra program's work.
  if (input.find(u'(') < equals) {
    HandToCas(input, history_, resultRow, CasBand{display_, workArea_.bottom});
    return;
  }
  TextBox& result = history_.rows[static_cast<size_t>(resultRow)];
  const std::u16string name = input.substr(0, equals);
  std::u16string message;
  // An input beginning with '=' gives an empty name, and its result row keeps its old text.
  if (!ValidateVariableName(name, message)) {
    if (!name.empty()) SetRowText(result, message);
    return;
  }
  std::u16string text;
  switch (AssignVariable(name, std::u16string_view(input).substr(equals + 1), message)) {
    // For "a=2+3" the row shows "a=" followed by the value, and that value also becomes "Ans".
    case kAssigned:
      text = name + u"=";
      StoreAnswer(text);
      break;
    case kConflict:
      text = message;
      break;
    // kFailed covers a failed evaluation, a missing complex table and a refused editor call; all
    // three show the stack's shared failure message.
    default:
      text = RpnCalculator::kAssignFailedMessage;
      break;
  }
  SetRowText(result, text);
}

}  // namespace qm

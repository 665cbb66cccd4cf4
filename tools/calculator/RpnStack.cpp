// The stack operations on the history rows.

#include "tools/calculator/RpnStack.h"

#include <string>
#include <utility>

#include "math/complex/ErrorMessages.h"
#include "math/format/VariableName.h"
#include "tools/calculator/FocusedRow.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

constexpr int32_t kPromptTop = 80;

// Writes the caption directly and puts the caret after the new text.
void SetRowText(TextBox& row, std::u16string_view text) {
  row.caption = text;
  row.MoveCaretToEnd();
}

}  // namespace

// The error prompt only offers OK and is placed at the left edge, at kPromptTop.
RpnStack::RpnStack(TextBoxList& history, RpnCalculator& calculator) : history_(history), calculator_(calculator) {
  errorPrompt.mode = PromptBox::kOk;
  errorPrompt.x = 0;
  errorPrompt.y = kPromptTop;
}

int32_t RpnStack::RowCount() const { return static_cast<int32_t>(history_.rows.size()); }

// The last row is always the entry line; callers must make sure the history is not empty.
TextBox& RpnStack::Entry() { return history_.rows.back(); }

// Levels count up from operandRowCount. With four rows and a count of 4, Level(1) is row 2,
// Level(2) is row 1 and Level(0) is the entry.
TextBox& RpnStack::Level(int32_t n) { return history_.rows[static_cast<size_t>(operandRowCount - 1 - n)]; }

int32_t RpnStack::FocusedRow() const { return qm::FocusedRow(history_); }

// The static empty string gives a valid reference when no history row has the focus.
const std::u16string& RpnStack::EditText() const {
  static const std::u16string kNone;
  const int32_t focused = FocusedRow();
  return focused < 0 ? kNone : history_.rows[static_cast<size_t>(focused)].GetText();
}

void RpnStack::ClearFocused() {
  const int32_t focused = FocusedRow();
  if (focused >= 0) history_.rows[static_cast<size_t>(focused)].Clear();
}

void RpnStack::SelectEntry() { history_.Select(EntryIndex()); }

void RpnStack::SelectAndClearEntry() {
  SelectEntry();
  Entry().Clear();
}

// Every row except the entry gets the label "n: " in the result colour. With four rows the labels
// are "3: ", "2: " and "1: ". The entry's label is not touched.
void RpnStack::RelabelStack() {
  const int32_t count = RowCount();
  for (int32_t r = 0; r < count - 1; ++r) {
    TextBox& row = history_.rows[static_cast<size_t>(r)];
    const std::string number = std::to_string(count - 1 - r);
    row.label.assign(number.begin(), number.end());
    row.label += u": ";
    row.labelColor = gResultColor;
  }
}

// When another row has the focus, the first press only moves to the entry. An empty entry repeats
// level 1 instead, and does nothing when there is no level. The copy is inserted at the entry's
// index, so the old entry slides down, stays last and is then cleared.
void RpnStack::RpnEnter() {
  if (history_.rows.empty()) return;
  if (FocusedRow() != EntryIndex()) {
    SelectEntry();
    return;
  }
  std::u16string text = Entry().GetText();
  if (text.empty()) {
    if (RowCount() < 2) return;
    text = history_.rows[static_cast<size_t>(EntryIndex() - 1)].GetText();
  }
  const int32_t entry = EntryIndex();
  InsertTextBoxes(history_.rows, static_cast<size_t>(entry), 1);
  SetRowText(history_.rows[static_cast<size_t>(entry)], text);
  RelabelStack();
  SelectAndClearEntry();
}

// The text goes into the entry and is entered at once, so it becomes level 1 and the entry is left
// empty.
void RpnStack::PushText(std::u16string_view text) {
  SelectEntry();
  SetRowText(Entry(), text);
  RpnEnter();
}

// k counts the entry row too, so a binary operator asks for 3. Pending text is entered first, and
// the count grows only if a row was actually added. A refusal clears the focused box.
bool RpnStack::RpnRequireRows(int32_t k) {
  if (!EditText().empty()) {
    const int32_t before = RowCount();
    RpnEnter();
    if (RowCount() > before) ++operandRowCount;
  }
  if (operandRowCount >= k) return true;
  ClearFocused();
  return false;
}

// Looks upward from level 1 for a row that is exactly "{". With rows "{", "1", "2" and the entry,
// the text becomes "{1,2}". Rows from the marker to just before level 1 are removed, so the old
// level 1 moves into the marker's index and takes the joined text. Nothing happens without a
// marker.
void RpnStack::RpnCloseList() {
  if (!EditText().empty()) RpnEnter();
  const int32_t levelOne = EntryIndex() - 1;
  int32_t marker = levelOne;
  while (marker >= 0 && history_.rows[static_cast<size_t>(marker)].GetText() != u"{") --marker;
  // Nothing stands between a "{" at level 1 and the entry line.
  if (marker < 0 || marker == levelOne) return;
  std::u16string text = u"{";
  for (int32_t r = marker + 1; r <= levelOne; ++r) {
    if (r > marker + 1) text += u',';
    text += history_.rows[static_cast<size_t>(r)].GetText();
  }
  text += u'}';
  RemoveLevelRows(marker, levelOne - 1);
  SetRowText(history_.rows[static_cast<size_t>(marker)], text);
  SelectEntry();
  RelabelStack();
}

// The range is inclusive at both ends.
void RpnStack::RemoveLevelRows(int32_t first, int32_t last) {
  history_.rows.erase(history_.rows.begin() + first, history_.rows.begin() + last + 1);
}

void RpnStack::ShowMessage(const std::u16string& message) {
  errorPrompt.caption = message;
  errorPrompt.Show();
}

void RpnStack::ShowRpnError() {
  std::u16string message;
  GetErrorMessage(message, calculator_.LastError());
  ShowMessage(message);
}

void RpnStack::SetAnswer(TextBox& row) {
  std::u16string text;
  calculator_.StoreAnswer(text);
  SetRowText(row, text);
}

// On failure level 1 keeps its text. On success the answer replaces it in place, and the operand
// count stays the same.
void RpnStack::RpnApplyToLevel(std::u16string_view text) {
  if (!calculator_.Evaluate(text)) {
    ShowRpnError();
    return;
  }
  SetAnswer(Level(1));
}

// With level 2 "8", level 1 "3" and '-', the text evaluated is "(8)-(3)". The level-1 row is
// removed, so the old level 2 becomes level 1 and takes the answer. The operands are kept for
// "last" only when the evaluation succeeds.
void RpnStack::RpnApplyBinary(char16_t op) {
  const std::u16string a = Level(2).GetText();
  const std::u16string b = Level(1).GetText();
  lastOperands = {a, b};
  if (!calculator_.Evaluate(u"(" + a + u")" + op + u"(" + b + u")")) {
    ShowRpnError();
    lastOperands.clear();
    return;
  }
  const int32_t levelOne = operandRowCount - 2;
  RemoveLevelRows(levelOne, levelOne);
  --operandRowCount;
  SetAnswer(Level(1));
  SelectAndClearEntry();
  RelabelStack();
}

// Arguments are written with level 1 first. lastOperands is filled from the highest level down, so
// "last" pushes them back in stack order. With two arguments and a count of 5, row 3 is removed,
// the count drops to 4, and row 2 takes the answer.
void RpnStack::ApplyFunction(std::u16string_view name, int32_t argCount) {
  if (!RpnRequireRows(argCount + 1)) return;
  std::u16string text(name);
  text += u'(';
  for (int32_t n = 1; n <= argCount; ++n) {
    if (n > 1) text += u',';
    text += Level(n).GetText();
  }
  text += u')';
  lastOperands.clear();
  for (int32_t n = argCount; n >= 1; --n) lastOperands.push_back(Level(n).GetText());
  if (!calculator_.Evaluate(text)) {
    ShowRpnError();
    return;
  }
  if (argCount > 1) {
    const int32_t levelOne = operandRowCount - 2;
    RemoveLevelRows(levelOne - (argCount - 2), levelOne);
    operandRowCount -= argCount - 1;
  }
  SetAnswer(Level(1));
  RelabelStack();
  SelectEntry();
}

void RpnStack::Assign() {
  // A tapped level is never wiped by a refused "=".
  if (RowCount() < 3) {
    SelectAndClearEntry();
    return;
  }
  // Level 2 is the name and level 1 the expression. An invalid name leaves both levels where they
  // are. A conflict or a failure still removes both levels after showing its message.
  const std::u16string name = Level(2).GetText();
  const std::u16string expression = Level(1).GetText();
  std::u16string message;
  if (!ValidateVariableName(name, message)) {
    if (!message.empty()) ShowMessage(message);
    return;
  }
  const RpnCalculator::AssignOutcome outcome = calculator_.AssignVariable(name, expression, message);
  if (outcome == RpnCalculator::kConflict) ShowMessage(message);
  if (outcome == RpnCalculator::kFailed) ShowMessage(std::u16string(RpnCalculator::kAssignFailedMessage));
  const int32_t levelOne = operandRowCount - 2;
  RemoveLevelRows(levelOne - 1, levelOne);
  operandRowCount -= 2;
  SelectAndClearEntry();
  RelabelStack();
}

// Only the captions are swapped, and the caret is moved to the end of both.
void RpnStack::Swap() {
  if (!RpnRequireRows(3)) return;
  std::swap(Level(1).caption, Level(2).caption);
  Level(1).MoveCaretToEnd();
  Level(2).MoveCaretToEnd();
  RelabelStack();
}

// RpnRequireRows(0) always passes here; the call only enters any pending text before the operands
// are pushed.
void RpnStack::PushLastOperands() {
  if (!RpnRequireRows(0)) return;
  const std::vector<std::u16string> operands = lastOperands;
  for (const std::u16string& operand : operands) PushText(operand);
  RelabelStack();
}

// Works on whichever history row has the focus. An empty row is left alone. Otherwise a leading
// '-' is removed, or one is added.
void RpnStack::ToggleSign() {
  const int32_t focused = FocusedRow();
  if (focused < 0) return;
  TextBox& row = history_.rows[static_cast<size_t>(focused)];
  if (row.GetText().empty()) return;
  if (row.caption.front() == u'-')
    row.caption.erase(0, 1);
  else
    row.caption.insert(0, 1, u'-');
  row.MoveCaretToEnd();
  row.UpdateCaret();
}

// Removes level 1, the row just above the entry; a history holding only the entry is left as it
// is.
void RpnStack::RpnDrop() {
  if (RowCount() < 2) return;
  history_.rows.erase(history_.rows.end() - 2);
  SelectEntry();
  RelabelStack();
}

// The row that is now last may still carry a level label. RelabelStack never clears it because it
// skips the last row, so it is cleared here.
void RpnStack::AfterDeleteLine() {
  if (history_.rows.empty()) return;
  SelectEntry();
  Entry().label.clear();
  RelabelStack();
}

}  // namespace qm

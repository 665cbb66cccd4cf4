// What a key-pad label does to the stack: a first-match table of label
// tests and actions, in the order in which the tests must be tried.

#include <array>

#include "math/Glyphs.h"
#include "math/compiler/FunctionTable.h"
#include "tools/calculator/RpnStack.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

// Tests and actions are plain static functions, so the case table below can be a constexpr array
// of function pointers.
struct RpnKeyActions {
  using Test = bool (*)(std::u16string_view label);
  using Action = void (*)(RpnStack& stack, std::u16string_view label);
  struct Case {
    Test test;
    Action action;
  };

  static bool IsOneOf(std::u16string_view label, std::initializer_list<std::u16string_view> labels) {
    for (std::u16string_view candidate : labels)
      if (label == candidate) return true;
    return false;
  }

  // The key pad handles these itself: shift layers, clearing, the pop-up
  // openers, the brackets, the backspace and the blank keys.
  static bool IsPadOwnKey(std::u16string_view label) {
    return label.empty() ||
           IsOneOf(label, {u"2nd", u"3rd", u"Clear", u"Vars", u"List", u"Matrix", u"Distr", u"(", u")"});
  }
  // Matches a three-character label made of a constant glyph followed by '^'. The third character
  // is not examined.
  static bool IsConstantPower(std::u16string_view label) {
    return label.size() == 3 && (label[0] == kGlyphE || label[0] == kGlyphPi) && label[1] == u'^';
  }
  static bool IsConstant(std::u16string_view label) {
    return label.size() == 1 && (label[0] == kGlyphE || label[0] == kGlyphPi);
  }
  // Matches "!" or a two-character label whose second character is the squared or reciprocal
  // glyph.
  static bool IsPostfix(std::u16string_view label) {
    return label == u"!" || (label.size() == 2 && (label[1] == kGlyphSquared || label[1] == kGlyphReciprocal));
  }
  static bool IsRoot(std::u16string_view label) { return label.size() == 1 && label[0] == kGlyphSquareRoot; }
  // Only the last character is tested, so any label ending in an operator matches. Labels that
  // must not be treated as operators have to be tested earlier in the table.
  static bool IsBinary(std::u16string_view label) {
    if (label.empty()) return false;
    const char16_t c = label.back();
    return c == u'*' || c == u'+' || c == u'-' || c == u'/' || c == u'^' || c == kGlyphExponentMark;
  }
  static bool IsFunction(std::u16string_view label) {
    int argCount = 0;
    return LookupFunction(label, argCount) >= 0;
  }

  static void Nothing(RpnStack&, std::u16string_view) {}
  static void ToggleSign(RpnStack& stack, std::u16string_view) { stack.ToggleSign(); }
  // Pushes two "{" marker levels. The inner list is then closed by "},{" or "}}".
  static void OpenTwoLists(RpnStack& stack, std::u16string_view) {
    stack.PushText(u"{");
    stack.PushText(u"{");
  }
  // Closes the inner list that is open and opens a marker for the next one.
  static void NextRow(RpnStack& stack, std::u16string_view) {
    stack.RpnCloseList();
    stack.PushText(u"{");
  }
  static void CloseTwoLists(RpnStack& stack, std::u16string_view) {
    stack.RpnCloseList();
    stack.RpnCloseList();
  }
  // Half-typed text is entered first, so it becomes its own level below the marker instead of
  // joining the list.
  static void OpenList(RpnStack& stack, std::u16string_view) {
    if (!stack.EditText().empty()) stack.RpnEnter();
    stack.PushText(u"{");
  }
  static void CloseList(RpnStack& stack, std::u16string_view) { stack.RpnCloseList(); }
  // Two rows are needed: level 1 and the entry. With level 1 "3", level 1 is replaced by the
  // label's constant and '^' followed by "(3)".
  static void ConstantPower(RpnStack& stack, std::u16string_view label) {
    if (!stack.RpnRequireRows(2)) return;
    std::u16string text(label.substr(0, 2));
    stack.RpnApplyToLevel(text + u"(" + stack.Level(1).GetText() + u")");
  }
  static void Constant(RpnStack& stack, std::u16string_view label) {
    if (!stack.RpnRequireRows(0)) return;
    stack.PushText(label);
  }
  // The mark is "!" itself or the label's second character. With level 1 "5" and "!", the text
  // evaluated is "(5)!".
  static void Postfix(RpnStack& stack, std::u16string_view label) {
    if (!stack.RpnRequireRows(2)) return;
    const std::u16string_view mark = label == u"!" ? label : label.substr(1);
    stack.RpnApplyToLevel(u"(" + stack.Level(1).GetText() + u")" + std::u16string(mark));
  }
  static void Root(RpnStack& stack, std::u16string_view label) {
    if (!stack.RpnRequireRows(2)) return;
    stack.RpnApplyToLevel(std::u16string(label) + u"(" + stack.Level(1).GetText() + u")");
  }
  static void Swap(RpnStack& stack, std::u16string_view) { stack.Swap(); }
  static void Last(RpnStack& stack, std::u16string_view) { stack.PushLastOperands(); }
  static void Assign(RpnStack& stack, std::u16string_view) { stack.Assign(); }
  // Three rows are needed: levels 1 and 2 and the entry. The operator is the label's last
  // character.
  static void Binary(RpnStack& stack, std::u16string_view label) {
    if (stack.RpnRequireRows(3)) stack.RpnApplyBinary(label.back());
  }
  // argCount holds whatever count LookupFunction leaves in it, starting from 1.
  static void Function(RpnStack& stack, std::u16string_view label) {
    int argCount = 1;
    LookupFunction(label, argCount);
    // The result replaces a level, so even a function without arguments
    // needs one to stand.
    stack.ApplyFunction(label, argCount < 1 ? 1 : argCount);
  }
  // The catch-all: any label no other test claimed is typed into the focused box.
  static void Type(RpnStack&, std::u16string_view label) { FocusedInsertText(label); }

};

namespace {

// The first case whose test passes wins, so order matters. "+/-" ends in '-' and must come before
// IsBinary. "{{", "},{" and "}}" must come before "{" and "}". The pad's own keys come first so
// "(" and ")" never reach Type. The last test always passes, so every label ends up with some
// action.
constexpr std::array<RpnKeyActions::Case, 17> kCases{{
    {RpnKeyActions::IsPadOwnKey, RpnKeyActions::Nothing},
    {[](std::u16string_view l) { return l == u"+/-"; }, RpnKeyActions::ToggleSign},
    {[](std::u16string_view l) { return l == u"{{"; }, RpnKeyActions::OpenTwoLists},
    {[](std::u16string_view l) { return l == u"},{"; }, RpnKeyActions::NextRow},
    {[](std::u16string_view l) { return l == u"}}"; }, RpnKeyActions::CloseTwoLists},
    {[](std::u16string_view l) { return l == u"{"; }, RpnKeyActions::OpenList},
    {[](std::u16string_view l) { return l == u"}"; }, RpnKeyActions::CloseList},
    {RpnKeyActions::IsConstantPower, RpnKeyActions::ConstantPower},
    {RpnKeyActions::IsConstant, RpnKeyActions::Constant},
    {RpnKeyActions::IsPostfix, RpnKeyActions::Postfix},
    {RpnKeyActions::IsRoot, RpnKeyActions::Root},
    {[](std::u16string_view l) { return l == u"swap"; }, RpnKeyActions::Swap},
    {[](std::u16string_view l) { return l == u"last"; }, RpnKeyActions::Last},
    {[](std::u16string_view l) { return l == u"="; }, RpnKeyActions::Assign},
    {RpnKeyActions::IsBinary, RpnKeyActions::Binary},
    {RpnKeyActions::IsFunction, RpnKeyActions::Function},
    {[](std::u16string_view) { return true; }, RpnKeyActions::Type},
}};

}  // namespace

// An empty history ignores the key. The operand count is reset to the row count on each key. When
// no history row has the focus, the entry is selected first, so later actions work on the entry.
void RpnStack::OnPadKey(std::u16string_view label) {
  if (history_.rows.empty()) return;
  // A stale count from an earlier operation would address the wrong rows.
  operandRowCount = RowCount();
  if (FocusedRow() < 0) SelectEntry();
  for (const RpnKeyActions::Case& entry : kCases) {
    if (!entry.test(label)) continue;
    entry.action(*this, label);
    return;
  }
}

}  // namespace qm

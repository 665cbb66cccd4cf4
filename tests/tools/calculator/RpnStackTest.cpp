// The stack operations and the key table, on a history list of their own.

#include "tests/tools/calculator/RpnStackFixture.h"

#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

using Texts = std::vector<std::u16string>;

// One row of the key table: name becomes the test's name, keys are fed to Keys in order, and rows
// is compared with Rows() once they have all run.
struct KeyCase {
  const char* name;
  std::initializer_list<std::string_view> keys;
  Texts rows;  // levels deepest first, then the entry line
};

// Runs the RpnStackTest fixture once for each KeyCase, so each case starts from SetUp's single
// empty, selected entry line.
class RpnKeyTable : public RpnStackTest, public ::testing::WithParamInterface<KeyCase> {};

// Besides the rows, no case may leave the error prompt up, so a key that quietly does nothing
// passes here only if the stack is also unchanged.
TEST_P(RpnKeyTable, LeavesTheStack) {
  Keys(GetParam().keys);
  EXPECT_EQ(Rows(), GetParam().rows);
  EXPECT_FALSE(stack.errorPrompt.IsShown());
}

// For "Sum", 3 then Enter pushes 3 as level 1, 4 is typed in the entry line, and + takes both,
// leaving level "7" over an empty entry. Cases whose rows have no empty last entry, such as
// SignOfNumber, never push. For LevelOneIsTheFirstArgument, level one's 2 is the first argument,
// so the result is nPr(2,5)=0, not 20.
const KeyCase kKeyCases[] = {
    {"Sum", {"3", "Enter", "4", "+"}, {u"7", u""}},
    {"EnterDuplicatesLevelOne", {"3", "Enter", "Enter"}, {u"3", u"3", u""}},
    {"EnterOnEmptyStackDoesNothing", {"Enter"}, {u""}},
    {"ListFromLevels", {"{", "1", "Enter", "2", "}"}, {u"{1,2}", u""}},
    {"MatrixRows", {"{{", "1", "},{", "2", "}}"}, {u"{{1},{2}}", u""}},
    {"LastRestoresBothOperands", {"3", "Enter", "4", "+", "last"}, {u"7", u"3", u"4", u""}},
    {"Factorial", {"5", "!"}, {u"120", u""}},
    {"Power", {"2", "Enter", "3", "^"}, {u"8", u""}},
    {"ExponentMark", {"1", "Enter", "5", "ᴇ"}, {u"100000", u""}},
    {"Difference", {"9", "Enter", "4", "-"}, {u"5", u""}},
    {"SignOfNumber", {"3.2", "+/-"}, {u"-3.2"}},
    {"SignBack", {"-3.2", "+/-"}, {u"3.2"}},
    {"SignOnlyCountsInFront", {"5-2", "+/-"}, {u"-5-2"}},
    {"SignOfEmptyDoesNothing", {"+/-"}, {u""}},
    {"RootOfList", {"{", "9", "Enter", "16", "Enter", "25", "}", "√"}, {u"{3,4,5}", u""}},
    {"Determinant", {"{{", "12", "Enter", "3.2", "+/-", "},{", "41", "Enter", "9.8", "}}", "det"}, {u"248.8", u""}},
    {"DecimalSum", {"31.5", "Enter", "200", "+"}, {u"231.5", u""}},
    {"LevelOneIsTheFirstArgument", {"5", "Enter", "2", "nPr"}, {u"0", u""}},
    {"LevelsHoldFormattedText", {"1", "Enter", "3", "/", "3", "*"}, {u"0.9999999999", u""}},
    {"Squared", {"7", "x²"}, {u"49", u""}},
    {"Reciprocal", {"4", "x⁻¹"}, {u"0.25", u""}},
    {"EToThe", {"0", "ℯ^x"}, {u"1", u""}},
    {"PiConstantPushed", {"π"}, {GlyphText("π"), u""}},
    {"Swap", {"5", "Enter", "7", "swap"}, {u"7", u"5", u""}},
    {"SwapWithOneLevelClearsTheRow", {"5", "Enter", "swap"}, {u"5", u""}},
    {"UnaryOnEmptyStackChangesNothing", {"!", "x²", "√", "sin"}, {u""}},
    {"OneArgumentFunctionPushesTheEntry", {"0", "cos"}, {u"1", u""}},
    {"BinaryWithOneLevelClearsTheEntry", {"5", "+"}, {u"5", u""}},
    {"PadOwnKeysDoNothing", {"7", "2nd", "(", ")", "Vars", ""}, {u"7"}},
    {"NamesAreTyped", {"Ans", "x"}, {u"Ansx"}},
};

// The case name becomes the test name, so each name in kKeyCases has to be unique and made only of
// letters, digits or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Keys, RpnKeyTable, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three pushes give four rows. The deepest, rows[0], is labelled "3: ", the row just above the
// entry is labelled "1: " in gResultColor, and the entry row has no label. After +, the row above
// the entry is again "1: ", and the selection stays on the entry at index 2.
TEST_F(RpnStackTest, LevelsAreLabelledFromTheEntryLineUp) {
  gResultColor = 0x0000FF;
  Keys({"1", "Enter", "2", "Enter", "3", "Enter"});
  ASSERT_EQ(history.rows.size(), 4u);
  EXPECT_EQ(history.rows[0].label, u"3: ");
  EXPECT_EQ(history.rows[2].label, u"1: ");
  EXPECT_EQ(history.rows[2].labelColor, 0x0000FFu);
  EXPECT_EQ(history.rows[3].label, u"");
  Keys({"+"});
  EXPECT_EQ(history.rows[1].label, u"1: ");
  EXPECT_EQ(history.GetSelected(), 2);
}

// The entry's 0 is pushed before the division fails, so the rows show it as a level. The failed
// binary leaves lastOperands empty.
TEST_F(RpnStackTest, FailedOperationShowsTheErrorAndKeepsTheLevels) {
  Keys({"1", "Enter", "0", "/"});
  EXPECT_TRUE(stack.errorPrompt.IsShown());
  EXPECT_EQ(stack.errorPrompt.caption, u"OverFlow");
  EXPECT_EQ(Rows(), (Texts{u"1", u"0", u""}));
  EXPECT_TRUE(stack.lastOperands.empty());
}

// The sum first stores its operands for last. The failed det then replaces them with its own
// operand "{1}" instead of clearing them.
TEST_F(RpnStackTest, FailedFunctionKeepsItsOperandsForLast) {
  Keys({"1", "Enter", "2", "+"});
  Keys({"{", "1", "}", "det"});
  EXPECT_TRUE(stack.errorPrompt.IsShown());
  EXPECT_EQ(stack.lastOperands, (Texts{u"{1}"}));
}

// Level 2 holds the name and level 1 the value, so = stores x=5 and drops both. Find reports the
// entry's kind through its second argument.
TEST_F(RpnStackTest, AssignmentStoresAndDropsBothLevels) {
  Keys({"x", "Enter", "5", "Enter", "="});
  EXPECT_EQ(Rows(), (Texts{u""}));
  int kind = -1;
  const int entry = table.Find(u"x", kind);
  ASSERT_GE(entry, 0);
  Complex value;
  ASSERT_TRUE(table.GetNumber(entry, value));
  EXPECT_EQ(value.re, 5.0);
}

// The name "3" is refused before AssignVariable is ever called (assignCalls stays 0). The prompt
// carries a message, and every row is kept.
TEST_F(RpnStackTest, AssignmentToAnInvalidNameStoresNothingAndKeepsTheLevels) {
  Keys({"3", "Enter", "5", "Enter", "="});
  EXPECT_EQ(calculator.assignCalls, 0);
  EXPECT_TRUE(stack.errorPrompt.IsShown());
  EXPECT_FALSE(stack.errorPrompt.caption.empty());
  EXPECT_EQ(Rows(), (Texts{u"3", u"5", u""}));
}

// The name level is empty, so nothing reaches the calculator and the rows stay as they were.
TEST_F(RpnStackTest, AssignmentToAnEmptyLevelStoresNothing) {
  SetRows({u"", u"5", u""}, 2);
  Keys({"="});
  EXPECT_EQ(calculator.assignCalls, 0);
  EXPECT_EQ(Rows(), (Texts{u"", u"5", u""}));
}

// With only the level "5" and the entry "7", and the level focused, = clears the entry line and
// not the tapped level. The focus then moves to the entry at index 1.
TEST_F(RpnStackTest, AssignmentWithTooFewRowsClearsTheEntryNotATappedLevel) {
  SetRows({u"5", u"7"}, 0);
  Keys({"="});
  EXPECT_EQ(Rows(), (Texts{u"5", u""}));
  EXPECT_EQ(history.GetSelected(), 1);
}

// Here the entry is "7" and level one is the "{" marker itself. With level 0 tapped, } changes no
// row.
TEST_F(RpnStackTest, ClosingAListWhoseMarkerIsLevelOneKeepsATappedLevel) {
  SetRows({u"5", u"{", u"7"}, 0);
  Keys({"}"});
  EXPECT_EQ(Rows(), (Texts{u"5", u"{", u"7"}));
}

// The empty level after the marker becomes an empty first element, so the list reads "{,2}".
TEST_F(RpnStackTest, ClosingAListTakesAnEmptyLevelAfterTheMarker) {
  SetRows({u"{", u"", u"2", u""}, 3);
  Keys({"}"});
  EXPECT_EQ(Rows(), (Texts{u"{,2}", u""}));
}

// Typing 0 at the end of the focused level turns "3" into "30". + uses that row as it stands,
// without pushing the empty entry: 2+30 gives "32".
TEST_F(RpnStackTest, EditedLevelIsUsedAsItStandsWithoutAPush) {
  SetRows({u"2", u"3", u""}, 1);
  history.rows[1].MoveCaretToEnd();
  FocusedInsertText(u"0");
  Keys({"+"});
  EXPECT_EQ(Rows(), (Texts{u"32", u""}));
}

// With nothing focused, the 6 goes into the entry line, which then takes focus. With focus cleared
// again, + still uses that entry: 4+6=10.
TEST_F(RpnStackTest, WithoutAFocusedRowTheEntryTakesTheKey) {
  SetRows({u"4", u""}, 1);
  SetFocusedTextBox(nullptr);
  Keys({"6"});
  EXPECT_EQ(Rows(), (Texts{u"4", u"6"}));
  EXPECT_TRUE(history.rows[1].HasFocus());
  SetFocusedTextBox(nullptr);
  Keys({"+"});
  EXPECT_EQ(Rows(), (Texts{u"10", u""}));
}

// Once the entry row is popped, AfterDeleteLine turns the old level one ("2") into the unlabelled,
// focused entry and relabels row 0 as level one.
TEST_F(RpnStackTest, DeletingTheEntryLineMakesLevelOneTheUnlabelledEntry) {
  SetRows({u"1", u"2", u""}, 2);
  history.rows.pop_back();
  stack.AfterDeleteLine();
  EXPECT_EQ(history.rows[1].label, u"");
  EXPECT_EQ(history.rows[0].label, u"1: ");
  EXPECT_TRUE(history.rows[1].HasFocus());
}

// RpnDrop removes "2", keeps the empty entry and relabels the remaining level as "1: ".
TEST_F(RpnStackTest, DropRemovesLevelOne) {
  Keys({"1", "Enter", "2", "Enter"});
  stack.RpnDrop();
  EXPECT_EQ(Rows(), (Texts{u"1", u""}));
  EXPECT_EQ(history.rows[0].label, u"1: ");
}

}  // namespace
}  // namespace qm::test

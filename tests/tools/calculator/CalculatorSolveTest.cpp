// Solving rows: results, errors, assignments with their kinds and
// messages, "Ans" and the real copy the grapher reads.

#include "tests/tools/calculator/CalculatorFixture.h"
#include "tools/cas/CasHandOff.h"
#include "tools/dataeditor/DataEditorScreen.h"

namespace qm::test {
namespace {

using CalculatorSolve = CalculatorFixture;

TEST_F(CalculatorSolve, ResultsErrorsAndAssignments) {
  struct Case {
    std::u16string input, result;
  };
  const Case cases[] = {
      {u"1+2", u"3"},
      {u"Ans*2", u"6"},
      {u"10^400", u"OverFlow"},
      {u"2+", u"Syntax Error"},
      {u"sin", u"A function cannot be used as a variable."},
      {u"{1,2}+{1,2,3}", u"Lists must be the same length"},
      {u"x=5", u"x=5"},
      {u"x+1", u"6"},
      {u"x={1,2}", u"x is a number and cannot be converted into a list."},
      {u"x={{1,2},{3,4}}", u"x is a number and cannot be converted into a matrix."},
      {u"y=q", u"Error solving variable."},
      {u"2x=3", u"The name of a variable cannot start with 2"},
      {u"a b=3", u"The name of a variable cannot include a space."},
  };
  for (const Case& c : cases) EXPECT_EQ(Solve(c.input), c.result) << std::string(c.input.begin(), c.input.end());
}

TEST_F(CalculatorSolve, NumbersGoToBothTablesOnlyWhenReal) {
  EXPECT_EQ(Solve(u"x=5"), u"x=5");
  double real = 0;
  int kind = -1;
  ASSERT_GE(screen->RealVariables().Find(u"x", kind), 0);
  screen->RealVariables().GetNumber(screen->RealVariables().Find(u"x", kind), real);
  EXPECT_EQ(real, 5.0);
  Complex answer;
  variables.GetNumber(variables.Find(u"Ans", kind), answer);
  EXPECT_EQ(answer.re, 5.0);
  EXPECT_LT(screen->RealVariables().Find(u"Ans", kind), 0);

  // A complex value must not leave the old real one for the grapher.
  EXPECT_EQ(Solve(u"x=2\u00DD"), u"x=2\u00DD");
  EXPECT_LT(screen->RealVariables().Find(u"x", kind), 0);
  Complex x;
  variables.GetNumber(variables.Find(u"x", kind), x);
  EXPECT_EQ(x.im, 2.0);
}

TEST_F(CalculatorSolve, EditorVariablesRefuseOtherKinds) {
  int index = 0;
  ASSERT_TRUE(variables.AddOrUpdate(u"data", nullptr, VariableKindEditorList, index));
  ASSERT_TRUE(variables.AddOrUpdate(u"m", nullptr, VariableKindEditorMatrix, index));
  EXPECT_EQ(Solve(u"data=5"), u"data is a list and cannot be converted into a number.");
  EXPECT_EQ(Solve(u"m=5"), u"m is a matrix and cannot be converted into a number.");
  EXPECT_EQ(Solve(u"m={1,2}"), u"m is a matrix and cannot be converted into a list.");
  EXPECT_EQ(Solve(u"data={{1}}"), u"data is a list and cannot be converted into a matrix.");
}

// Lists and matrices live in the data editor, which the calculator has made
// on first use when it does not exist yet; its values are what the
// variable table then reads.
TEST_F(CalculatorSolve, ListsAndMatricesAreStoredInTheDataEditorMadeOnFirstUse) {
  static std::unique_ptr<DataEditorScreen> editor;
  gMakeDataEditor = [] {
    editor = std::make_unique<DataEditorScreen>(0, 18, 240, 250, 320);
    gDataEditor = editor.get();
  };
  ASSERT_EQ(gDataEditor, nullptr);
  EXPECT_EQ(Solve(u"L={1,2,3}"), u"L={1,2,3}");
  ASSERT_NE(gDataEditor, nullptr);
  EXPECT_EQ(gDataEditor->ListSets().size(), 1u);
  EXPECT_EQ(Solve(u"L"), u"{1,2,3}");
  EXPECT_EQ(Solve(u"L={4,5}"), u"L={4,5}");
  EXPECT_EQ(Solve(u"L"), u"{4,5}");
  EXPECT_EQ(Solve(u"M={{1,2},{3,4}}"), u"M={{1,2},{3,4}}");
  EXPECT_EQ(gDataEditor->Matrices().size(), 1u);
  EXPECT_EQ(Solve(u"M"), u"{{1,2},{3,4}}");
  EXPECT_EQ(Solve(u"M=5"), u"M is a matrix and cannot be converted into a number.");
  gMakeDataEditor = nullptr;
  gDataEditor = nullptr;
  editor.reset();
}

// Without a data editor nothing is stored, and the row says so.
TEST_F(CalculatorSolve, WithoutADataEditorAListIsNotStored) {
  ASSERT_EQ(gMakeDataEditor, nullptr);
  EXPECT_EQ(Solve(u"L={1,2,3}"), u"Error solving variable.");
}

// Without the program on the device both reach the hand-off, which answers
// with where to get it.
TEST_F(CalculatorSolve, UnknownNamesAndDefinitionsGoToTheAlgebraProgram) {
  for (const std::u16string input : {u"q+1", u"f(x)=x^2"})
    EXPECT_EQ(Solve(input), kCasInstallMessage) << std::string(input.begin(), input.end());
  EXPECT_TRUE(History().rows[3].readOnly);
}

TEST_F(CalculatorSolve, OnlyAFocusedInputRowIsSolved) {
  Solve(u"1+2");
  Solve(u"2+2");
  ASSERT_EQ(History().rows.size(), 5u);
  // An empty last row and a result row do nothing.
  History().Select(4);
  screen->SolveInput();
  History().Select(1);
  screen->SolveInput();
  EXPECT_EQ(History().rows.size(), 5u);

  // A middle row is solved again into its own result row.
  History().rows[0].caption = u"5*5";
  History().Select(0);
  screen->SolveInput();
  EXPECT_EQ(Row(1), u"25");
  EXPECT_EQ(History().GetSelected(), 2);
  EXPECT_TRUE(History().rows[1].readOnly);
  EXPECT_EQ(History().rows[1].textColor, 0x0000FFu);

  // Another box with the focus (a dialog's name box) is not solved.
  TextBox other;
  other.caption = u"7";
  SetFocusedTextBox(&other);
  screen->SolveInput();
  EXPECT_EQ(History().rows.size(), 5u);
  EXPECT_EQ(Row(3), u"4");
  SetFocusedTextBox(nullptr);
}

TEST_F(CalculatorSolve, ClearAllKeepsEditorVariables) {
  int index = 0;
  variables.AddOrUpdate(u"data", nullptr, VariableKindEditorList, index);
  Solve(u"x=5");
  screen->ClearAll();
  int kind = -1;
  EXPECT_LT(variables.Find(u"x", kind), 0);
  EXPECT_LT(variables.Find(u"Ans", kind), 0);
  EXPECT_GE(variables.Find(u"data", kind), 0);
  EXPECT_LT(screen->RealVariables().Find(u"x", kind), 0);
  ASSERT_EQ(History().rows.size(), 1u);
  EXPECT_EQ(History().GetSelected(), 0);
}

TEST_F(CalculatorSolve, InsertAndDeleteCells) {
  Solve(u"1");
  Solve(u"2");
  History().Select(3);  // the result row of "2"
  screen->InsertLine();
  ASSERT_EQ(History().rows.size(), 7u);
  EXPECT_EQ(History().GetSelected(), 2);
  EXPECT_EQ(Row(2), u"");
  EXPECT_TRUE(History().rows[3].readOnly);
  EXPECT_EQ(Row(4), u"2");

  History().Select(1);
  screen->DeleteLine();
  ASSERT_EQ(History().rows.size(), 5u);
  EXPECT_EQ(History().GetSelected(), 0);
  EXPECT_EQ(Row(2), u"2");
  // The last row stays.
  History().Select(4);
  screen->DeleteLine();
  EXPECT_EQ(History().rows.size(), 5u);
}

}  // namespace
}  // namespace qm::test

/*
 * Table-driven evaluator tests for lists, matrices and refused combinations. Each text goes
 * through the fixture's Evaluate and is checked with ExpectOutcome, comparing error codes as plain
 * integers. Further tests cover the result kind, results that survive a failed run, running with
 * no variable table, and name lookup at run time. They also cover data-editor matrices and
 * element-wise application of complex routines, which are skipped while a routine is not bound.
 */
#include <string>

#include "EvaluatorFixture.h"
#include "math/compiler/FunctionTable.h"
#include "math/scalar/ScalarDispatch.h"

namespace qm {
namespace {

using test::EvaluatorTest;
using test::TextCase;

// Lists combine element-wise with scalars and with lists of equal length. L1+L2 mixes lengths 2
// and 3 and gives error 0. The empty list E sums to 0 and multiplies to 1, but E alone and
// cumSum(E) give 18. So does a division by zero inside a list.
const TextCase kLists[] = {
    {"{1,2}+{3,4}", -1, "{4,6}"},
    {"10-{1,2}", -1, "{9,8}"},
    {"{1,2}-10", -1, "{-9,-8}"},
    {"2^{1,2}", -1, "{2,4}"},
    {"{1,2}*{3,4}", -1, "{3,8}"},
    {"{2,4}/2", -1, "{1,2}"},
    {"8/{2,4}", -1, "{4,2}"},
    {"{1,2}ᴇ2", -1, "{100,200}"},
    {"-L1", -1, "{-1,-2}"},
    {"2ⅈ+{1,2}", -1, "{1+2ⅈ,2+2ⅈ}"},
    {"L1+L2", 0, ""},
    {"L1^L2", 0, ""},
    {"L1*x", -1, "{3,6}"},
    {"sum({1,2,3})", -1, "6"},
    {"cumSum({1,2,3})", -1, "{1,3,6}"},
    {"product({2,3,4})", -1, "24"},
    {"product(E)", -1, "1"},
    {"sum(E)", -1, "0"},
    {"E", 18, ""},
    {"cumSum(E)", 18, ""},
    {"{1,2}/0", 18, ""},
};

// A singular or non-square inverse gives 12. The powers 0, 2.5 and -2 give 13, and a power of a
// non-square matrix gives 14. A shape mismatch in a product gives 9 and M/M gives 10. ᴇ with a
// non-integer or complex exponent gives 11. Adding a scalar to a matrix or dividing a matrix by a
// scalar gives 4, while scaling by multiplication is allowed.
const TextCase kMatrices[] = {
    {"det({{1,2},{3,4}})", -1, "-2"},
    {"det({{2,0,0},{0,3,0},{0,0,4}})", -1, "24"},
    {"det({{1,2,3}})", 15, ""},
    {"{{1,2},{3,4}}^-1", -1, "{{-2,1},{1.5,-0.5}}"},
    {"M⁻¹", -1, "{{-2,1},{1.5,-0.5}}"},
    {"{{1,1,0},{1,1,1},{0,1,0}}^-1", -1, "{{1,0,-1},{0,0,1},{-1,1,0}}"},
    {"{{1,2},{2,4}}^-1", 12, ""},
    {"{{1,2,3}}^-1", 12, ""},
    {"{{1,2},{3,4}}^0", 13, ""},
    {"{{1,2},{3,4}}^2.5", 13, ""},
    {"{{1,2},{3,4}}^-2", 13, ""},
    {"{{1,2},{3,4}}^ⅈ", 4, ""},
    {"{{1,2,3}}^2", 14, ""},
    {"{{1,1},{0,1}}^3", -1, "{{1,3},{0,1}}"},
    {"M^1", -1, "{{1,2},{3,4}}"},
    {"M²", -1, "{{7,10},{15,22}}"},
    {"{{1,2},{3,4}}*{{1},{1}}", -1, "{{3},{7}}"},
    {"{{1,2}}*{{1,2}}", 9, ""},
    {"M/M", 10, ""},
    {"M^M", 8, ""},
    {"M+M", -1, "{{2,4},{6,8}}"},
    {"M-M", -1, "{{0,0},{0,0}}"},
    {"2*M", -1, "{{2,4},{6,8}}"},
    {"M*2", -1, "{{2,4},{6,8}}"},
    {"-M", -1, "{{-1,-2},{-3,-4}}"},
    {"2+M", 4, ""},
    {"M+2", 4, ""},
    {"M/2", 4, ""},
    {"M*{1,2}", 4, ""},
    {"{1,2}+M", 4, ""},
    {"Mᴇ2", -1, "{{100,200},{300,400}}"},
    {"Mᴇ2.5", 11, ""},
    {"Mᴇⅈ", 11, ""},
    {"2ᴇM", 4, ""},
    {"{{1,2},{3,4}}!", 17, ""},
    {"transpose({{1,2,3}})", -1, "{{1},{2},{3}}"},
    {"reducedEchelon({{2,4},{1,3}})", -1, "{{1,0},{0,1}}"},
    {"reducedEchelon({{1,2},{0,0}})", -1, "{{1,2},{0,0}}"},
    {"det(M)*{1,2}", -1, "{-2,-4}"},
};

// Faults that once went through as if they had computed something.
const TextCase kRefused[] = {
    {"M+{{1,2,3},{4,5,6}}", 9, ""},
    {"M-{{1,2}}", 9, ""},
    {"{{1,2}}+{{1},{2}}", 9, ""},
    {"MᴇM", 8, ""},
    {"sin(M)", 4, ""},
    {"sqrt(M)", 4, ""},
    {"re({3+4ⅈ})", 4, ""},
    {"im(L1)", 4, ""},
    {"det(L1)", 4, ""},
    {"transpose(L1)", 4, ""},
    {"cumSum(M)", 4, ""},
    {"sum(M)", 4, ""},
    {"normalpdf(L1,0,1)", 4, ""},
    {"{L1,2}", 4, ""},
    {"{1,M}", 4, ""},
    {"{{1,L1}}", 4, ""},
    {"{{1,2},{3}}", 0, ""},
    {"(1,2)", 4, ""},
    {"(L1,1)", 4, ""},
    {"(1,1/0)", 18, ""},
    {"nCr(L1,2)", 4, ""},
    {"sum(5)", 4, ""},
    {"det(5)", 4, ""},
    {"abc", 7, ""},
    {"y+1", 7, ""},
    {"", 16, ""},
    {"{1,2}+{1,2,3}", 0, ""},
};

TEST_F(EvaluatorTest, ListArithmetic) {
  for (const TextCase& c : kLists) test::ExpectOutcome(Evaluate(c.text), c);
}

TEST_F(EvaluatorTest, MatrixArithmeticAndItsErrorCodes) {
  for (const TextCase& c : kMatrices) test::ExpectOutcome(Evaluate(c.text), c);
}

// The refused rows use the same codes as above: 9 for shape mismatches, 4 for functions that have
// no meaning on lists or matrices, 7 for unknown names, and 16 for empty text.
TEST_F(EvaluatorTest, MismatchedShapesAndMeaninglessFunctionsAreRefused) {
  for (const TextCase& c : kRefused) test::ExpectOutcome(Evaluate(c.text), c);
}

TEST_F(EvaluatorTest, ResultKindsFollowTheTopValue) {
  EXPECT_EQ(Evaluate("sum({1,2})").kind, ValueKindNumber);
  EXPECT_EQ(Evaluate("L1").kind, ValueKindList);
  EXPECT_EQ(Evaluate("det(M)").kind, ValueKindNumber);
  EXPECT_EQ(Evaluate("transpose(M)").kind, ValueKindMatrix);
  EXPECT_EQ(Evaluate("x").kind, ValueKindNumber);
  EXPECT_EQ(Evaluate("3+4ⅈ").text, test::GlyphText("3+4ⅈ"));
}

// x, the last success, leaves a Number result of 3, while L1 and M left a list and a matrix. The
// failing list division must not overwrite any of the three, so results are written only on
// success.
TEST_F(EvaluatorTest, AFailedRunKeepsThePreviousResults) {
  ASSERT_EQ(Evaluate("L1").error, -1);
  ASSERT_EQ(Evaluate("M").error, -1);
  ASSERT_EQ(Evaluate("x").error, -1);
  EXPECT_EQ(Evaluate("{1,2}/0").error, 18);
  EXPECT_EQ(evaluator.resultKind, ValueKindNumber);
  EXPECT_EQ(evaluator.result, (Complex{3, 0}));
  EXPECT_EQ(evaluator.resultList, (ComplexList{{1, 0}, {2, 0}}));
  EXPECT_EQ(evaluator.resultMatrix.size(), 2u);
  // The evaluator stays usable.
  EXPECT_EQ(Evaluate("L2").text, u"{1,2,3}");
}

// With no table every name fails with 4, while a text built only from literals still evaluates.
TEST_F(EvaluatorTest, WithoutAVariableTableEveryNameFailsWithFour) {
  gEvalVariables = nullptr;
  EXPECT_EQ(Evaluate("x").error, 4);
  EXPECT_EQ(Evaluate("L1+1").error, 4);
  EXPECT_EQ(Evaluate("{1,2}*2").text, u"{2,4}");
}

// L1 changes after Parse and the run sees {5}, giving {6}. So the parsed program looks the name up
// when it runs, not when it is parsed.
TEST_F(EvaluatorTest, VariablesAreReadAtRunTime) {
  ASSERT_TRUE(evaluator.Parse(u"L1+1"));
  table.SetList(u"L1", {{5, 0}});
  ASSERT_TRUE(evaluator.Run());
  EXPECT_EQ(evaluator.resultList, (ComplexList{{6, 0}}));
}

// The columns {1,3} and {2,4} give det -2 and the product {{3},{7}}. So each grid column becomes a
// matrix column, forming {{1,2},{3,4}}.
TEST_F(EvaluatorTest, DataEditorMatricesAreMatrices) {
  test::ColumnGrid grid{{{u"1", u"3"}, {u"2", u"4"}}};
  int index = 0;
  table.AddOrUpdate(u"ED", &grid, VariableKindEditorMatrix, index);
  EXPECT_EQ(Evaluate("det(ED)").text, u"-2");
  EXPECT_EQ(Evaluate("ED*{{1},{1}}").text, u"{{3},{7}}");
}

// Cases that need the complex function routines; they run once the routines
// are bound to their ids.
struct RoutineCase {
  TextCase c;
  int routineId;  // -1: the factorial
  // Stored into gEvalAngleMode before the row runs. In degrees, sin({0,90}) gives {0,1} and
  // asin({0,1}) gives {0,90}.
  int angleMode;
};

const RoutineCase kRoutineCases[] = {
    {{"sin({0,90})", -1, "{0,1}"}, FunctionSin, AngleDegrees},
    {{"asin({0,1})", -1, "{0,90}"}, FunctionAsin, AngleDegrees},
    {{"{3,4}!", -1, "{6,24}"}, -1, AngleRadians},
    {{"abs({{-1,2},{3,-4}})", -1, "{{1,2},{3,4}}"}, FunctionAbs, AngleRadians},
    {{"floor({{1.5,-1.5}})", -1, "{{1,-2}}"}, FunctionFloor, AngleRadians},
    {{"sqrt({4,9})", -1, "{2,3}"}, FunctionSqrt, AngleRadians},
    {{"atan2(1,0)*{1,2}", -1, "{0,0}"}, FunctionAtan2, AngleRadians},
    {{"L1*atan2(1,0)", -1, "{0,0}"}, FunctionAtan2, AngleRadians},
};

// The factorial row has its own lookup, atan2 uses the two-argument table, and every other id uses
// the one-argument table.
bool HasRoutine(int id) {
  if (id < 0) return ComplexFactorialRoutine() != nullptr;
  if (id == FunctionAtan2) return ComplexBinaryRoutineFor(id) != nullptr;
  return ComplexRoutineFor(id) != nullptr;
}

TEST_F(EvaluatorTest, FunctionsApplyToEveryElement) {
  std::string missing;
  for (const RoutineCase& r : kRoutineCases) {
    if (!HasRoutine(r.routineId)) {
      missing += std::string(" ") + r.c.text;
      continue;
    }
    gEvalAngleMode = r.angleMode;
    test::ExpectOutcome(Evaluate(r.c.text), r.c);
  }
  // The skip is raised only after every bound row has been checked, so failures recorded in those
  // rows still count.
  if (!missing.empty()) GTEST_SKIP() << "complex routines not bound yet for:" << missing;
}

}  // namespace
}  // namespace qm

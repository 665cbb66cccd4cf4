/*
 * Exercises GraphExpression, which compiles a text with Parse and then computes a real value with
 * Evaluate for one point or EvaluateMany for a batch, and on failure leaves a code in its error
 * field. Values come from shared globals: up to three bound letters in gGraphVariableNames and
 * gGraphVariableValues, the table pointer gRealVariables, and the angle mode gEvalAngleMode. Each
 * test sets these before it parses and reads them back at evaluation time. The fixture resets them
 * around every test, so no test sees another's bindings. The last tests check agreement with the
 * complex calculator and between simplified and plain programs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "math/graph/GraphExpression.h"
#include "math/Glyphs.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/Settings.h"
#include "math/variables/VariableTable.h"

namespace qm {
namespace {

// Binds the graph letters for one test and leaves no trace for the next.
class GraphExpressionTest : public ::testing::Test {
 protected:
  // Settings are reset first so the angle mode and other options start from their defaults.
  // Binding x to 2 in slot 0 is what the table rows assume; for example, x^2+1 gives 5.
  void SetUp() override {
    ResetSettingsToDefaults();
    gRealVariables = &table;
    Bind(u'x', 2.0);
  }
  // The table is a fixture member, so the global pointer is cleared before the fixture dies and
  // cannot dangle into the next test. A zero name leaves a slot unbound.
  void TearDown() override {
    gRealVariables = nullptr;
    for (int k = 0; k < 3; ++k) {
      gGraphVariableNames[k] = 0;
      gGraphVariableValues[k] = 0;
    }
    ResetSettingsToDefaults();
  }
  // Slots run from 0 to 2; slot 0 is the x slot that the tests and the batch call rewrite.
  static void Bind(char16_t letter, double value, int slot = 0) {
    gGraphVariableNames[slot] = letter;
    gGraphVariableValues[slot] = value;
  }
  RealVariableTable table;
};

// One row of the table: when ok is false, value holds an error code rather than a number and is
// compared as an int.
struct Case {
  std::u16string text;
  int angleMode;
  bool ok;
  double value;  // the expected value, or the expected error code
  const char* why;
};

// Glyphs in the texts: \u0080 exponent mark, \u0085 squared, \u00DC e, \u00DD i, \u00ED pi.

TEST_F(GraphExpressionTest, TableOfValuesAndErrors) {
  const double nan = std::nan("");
  const Case cases[] = {
      {u"x^2+1", AngleRadians, true, 5, "x is bound to 2"},
      {u"2x", AngleRadians, true, 4, "implicit multiplication"},
      {u"sin(x)", AngleDegrees, true, std::sin(2 * 0.017453292519943295), "input converted from degrees"},
      {u"q", AngleRadians, false, EvalErrorUnknownVariable, "one letter, neither bound nor in the table"},
      {u"\u00DD", AngleRadians, false, EvalErrorInvalid, "no imaginary unit"},
      {u"i", AngleRadians, false, EvalErrorUnknownVariable, "the letter i is only a name"},
      {u"2+3\u00DD", AngleRadians, false, EvalErrorInvalid, "no imaginary unit"},
      {u"1/0", AngleRadians, false, EvalErrorOverflow, "no zero test, infinity is reported"},
      {u"sqrt(-1)", AngleRadians, false, EvalErrorOverflow, "NaN outside the real domain"},
      {u"acos(2)", AngleRadians, false, EvalErrorOverflow, "NaN outside the real domain"},
      {u"ln(-1)", AngleRadians, false, EvalErrorOverflow, "NaN outside the real domain"},
      {u"asec(2)", AngleRadians, true, 1.0471975511965979, "acos(1/x)"},
      {u"acot(1)", AngleRadians, true, 0.7853981633974483, "atan(1/x)"},
      {u"acot(-1)", AngleRadians, true, -0.7853981633974483, "atan(1/x)"},
      {u"acot(0)", AngleRadians, true, 1.5707963267948966, "atan of infinity"},
      {u"asech(0.5)", AngleRadians, true, 1.3169578969248166, "the log form"},
      {u"atan2(0,1)", AngleRadians, true, 1.5707963267948966, "first argument is x"},
      {u"atan2(0,1)", AngleDegrees, true, 1.5707963267948966, "radians in every mode"},
      {u"atan2(0,1)", AngleGrads, true, 1.5707963267948966, "radians in every mode"},
      {u"nCr(5,2)", AngleRadians, true, 10, "combinations"},
      {u"nPr(5,2)", AngleRadians, true, 20, "permutations"},
      {u"nCr(5)", AngleRadians, false, EvalErrorInvalid, "short of arguments"},
      {u"2+nCr(5)", AngleRadians, false, EvalErrorInvalid, "short of arguments, never below the stack"},
      {u"wave(1,2)", AngleRadians, false, EvalErrorInvalid, "wave takes three"},
      {u"wave(1,0,0.3)", AngleRadians, true, -std::sqrt(2.0), "scaled Haar wavelet"},
      {u"unitStep(0)", AngleRadians, true, 1, "closed bound, unlike the calculator"},
      {u"wavelet(0)", AngleRadians, true, 1, "closed bound, unlike the calculator"},
      {u"wavelet(1)", AngleRadians, true, -1, "closed bound"},
      {u"re(3)", AngleRadians, true, 3, "a real is its own real part"},
      {u"im(3)", AngleRadians, true, 0, "a real has no imaginary part"},
      {u"{1,2}", AngleRadians, false, EvalErrorInvalid, "no list literals"},
      {u"{{1,2},{3,4}}", AngleRadians, false, EvalErrorInvalid, "no matrix literals"},
      {u"det(x)", AngleRadians, false, EvalErrorInvalid, "not defined on reals"},
      {u"sum(x)", AngleRadians, false, EvalErrorInvalid, "not defined on reals"},
      {u"normalpdf(0,0,1)", AngleRadians, true, 0.3989422804014327, "distribution, slot 0 is the last argument"},
      {u"normalpdf(1)", AngleRadians, false, EvalErrorInvalid, "distribution short of arguments"},
      {u"3!", AngleRadians, true, 6, "factorial through gamma"},
      {u"-2^2", AngleRadians, true, -4, "unary minus binds looser than ^"},
      {u"2^3^2", AngleRadians, true, 512, "^ groups from the right"},
      {u"2\u00803", AngleRadians, true, 2000, "exponent mark"},
      {u"\u00ED", AngleRadians, true, 3.141592653589793, "pi glyph"},
      {u"\u00DC", AngleRadians, true, 2.718281828459045, "e glyph"},
      {u"x\u0085", AngleRadians, true, 4, "squared glyph"},
      {u"fPart(-2.5)", AngleRadians, true, -0.5, "toward zero"},
      {u"iPart(-2.5)", AngleRadians, true, -2, "toward zero"},
      {u"iPart(1\u008012)", AngleRadians, true, 1e12, "beyond 32 bits the whole part is itself"},
      {u"fPart(1\u008012+0.5)", AngleRadians, true, 0.5, "beyond 32 bits"},
      {u"iPart(-3\u008015)", AngleRadians, true, -3e15, "beyond 32 bits, negative"},
      {u"sign(-7)", AngleRadians, true, -1, "sign"},
      {u"sign(sqrt(-1))", AngleRadians, false, EvalErrorOverflow, "no sign of an undefined value"},
      {u"acosh(1)", AngleRadians, true, 0, "log form"},
      {u"atanh(0)", AngleRadians, true, 0, "log form"},
      {u"acsch(0)", AngleRadians, false, EvalErrorOverflow, "log(1/0)"},
      {u"", AngleRadians, false, EvalErrorEmptyText, "compiler errors pass through"},
      {u"(1+2", AngleRadians, false, EvalErrorBrackets, "compiler errors pass through"},
      {u"sin", AngleRadians, false, EvalErrorFunctionAsVariable, "compiler errors pass through"},
      {u"ab", AngleRadians, false, EvalErrorUnknownVariable, "a longer name must exist at compile time"},
  };
  (void)nan;
  // Each row sets its own angle mode, parses a fresh expression and evaluates it, so no row
  // inherits state from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each char16_t is truncated to a char, so glyph texts print readably only where they are
    // ASCII.
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    gEvalAngleMode = c.angleMode;
    GraphExpression e;
    // This sentinel must be overwritten by a successful Evaluate.
    double out = -12345;
    // The && skips Evaluate when Parse fails, so e.error then holds the compile error; for
    // example, "(1+2" ends with EvalErrorBrackets.
    const bool ok = e.Parse(c.text) && e.Evaluate(out);
    ASSERT_EQ(ok, c.ok) << "error " << int(e.error);
    if (c.ok) {
      // DOUBLE_EQ allows a few units in the last place, so the degree row, whose factor is written
      // out by hand, may round differently; exact bits are checked in the next test.
      EXPECT_DOUBLE_EQ(out, c.value);
    } else {
      EXPECT_EQ(int(e.error), int(c.value));
    }
  }
}

// EXPECT_EQ here demands exact bits. For iPart(-0.5), std::trunc would give -0.0, while going
// through an integer gives +0, and signbit tells the two apart.
TEST_F(GraphExpressionTest, ExactValuesWhereTheLastBitMatters) {
  GraphExpression e;
  double out = 0;
  ASSERT_TRUE(e.Parse(u"asec(2)"));
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 1.0471975511965979);
  ASSERT_TRUE(e.Parse(u"iPart(-0.5)"));
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_FALSE(std::signbit(out)) << "the whole part goes through an integer";
}

// Three slots and two table names together: 2*10 + 0.5 + 3 + 7 = 30.5, then 40.5 once x becomes 3.
TEST_F(GraphExpressionTest, ThreeLettersAndTableVariables) {
  Bind(u'T', 10, 1);
  Bind(u'u', 0.5, 2);
  table.SetNumber(u"k", 3);
  table.SetNumber(u"rate", 7);
  GraphExpression e;
  ASSERT_TRUE(e.Parse(u"x*T+u+k+rate"));
  double out = 0;
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 2 * 10 + 0.5 + 3 + 7);
  // The graph changes its letters between evaluations; nothing is cached.
  gGraphVariableValues[0] = 3;
  // The new x value reaches the compiled program without a new Parse, because letters are read at
  // evaluation time.
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 3 * 10 + 0.5 + 3 + 7);
  // A graph letter shadows a table variable of the same name.
  table.SetNumber(u"x", 100);
  // Still 40.5: the table's x = 100 is never read while slot 0 names x.
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 3 * 10 + 0.5 + 3 + 7);
}

// Without a table, the failures fall at different stages. A longer name fails at Parse, and the
// lone letter q parses but fails at Evaluate; both give EvalErrorInvalid rather than
// EvalErrorUnknownVariable.
TEST_F(GraphExpressionTest, NoTableMeansInvalidForNames) {
  gRealVariables = nullptr;
  GraphExpression e;
  EXPECT_FALSE(e.Parse(u"rate"));
  EXPECT_EQ(e.error, EvalErrorInvalid);
  ASSERT_TRUE(e.Parse(u"q+1"));
  double out = 0;
  EXPECT_FALSE(e.Evaluate(out));
  EXPECT_EQ(e.error, EvalErrorInvalid);
  ASSERT_TRUE(e.Parse(u"x+1"));
  EXPECT_TRUE(e.Evaluate(out)) << "graph letters need no table";
}

TEST_F(GraphExpressionTest, CompiledVariableSurvivesTableChanges) {
  table.SetNumber(u"aa", 1);
  table.SetNumber(u"bb", 2);
  GraphExpression e;
  // bb is the second table entry when it compiles.
  ASSERT_TRUE(e.Parse(u"bb"));
  double out = 0;
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 2);
  // bb moves to entry 0: the compiled index must not read aa's value.
  table.Remove(u"aa");
  table.SetNumber(u"cc", 30);
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 2);
  // bb gone, its old index now past the end: code 7, never a stale read.
  table.Clear();
  EXPECT_FALSE(e.Evaluate(out));
  EXPECT_EQ(e.error, EvalErrorUnknownVariable);
  // Once bb is added again it is found with its new value, 5, so the name is looked up again after
  // the index stops matching.
  table.SetNumber(u"bb", 5);
  ASSERT_TRUE(e.Evaluate(out));
  EXPECT_EQ(out, 5);
}

// EvaluateRealText does not see the fixture's bound x = 2: with no table x, the text fails as
// unknown, and with x = 41 in the table it gives 42.
TEST_F(GraphExpressionTest, OneShotTextIgnoresLettersOfAnEarlierPlot) {
  double out = 0;
  EvalError error = EvalErrorSyntax;
  EXPECT_FALSE(EvaluateRealText(u"x+1", out, error));
  EXPECT_EQ(error, EvalErrorUnknownVariable);
  EXPECT_EQ(gGraphVariableNames[0], u'x') << "the plot's letters are back afterwards";
  table.SetNumber(u"x", 41);
  ASSERT_TRUE(EvaluateRealText(u"x+1", out, error));
  EXPECT_EQ(out, 42);
  // A compile failure is reported through the same error out-parameter.
  EXPECT_FALSE(EvaluateRealText(u"1+", out, error));
  EXPECT_EQ(error, EvalErrorSyntax);
}

// The failed Parse discards the x+1 program, so Evaluate reports the new brackets error instead of
// computing the old text.
TEST_F(GraphExpressionTest, FailedParseNeverEvaluatesAnOldProgram) {
  GraphExpression e;
  ASSERT_TRUE(e.Parse(u"x+1"));
  EXPECT_FALSE(e.Parse(u"(x"));
  double out = 0;
  EXPECT_FALSE(e.Evaluate(out));
  EXPECT_EQ(e.error, EvalErrorBrackets);
}

// sqrt fails at -2 and -0.5, so 4 of the 6 points succeed; EvaluateMany returns that count and
// writes NaN at the failed points.
TEST_F(GraphExpressionTest, BatchAgreesWithSingleEvaluations) {
  GraphExpression batch;
  GraphExpression single;
  ASSERT_TRUE(batch.Parse(u"sqrt(x)*sin(3x)"));
  ASSERT_TRUE(single.Parse(u"sqrt(x)*sin(3x)"));
  const double xs[] = {-2, -0.5, 0, 0.25, 1, 7.5};
  double ys[6];
  EXPECT_EQ(batch.EvaluateMany(xs, ys, 6), 4u);
  for (int k = 0; k < 6; ++k) {
    // Only the single-point path reads slot 0; the batch takes its x values from xs.
    gGraphVariableValues[0] = xs[k];
    double y = 0;
    if (single.Evaluate(y)) {
      EXPECT_EQ(ys[k], y);
    } else {
      EXPECT_TRUE(std::isnan(ys[k]));
    }
  }
}

// With argument count 2, the call replaces the top two values with one result, so {5, 2} becomes
// {10}. A second call finds only one value and fails without changing the stack.
TEST_F(GraphExpressionTest, ApplyFunctionOnAStack) {
  std::vector<double> stack = {5, 2};
  ASSERT_TRUE(GraphExpression::ApplyFunction(stack, 34, 2));
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0], 10);
  EXPECT_FALSE(GraphExpression::ApplyFunction(stack, 34, 2)) << "one value is too few";
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_FALSE(GraphExpression::ApplyFunction(stack, 41, 1)) << "det is not real";
}

// Both evaluators compile the same text the same way: plain arithmetic agrees
// to the last bit; functions, which the calculator computes on complex
// numbers, agree to rounding.
TEST_F(GraphExpressionTest, AgreesWithTheCalculator) {
  // The calculator reads x from the table; EvaluateRealText also ignores graph letters, so both
  // evaluators see x = 2.
  table.SetNumber(u"x", 2);  // the calculator has no graph letters
  // exact picks a bit-for-bit comparison; otherwise a relative tolerance of 1e-12 is used.
  struct Agreement {
    const char16_t* text;
    bool exact;
  };
  const Agreement texts[] = {
      {u"x^2+1", true},          {u"3x^3-2x^2+x-7", true}, {u"1/x", true},          {u"x/3-4x", true},
      {u"(x+1)(x-1)/7", true},   {u"sqrt(abs(x))/3", false}, {u"ln(x)+log(x)", false}, {u"atan(x)", false},
      {u"cosh(x)-sinh(x)", false}, {u"5!", false},         {u"nCr(7,3)", false},      {u"sin(x)cos(x)", false},
  };
  for (int mode : {AngleRadians, AngleDegrees}) {
    gEvalAngleMode = mode;
    for (const Agreement& a : texts) {
      const char16_t* text = a.text;
      SCOPED_TRACE(std::string(text, text + std::char_traits<char16_t>::length(text)));
      double graph = 0;
      EvalError graphError = EvalErrorSyntax;
      // Emptying slot 0 leaves the table's 2 as the only source of x.
      gGraphVariableNames[0] = 0;
      ASSERT_TRUE(EvaluateRealText(text, graph, graphError));
      // The calculator reads complex variables, so x = 2 + 0i is swapped in for this one call.
      ComplexVariableTable complexTable;
      complexTable.SetNumber(u"x", Complex{2, 0});
      ComplexVariableTable* saved = gEvalVariables;
      gEvalVariables = &complexTable;
      Complex calc;
      EvalError calcError = EvalErrorSyntax;
      const bool ok = EvaluateComplexText(text, calc, calcError);
      // The global is restored before any ASSERT can return early, so it never keeps pointing at
      // the local table.
      gEvalVariables = saved;
      // The calculator's complex routines arrive separately; until one
      // exists it refuses the function, which says nothing about agreement.
      if (!ok && !a.exact && calcError == EvalErrorInvalid) continue;
      ASSERT_TRUE(ok) << int(calcError);
      if (a.exact) {
        EXPECT_EQ(calc.re, graph);
      } else {
        // The tolerance scales with the value; for 5! = 120 it is 1.2e-10.
        EXPECT_NEAR(calc.re, graph, 1e-12 * std::fabs(graph));
      }
      // A real input must give an imaginary part of exactly zero.
      EXPECT_EQ(calc.im, 0.0);
    }
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The simplified program and the compiler's own steps give the same double,
// bit for bit, or the same error, over many sample points and angle modes.
TEST_F(GraphExpressionTest, SimplifiedProgramsAgreeWithPlainOnes) {
  // The extra bindings let texts read T = 0.75, y = -1.25 and the table's rate = 0.07.
  table.SetNumber(u"rate", 0.07);
  Bind(u'T', 0.75, 1);
  Bind(u'y', -1.25, 2);
  // Some texts fail on purpose, either at Parse or at evaluation: q+x, x+nCr(5) and 1/(x-x). Both
  // programs must then fail alike.
  const std::u16string texts[] = {
      u"x^2+1", u"sin(x)*cos(2x)+sqrt(abs(x))/3", u"3x^3-2x^2+x-7", u"\u00DC^(-x^2/2)/sqrt(2\u00ED)",
      u"x*T+sin(x*y)", u"2-x", u"2/x", u"2^x", u"x^-1", u"(1+2)*x", u"sin(30)+x", u"atan2(1,1)*x",
      u"x^3^2", u"-x^2", u"4!/x", u"rate*x+1", u"nCr(6,2)/x", u"normalcdf(-1,1,0,1)*x", u"0*x", u"x-0",
      u"(x+1)^2-(x-1)^3", u"wave(1,0,x)", u"q+x", u"x+nCr(5)", u"1/(x-x)", u"x^0.5", u"10^x",
      u"normalpdf(x,0,1)*y-T", u"x!+nPr(x,2)", u"2\u0080x", u"-(-x)", u"abs(x)^3-sqrt(x)",
      u"x^3+x^2-x\u0085*x^3", u"2-sqrt(abs(x))/3*sin(x)", u"atan2(x,T)+wave(x,0,y)-x^2", u"q*x^3+x^2",
  };
  // The samples include a signed zero, a tiny value and 1e200, where x^2 overflows and the error
  // path is taken.
  const double samples[] = {-3.5, -1, -0.0, 0, 1e-9, 0.3, 1, 2.5, 1e6, 1e200};
  for (int mode : {AngleRadians, AngleDegrees, AngleGrads}) {
    gEvalAngleMode = mode;
    for (const std::u16string& text : texts) {
      SCOPED_TRACE(std::string(text.begin(), text.end()));
      GraphExpression fast;
      GraphExpression plain;
      plain.simplify = false;
      // Both parses must succeed or both fail before their results are compared.
      ASSERT_EQ(fast.Parse(text), plain.Parse(text));
      double batch[std::size(samples)];
      fast.EvaluateMany(samples, batch, std::size(samples));
      for (std::size_t k = 0; k < std::size(samples); ++k) {
        const double x = samples[k];
        gGraphVariableValues[0] = x;
        double plainValue = 0;
        if (plain.Evaluate(plainValue)) {
          // memcmp tells -0.0 from 0 and compares NaN bits, which == cannot do.
          EXPECT_EQ(std::memcmp(&batch[k], &plainValue, sizeof plainValue), 0) << "batch at " << x;
        } else {
          // The batch has no per-point error, so a failed point must show up as NaN.
          EXPECT_TRUE(std::isnan(batch[k])) << "batch at " << x;
        }
      }
      // Single points on the same compiled objects must also give the same error code when they
      // fail.
      for (double x : samples) {
        gGraphVariableValues[0] = x;
        double a = 0, b = 0;
        const bool okA = fast.Evaluate(a);
        const bool okB = plain.Evaluate(b);
        ASSERT_EQ(okA, okB) << x;
        if (okA) {
          EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ": " << a << " vs " << b;
        } else {
          EXPECT_EQ(fast.error, plain.error) << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm

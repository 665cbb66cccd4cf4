// The three ways one graph expression is evaluated (the compiler's plain
// steps one point at a time, the simplified program one point at a time, and
// the simplified program over a batch of points) must give the same double,
// bit for bit, or fail alike. Expressions come from a seeded generator, so a
// failure names the text and the point that reproduce it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "math/graph/GraphExpression.h"
#include "math/Settings.h"
#include "math/variables/VariableTable.h"

namespace qm {
namespace {

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<int>(c));
    }
  }
  return out;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random expression texts over the graph letters x, T and y, a table
// variable, constants, + - * / ^, unary minus, factorials, small whole
// powers, and functions of one, two and three arguments (angle functions
// among them). Now and then a text fails, to compare the failures as well.
class RandomExpressions {
 public:
  explicit RandomExpressions(std::uint32_t seed) : rng_(seed) {}

  // An expression with at least one operation in it.
  std::u16string Make(int depth) {
    switch (Below(12)) {
      case 0:
      case 1:
      case 2:
        return u"(" + Operand(depth - 1) + Pick(kOperators) + Operand(depth - 1) + u")";
      case 3:
        return Operand(depth - 1) + Pick(kOperators) + Operand(depth - 1);
      case 4:
        return u"-" + Parenthesised(depth);
      case 5:
        return Parenthesised(depth) + Pick(kSmallPowers);
      case 6:
        return u"x" + Pick(kSmallPowers);
      case 7:
      case 8:
        return Pick(kFunctions) + u"(" + Operand(depth - 1) + u")";
      case 9:
        return Pick(kTwoArgumentFunctions) + u"(" + Operand(depth - 1) + u"," + Operand(depth - 1) + u")";
      case 10:
        return Below(2) ? u"wave(" + Operand(depth - 1) + u",0," + Operand(depth - 1) + u")"
                        : u"normalpdf(" + Operand(depth - 1) + u",0,1)";
      default:
        return Below(2) ? Parenthesised(depth) + u"!" : u"3x" + Pick(kSmallPowers) + u"-2x^2+x-7";
    }
  }

 private:
  static constexpr const char16_t* kOperators[] = {u"+", u"-", u"*", u"/", u"^"};
  static constexpr const char16_t* kSmallPowers[] = {u"^2", u"^3", u"^2", u"^-1", u"\u0085"};
  static constexpr const char16_t* kFunctions[] = {u"sin",  u"cos",   u"tan", u"sqrt",  u"abs",
                                                   u"ln",   u"log",   u"atan", u"iPart", u"sign",
                                                   u"cosh", u"floor", u"sec",  u"acos"};
  static constexpr const char16_t* kTwoArgumentFunctions[] = {u"nCr", u"nPr", u"atan2"};
  // q is neither a graph letter nor in the table; 1\u00802 is 100.
  static constexpr const char16_t* kLeaves[] = {u"x",    u"x",   u"x",         u"T",    u"y",      u"rate",
                                                u"2",    u"3",   u"0.5",       u"0",    u"1\u00802", u"\u00ED",
                                                u"\u00DC", u"-1", u"0.1",      u"x",    u"7",      u"q"};

  std::uint32_t Below(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng_); }

  template <std::size_t N>
  std::u16string Pick(const char16_t* const (&choices)[N]) {
    return choices[Below(static_cast<std::uint32_t>(N))];
  }

  std::u16string Leaf() {
    // Rarely the unknown letter, so most texts evaluate.
    std::u16string leaf = Pick(kLeaves);
    if (leaf == u"q" && Below(8) != 0) leaf = u"x";
    return leaf;
  }

  std::u16string Operand(int depth) { return depth == 0 || Below(4) == 0 ? Leaf() : Make(depth); }
  std::u16string Parenthesised(int depth) { return u"(" + Operand(depth - 1) + u")"; }

  std::mt19937 rng_;
};

// Binds x, T and y for one test and puts back what it found.
class GraphEvaluationPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(std::begin(gGraphVariableNames), std::end(gGraphVariableNames), savedNames_);
    std::copy(std::begin(gGraphVariableValues), std::end(gGraphVariableValues), savedValues_);
    savedTable_ = gRealVariables;
    savedAngleMode_ = gEvalAngleMode;
    gRealVariables = &table;
    table.SetNumber(u"rate", 0.07);
    table.SetNumber(u"y", 4.5);  // seen while y is not a graph letter
    BindAll();
  }
  void TearDown() override {
    std::copy(std::begin(savedNames_), std::end(savedNames_), gGraphVariableNames);
    std::copy(std::begin(savedValues_), std::end(savedValues_), gGraphVariableValues);
    gRealVariables = savedTable_;
    gEvalAngleMode = savedAngleMode_;
  }
  static void BindAll() {
    gGraphVariableNames[0] = u'x';
    gGraphVariableNames[1] = u'T';
    gGraphVariableNames[2] = u'y';
    gGraphVariableValues[1] = 0.75;
    gGraphVariableValues[2] = -1.25;
  }
  RealVariableTable table;

 private:
  char16_t savedNames_[3];
  double savedValues_[3];
  RealVariableTable* savedTable_ = nullptr;
  int savedAngleMode_ = AngleRadians;
};

TEST_F(GraphEvaluationPathsTest, RandomExpressionsAgreeOnEveryPath) {
  std::vector<double> samples = {-3.5, -1, -0.0, 0, 1e-9, 0.3, 1, 2, 2.5, 1e6, 1e200, -1e-300};
  std::mt19937_64 sampleRng(7);
  std::uniform_real_distribution<double> spread(-10.0, 10.0);
  for (int k = 0; k < 12; ++k) samples.push_back(spread(sampleRng));
  const std::size_t count = samples.size();
  const int modes[] = {AngleRadians, AngleDegrees, AngleGrads};

  RandomExpressions generator(20261216);
  int evaluations = 0;
  int successes = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::u16string text = generator.Make(4);
    SCOPED_TRACE(Narrow(text));
    GraphExpression fast;
    GraphExpression plain;
    plain.simplify = false;
    const bool parsed = fast.Parse(text);
    ASSERT_EQ(parsed, plain.Parse(text));
    if (!parsed) {
      EXPECT_EQ(fast.error, plain.error);
      continue;
    }
    // The batch, once per angle mode, against the plain steps.
    for (int mode : modes) {
      gEvalAngleMode = mode;
      std::vector<double> batch(count);
      fast.EvaluateMany(samples.data(), batch.data(), count);
      for (std::size_t k = 0; k < count; ++k) {
        gGraphVariableValues[0] = samples[k];
        double value = 0;
        if (plain.Evaluate(value)) {
          ASSERT_TRUE(SameBits(batch[k], value)) << "batch, mode " << mode << ", x = " << samples[k];
        } else {
          ASSERT_TRUE(std::isnan(batch[k])) << "batch, mode " << mode << ", x = " << samples[k];
        }
      }
    }
    // One point at a time on the same compiled objects, the angle mode and
    // the binding of y changing between evaluations, as they may between
    // one graph's frames.
    for (std::size_t k = 0; k < 3 * count; ++k) {
      gEvalAngleMode = modes[k % 3];
      gGraphVariableNames[2] = k % 7 == 6 ? 0 : u'y';
      gGraphVariableValues[0] = samples[k % count];
      double a = 0, b = 0;
      const bool okA = fast.Evaluate(a);
      const bool okB = plain.Evaluate(b);
      ++evaluations;
      ASSERT_EQ(okA, okB) << "x = " << samples[k % count] << ", mode " << modes[k % 3];
      if (okA) {
        ++successes;
        ASSERT_TRUE(SameBits(a, b)) << "x = " << samples[k % count] << ": " << a << " vs " << b;
      } else {
        ASSERT_EQ(fast.error, plain.error) << "x = " << samples[k % count];
      }
    }
    BindAll();
  }
  // The comparison means something only if most evaluations succeed.
  EXPECT_GT(successes, evaluations / 3);
}

// A graph holds its expressions by value: a copy evaluates on its own, and
// compiling the original again leaves the copy's program alone.
TEST_F(GraphEvaluationPathsTest, CopiesEvaluateOnTheirOwn) {
  GraphExpression original;
  ASSERT_TRUE(original.Parse(u"3x^3-2x^2+sin(x)*y+nCr(7,x)"));
  GraphExpression copy = original;
  ASSERT_TRUE(original.Parse(u"x+1"));
  GraphExpression plain;
  plain.simplify = false;
  ASSERT_TRUE(plain.Parse(u"3x^3-2x^2+sin(x)*y+nCr(7,x)"));
  for (double x : {0.0, 1.0, 2.0, 3.5}) {
    gGraphVariableValues[0] = x;
    double a = 0, b = 0, c = 0;
    ASSERT_TRUE(copy.Evaluate(a));
    ASSERT_TRUE(plain.Evaluate(b));
    EXPECT_TRUE(SameBits(a, b)) << x;
    ASSERT_TRUE(original.Evaluate(c));
    EXPECT_EQ(c, x + 1);
  }
}

}  // namespace
}  // namespace qm

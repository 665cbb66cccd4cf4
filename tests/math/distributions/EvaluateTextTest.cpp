// The distributions as the calculator reaches them: typed text through the
// compiler and the scalar evaluator's dispatch.

#include <gtest/gtest.h>

#include <cmath>

#include "math/distributions/Distributions.h"
#include "math/EvalError.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/Settings.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm {
namespace {

struct TextCase {
  const char* text;
  double value;  // ignored when an error is expected
  double tolerance;
  int error;  // -1: evaluates to value
};

// Texts use stand-ins for the glyphs (ᴇ is the exponent mark).
const TextCase kCases[] = {
    {"normalpdf(1,0.5,2)", 0.1933340584014246, 3e-17, -1},
    {"normalcdf(-1,1,0.5,2)", 0.3720789733060555, 4e-16, -1},
    {"inverseNormal(0.975)", 1.959963986120195, 1e-15, -1},
    {"studentTpdf(1,5)", 0.21967979735098056, 3e-17, -1},
    {"studentTcdf(-1ᴇ99,1.5,5)", 0.9030481598787633, 2e-16, -1},
    {"chiSquarepdf(1.5,4)", 0.17713745727788052, 3e-17, -1},
    {"chiSquarecdf(-1,3,4)", 0.44217459962892525, 1e-15, -1},
    {"Fpdf(1.5,3,5)", 0.22244784932731126, 6e-17, -1},
    {"Fcdf(0,2,1,1)", 0.6081734479693927, 2e-16, -1},
    {"binomialpdf(200,0.5,100)", 0.056348479009256422, 1e-13, -1},
    {"binomialpdf(5,0.3,6)", 0, 0, -1},
    {"binomialcdf(5,0.3,2.9)", 0.83692, 1e-15, -1},
    {"poissonpdf(2.5,3)", 0.21376301724973645, 1e-16, -1},
    {"poissoncdf(2.5,-1)", 0, 0, -1},
    {"geometericpdf(0.3,3)", 0.147, 1e-16, -1},
    {"geometericcdf(0.3,0)", 0, 0, -1},
    {"2*normalpdf(0,0,1)+1", 2 * 0.3989422804014327 + 1, 1e-16, -1},
    {"normalpdf(0,0)", 0, 0, EvalErrorInvalid},            // too few arguments
    {"studentTcdf(0,1,0)", 0, 0, EvalErrorOverflow},       // no distribution for 0 degrees of freedom
    {"inverseNormal(1)", 0, 0, EvalErrorOverflow},         // outside (0, 1)
    {"normalpdf(1,1,0)", 0, 0, EvalErrorOverflow},         // sigma = 0
    {"binomialcdf(1ᴇ15,0.5,5ᴇ14)", 0, 0, EvalErrorOverflow},  // too wide to compute
    // A Poisson mean below 0 has no distribution; far below 0 it once made
    // the term count overflow its integer.
    {"poissoncdf(-1ᴇ30,5)", 0, 0, EvalErrorOverflow},
    {"poissonpdf(-1,3)", 0, 0, EvalErrorOverflow},
};

TEST(DistributionText, EvaluatesThroughTheCalculatorPath) {
  ResetSettingsToDefaults();
  for (const auto& c : kCases) {
    Complex z;
    EvalError error = EvalErrorListLengths;
    const bool ok = EvaluateComplexText(test::GlyphText(c.text), z, error);
    if (c.error < 0) {
      ASSERT_TRUE(ok) << c.text << " failed with " << static_cast<int>(error);
      EXPECT_NEAR(z.re, c.value, c.tolerance) << c.text;
      EXPECT_EQ(z.im, 0) << c.text;
    } else {
      EXPECT_FALSE(ok) << c.text << " gave " << z.re;
      EXPECT_EQ(static_cast<int>(error), c.error) << c.text;
    }
  }
}

}  // namespace
}  // namespace qm

/*
 * Builds the equation text of a fitted kind from its coefficients in their stored order.
 * Polynomials are written highest power first, and linear and median-median are written slope
 * first, then intercept. The logistic writes c[2] over one plus c[0] times e to the power of minus
 * c[1] times x. Every coefficient passes through AppendRegressionNumber, so all the texts share
 * one number format at the given precision.
 */
#include "math/regressions/RegressionText.h"

#include <cstddef>

#include "math/format/FormatNumber.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

// "+" only before a coefficient that is 0 or positive; a negative one brings its own sign.
void AppendSigned(std::u16string& text, double x, int precision) {
  // A negative x gets its minus from AppendRegressionNumber; -0.0 also compares >= 0.0, so it gets
  // a plus as well.
  if (x >= 0.0) text.push_back(u'+');
  AppendRegressionNumber(text, x, precision);
}

std::u16string PolynomialText(const RealVector& c, int precision) {
  std::u16string text;
  // c must hold at least one coefficient, since an empty c would wrap degree round to the largest
  // size_t.
  const std::size_t degree = c.size() - 1;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const std::size_t power = degree - k;
    if (k == 0)
      AppendRegressionNumber(text, c[k], precision);
    else
      AppendSigned(text, c[k], precision);
    if (power >= 1) text.push_back(u'x');
    if (power >= 2) {
      text.push_back(u'^');
      // The power is written as a single digit, which covers degrees up to 9. For example, c = {2,
      // -1, 3} gives 2x^2-1x+3.
      text.push_back(static_cast<char16_t>(u'0' + power));
    }
  }
  return text;
}

}  // namespace

void AppendRegressionNumber(std::u16string& text, double x, int precision) {
  AppendNumber(text, x, precision, false);
}

std::u16string RegressionEquationText(RegressionKind kind, const RealVector& c, int precision) {
  std::u16string text;
  switch (kind) {
    case RegressionKindCubic:
    case RegressionKindQuadratic:
    case RegressionKindQuartic:
      return PolynomialText(c, precision);
    case RegressionKindNaturalExponential:
      AppendRegressionNumber(text, c[0], precision);
      text.push_back(kGlyphE);
      AppendAscii(text, "^(");
      AppendRegressionNumber(text, c[1], precision);
      AppendAscii(text, "x)");
      break;
    case RegressionKindExponential:
      AppendRegressionNumber(text, c[0], precision);
      text.push_back(u'*');
      AppendRegressionNumber(text, c[1], precision);
      AppendAscii(text, "^x");
      break;
    case RegressionKindLinear:
    case RegressionKindMedianMedian:
      AppendRegressionNumber(text, c[0], precision);
      text.push_back(u'x');
      AppendSigned(text, c[1], precision);
      break;
    case RegressionKindLogarithmic:
      AppendRegressionNumber(text, c[0], precision);
      AppendSigned(text, c[1], precision);
      AppendAscii(text, "ln(x)");
      break;
    case RegressionKindPower:
      AppendRegressionNumber(text, c[0], precision);
      AppendAscii(text, "x^");
      AppendRegressionNumber(text, c[1], precision);
      break;
    case RegressionKindLogistic:
      AppendRegressionNumber(text, c[2], precision);
      AppendAscii(text, "/(1+");
      AppendRegressionNumber(text, c[0], precision);
      text.push_back(u'*');
      text.push_back(kGlyphE);
      AppendAscii(text, "^(");
      // The sign of c[1] is flipped here, so that the stored b appears as the exponent -b*x.
      AppendRegressionNumber(text, -c[1], precision);
      AppendAscii(text, "*x))");
      break;
    case RegressionKindSinusoidal:
      // "+" whatever the sign: "+-" reads back as plus minus.
      AppendRegressionNumber(text, c[0], precision);
      AppendAscii(text, "*sin(");
      AppendRegressionNumber(text, c[1], precision);
      AppendAscii(text, "*x+");
      AppendRegressionNumber(text, c[2], precision);
      AppendAscii(text, ")+");
      AppendRegressionNumber(text, c[3], precision);
      break;
    // RegressionKindNone yields an empty text.
    case RegressionKindNone:
      break;
  }
  return text;
}

}  // namespace qm

/*
 * Routes a regression kind code to its fitter. The three polynomial kinds share FitPolynomial,
 * with degrees 2, 3 and 4, and each other kind has a fitter of its own. The fitter's error code,
 * or RegressionErrorNone, comes straight back to the caller.
 */
#include "math/regressions/Regression.h"

namespace qm {

RegressionError FitRegression(int kind, RegressionResult& result, const RealVector& xs, const RealVector& ys,
                              int precision) {
  switch (kind) {
    case RegressionKindCubic: return FitPolynomial(result, xs, ys, 3, precision);
    case RegressionKindQuadratic: return FitPolynomial(result, xs, ys, 2, precision);
    case RegressionKindQuartic: return FitPolynomial(result, xs, ys, 4, precision);
    case RegressionKindNaturalExponential: return FitNaturalExponential(result, xs, ys, precision);
    case RegressionKindExponential: return FitExponential(result, xs, ys, precision);
    case RegressionKindLinear: return FitLinear(result, xs, ys, precision);
    case RegressionKindLogarithmic: return FitLogarithmic(result, xs, ys, precision);
    case RegressionKindLogistic: return FitLogistic(result, xs, ys, precision);
    case RegressionKindMedianMedian: return FitMedianMedian(result, xs, ys, precision);
    case RegressionKindPower: return FitPower(result, xs, ys, precision);
    case RegressionKindSinusoidal: return FitSinusoidal(result, xs, ys, precision);
    // Any code not listed here, RegressionKindNone among them, fits nothing and reports success,
    // leaving result untouched.
    default: return RegressionErrorNone;
  }
}

}  // namespace qm

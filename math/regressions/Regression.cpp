/*
 * Steps shared by the regression fits. BeginRegression rejects empty, unequal or non-finite lists
 * before a fit. FinishRegression stores the coefficients and their equation text only after every
 * coefficient proves finite. A fit that fails there leaves the result as it was.
 */
#include "math/regressions/Regression.h"

#include <cmath>

#include "math/regressions/RegressionFinish.h"
#include "math/regressions/RegressionText.h"

namespace qm {

// Both empty lists report too few points rather than a mismatch, because the zero test comes
// first.
RegressionError CheckRegressionLists(std::size_t xCount, std::size_t yCount) {
  if (xCount == 0 || yCount == 0) return RegressionErrorTooFewPoints;
  if (xCount != yCount) return RegressionErrorLengthMismatch;
  return RegressionErrorNone;
}

void ResetRegressionResult(RegressionResult& result) {
  result.equation.clear();
  result.coefficients.clear();
}

RegressionError BeginRegression(const RealVector& xs, const RealVector& ys) {
  // RegressionErrorNone is 0, so only a real error leaves here.
  if (RegressionError e = CheckRegressionLists(xs.size(), ys.size())) return e;
  // Data values come finite from the editor; one that is not could only
  // give coefficients that are not finite either.
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return RegressionErrorTooFewPoints;
  return RegressionErrorNone;
}

// Compares the inclusive range first..last, so last must be below v.size(). A range of one element
// is all equal.
bool AllEqual(const RealVector& v, std::size_t first, std::size_t last) {
  for (std::size_t i = first + 1; i <= last; ++i)
    if (v[i] != v[first]) return false;
  return true;
}

// Zero, subnormal, infinite and not-a-number results all give false, so the caller can reject a
// scale factor that cannot hold.
bool ExpInRange(double v, double& out) {
  out = Exp(v);
  return std::isnormal(out);
}

RegressionError FinishRegression(RegressionResult& result, RegressionKind kind, const RealVector& coefficients,
                                 int precision) {
  for (double c : coefficients)
    if (!std::isfinite(c)) return RegressionErrorTooFewPoints;
  result.coefficients = coefficients;
  result.equation = RegressionEquationText(kind, coefficients, precision);
  return RegressionErrorNone;
}

}  // namespace qm

#include "math/regressions/Regression.h"

#include <cmath>
#include <limits>

#include "math/regressions/RegressionFinish.h"
#include "math/regressions/RegressionText.h"

namespace qm {

RegressionError CheckRegressionLists(std::size_t xCount, std::size_t yCount) {
  if (xCount == 0 || yCount == 0) return RegressionErrorTooFewPoints;
  if (xCount != yCount) return RegressionErrorLengthMismatch;
  return RegressionErrorNone;
}

void ResetRegressionResult(RegressionResult& result) {
  result.equation.clear();
  result.coefficients.clear();
}

RegressionError BeginRegression(RegressionResult& result, const RealVector& xs, const RealVector& ys) {
  ResetRegressionResult(result);
  if (RegressionError e = CheckRegressionLists(xs.size(), ys.size())) return e;
  // Data values come finite from the editor; one that is not could only
  // give coefficients that are not finite either.
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return RegressionErrorTooFewPoints;
  return RegressionErrorNone;
}

double RegressionSpread(double n, double sum, double sumSquares) {
  const double spread = n * sumSquares - sum * sum;
  // Equal values leave a few units of rounding in the last places of n*sum(v^2).
  const double noise = 64.0 * std::numeric_limits<double>::epsilon() * std::fabs(n * sumSquares);
  if (!(spread > noise)) return 0.0;
  return spread;
}

bool RegressionInvert(RealMatrix& a) {
  const std::size_t n = a.size();
  RealMatrix work(a);
  if (n == 0 || !RealMatrixAugment(work, RealMatrixIdentity(n)) || RealMatrixColumnCount(work) != 2 * n) return false;
  RealMatrixRowReduce(work);
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < 2 * n; ++c) {
      const double e = work[r][c];
      if (!std::isfinite(e)) return false;
      if (c < n && std::fabs(e - (r == c ? 1.0 : 0.0)) > 1e-9) return false;
    }
  }
  RealMatrixEraseColumns(work, 0, n);
  a = work;
  return true;
}

RegressionError FinishRegression(RegressionResult& result, RegressionKind kind, const RealVector& coefficients,
                                 int precision) {
  ResetRegressionResult(result);
  for (double c : coefficients)
    if (!std::isfinite(c)) return RegressionErrorTooFewPoints;
  result.coefficients = coefficients;
  result.equation = RegressionEquationText(kind, coefficients, precision);
  return RegressionErrorNone;
}

}  // namespace qm

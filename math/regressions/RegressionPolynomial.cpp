// Least-squares polynomials. The normal equations in the powers of x are
// hopeless for data such as years (x^8 near 2.6e26 beside 1), so the fit
// solves in t = (x - centre) / halfWidth, which lies in [-1, 1], by Householder
// QR, and only then expands the result back into powers of x.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/regressions/RegressionFinish.h"

namespace qm {
namespace {

std::size_t DistinctCount(const RealVector& values) {
  RealVector sorted(values);
  std::sort(sorted.begin(), sorted.end());
  return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

// Solves min |v*beta - y| for the n x m matrix v (n >= m) by Householder
// reflections; false when a column is lost in rounding (rank-deficient).
bool SolveLeastSquares(RealMatrix v, RealVector y, RealVector& beta) {
  const std::size_t n = v.size();
  const std::size_t m = RealMatrixColumnCount(v);
  for (std::size_t k = 0; k < m; ++k) {
    double norm = 0.0;
    for (std::size_t i = k; i < n; ++i) norm = std::hypot(norm, v[i][k]);
    if (norm == 0.0) return false;
    const double alpha = v[k][k] > 0.0 ? -norm : norm;
    // The reflector u = column - alpha*e_k, applied as I - 2uu'/(u'u).
    RealVector u(n, 0.0);
    for (std::size_t i = k; i < n; ++i) u[i] = v[i][k];
    u[k] -= alpha;
    double uu = 0.0;
    for (std::size_t i = k; i < n; ++i) uu += u[i] * u[i];
    if (uu == 0.0) return false;
    for (std::size_t c = k; c < m; ++c) {
      double dot = 0.0;
      for (std::size_t i = k; i < n; ++i) dot += u[i] * v[i][c];
      const double f = 2.0 * dot / uu;
      for (std::size_t i = k; i < n; ++i) v[i][c] -= f * u[i];
    }
    double dot = 0.0;
    for (std::size_t i = k; i < n; ++i) dot += u[i] * y[i];
    const double f = 2.0 * dot / uu;
    for (std::size_t i = k; i < n; ++i) y[i] -= f * u[i];
  }
  // With t in [-1, 1] the diagonal of R is of order 1; a tiny one means the
  // x values are too close together for this degree.
  double largest = 0.0;
  for (std::size_t k = 0; k < m; ++k) largest = std::max(largest, std::fabs(v[k][k]));
  const double floor = largest * 1e3 * std::numeric_limits<double>::epsilon() * static_cast<double>(n);
  beta.assign(m, 0.0);
  for (std::size_t k = m; k-- > 0;) {
    if (!(std::fabs(v[k][k]) > floor)) return false;
    double s = y[k];
    for (std::size_t c = k + 1; c < m; ++c) s -= v[k][c] * beta[c];
    beta[k] = s / v[k][k];
  }
  return true;
}

}  // namespace

RegressionError FitPolynomial(RegressionResult& result, const RealVector& xs, const RealVector& ys, int degree,
                              int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  if (degree < 2 || degree > 4) return RegressionErrorTooFewPoints;
  const std::size_t d = static_cast<std::size_t>(degree);
  const std::size_t n = xs.size();
  if (n <= d) return RegressionErrorTooFewPoints;
  // d+1 coefficients need d+1 different x values.
  if (DistinctCount(xs) <= d) return RegressionErrorTooFewPoints;

  const double low = *std::min_element(xs.begin(), xs.end());
  const double high = *std::max_element(xs.begin(), xs.end());
  const double centre = low + (high - low) * 0.5;
  const double halfWidth = (high - low) * 0.5;
  if (!std::isfinite(centre) || !(halfWidth > 0.0) || !std::isfinite(halfWidth)) return RegressionErrorTooFewPoints;

  RealMatrix v;
  RealMatrixResize(v, n, d + 1);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = (xs[i] - centre) / halfWidth;
    double power = 1.0;
    for (std::size_t k = 0; k <= d; ++k) {
      v[i][k] = power;
      power *= t;
    }
  }
  RealVector beta;
  if (!SolveLeastSquares(v, ys, beta)) return RegressionErrorTooFewPoints;

  // p(x) = sum beta_k ((x - centre)/halfWidth)^k, expanded by Horner's rule in
  // (x - centre): multiply the running polynomial by (x - centre), add the next.
  RealVector power(d + 1, 0.0);  // coefficient of x^k at index k
  for (std::size_t k = d + 1; k-- > 0;) {
    RealVector next(d + 1, 0.0);
    for (std::size_t j = 0; j < d; ++j) {
      next[j + 1] += power[j];
      next[j] -= centre * power[j];
    }
    next[0] += beta[k] / std::pow(halfWidth, static_cast<double>(k));
    power = next;
  }
  RealVector coefficients(power.rbegin(), power.rend());
  const RegressionKind kind = degree == 2   ? RegressionKindQuadratic
                              : degree == 3 ? RegressionKindCubic
                                            : RegressionKindQuartic;
  return FinishRegression(result, kind, coefficients, precision);
}

}  // namespace qm

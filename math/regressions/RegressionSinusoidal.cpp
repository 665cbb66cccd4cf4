// a*sin(b*x+c)+d by damped least squares (Levenberg-Marquardt with Nielsen's
// damping update) for a fixed 30 passes, from a start read off the stretch
// between the last highest and the last lowest point.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/regressions/RegressionFinish.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

struct Sinusoid {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  double d = 0.0;
};

// The two sums of squared residuals the fit uses, each in its own order of
// operations: (a*s + d - y)^2 decides whether a step is taken, (y - a*s - d)^2
// gives the gain ratio. Equal on paper, they differ in the last bits, and the
// decisions they feed show in the digits of the result.
struct ResidualSums {
  double phi = 0.0;
  double squares = 0.0;
};

ResidualSums Residuals(const Sinusoid& p, const RealVector& xs, const RealVector& ys) {
  ResidualSums sums;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double s = std::sin(p.b * xs[i] + p.c);
    const double e = p.a * s + p.d - ys[i];
    const double r = ys[i] - p.a * s - p.d;
    sums.phi += e * e;
    sums.squares += r * r;
  }
  return sums;
}

// The stretch between the last index of each extreme, fitted by a line in x
// after scaling the values to [-1, 1].
bool StartValues(const RealVector& xs, const RealVector& ys, Sinusoid& p) {
  const double high = ListMax(ys);
  const double low = ListMin(ys);
  p.a = (high - low) / 2.0;
  p.d = (high + low) / 2.0;
  if (!(p.a > 0.0) || !std::isfinite(p.a)) return false;
  std::size_t iHigh = 0, iLow = 0;
  for (std::size_t i = 0; i < ys.size(); ++i) {
    if (ys[i] == high) iHigh = i;
    if (ys[i] == low) iLow = i;
  }
  const std::size_t first = std::min(iHigh, iLow);
  const std::size_t last = std::max(iHigh, iLow);
  // The stretch needs two different x to give a line.
  if (AllEqual(xs, first, last)) return false;
  const double scale = 1.0 / p.a;
  double sx = 0.0, su = 0.0, sxu = 0.0, sxx = 0.0;
  for (std::size_t i = first; i <= last; ++i) {
    const double u = (ys[i] - p.d) * scale;
    sx += xs[i];
    su += u;
    sxu += xs[i] * u;
    sxx += xs[i] * xs[i];
  }
  const double m = static_cast<double>(last - first + 1);
  const double spread = m * sxx - sx * sx;
  p.b = (m * sxu - su * sx) / spread;
  p.c = (sxx * su - sx * sxu) / spread;
  return std::isfinite(p.b) && std::isfinite(p.c);
}

// a, b >= 0 and c in (-pi, pi], the same curve. A phase far out of range is
// first folded by fmod, so that the steps of 2 pi stay few.
void Normalise(Sinusoid& p) {
  if (p.a < 0.0) {
    p.a = -p.a;
    p.c += kPi;
  }
  if (p.b < 0.0) {
    p.b = -p.b;
    p.c = kPi - p.c;
  }
  const double twoPi = 2.0 * kPi;
  if (std::fabs(p.c) > 64.0 * twoPi) p.c = std::fmod(p.c, twoPi);
  while (p.c < 0.0) p.c += twoPi;
  while (p.c > kPi) p.c -= twoPi;
}

RealMatrix ScaledIdentity(double mu) {
  RealMatrix f = RealMatrixIdentity(4);
  for (std::size_t i = 0; i < 4; ++i) f[i][i] = mu;
  return f;
}

}  // namespace

RegressionError FitSinusoidal(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                              int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  // The fit runs in x minus the smallest x; the phase moves back at the end.
  const double x0 = ListMin(xs);
  const RealVector shifted = RealVectorPlusScalar(xs, -x0);
  Sinusoid p;
  // Constant data have no amplitude to start from.
  if (!StartValues(shifted, ys, p)) return RegressionErrorTooFewPoints;

  const std::size_t n = shifted.size();
  double mu = 0.01;
  double nu = 2.0;
  RealMatrix damping = ScaledIdentity(mu);
  for (int pass = 0; pass < 30; ++pass) {
    RealMatrix jacobian;
    RealMatrix residual;
    RealMatrixResize(jacobian, n, 4);
    RealMatrixResize(residual, n, 1);
    for (std::size_t i = 0; i < n; ++i) {
      const double s = std::sin(p.b * shifted[i] + p.c);
      const double c = std::cos(p.b * shifted[i] + p.c);
      residual[i][0] = ys[i] - p.a * s - p.d;
      jacobian[i] = {s, p.a * shifted[i] * c, p.a * c, 1.0};
    }
    const ResidualSums sums = Residuals(p, shifted, ys);
    RealMatrix transposed(jacobian);
    RealMatrixTranspose(transposed);
    RealMatrix normal = RealMatrixProduct(transposed, jacobian);
    if (pass == 0)
      for (const RealVector& row : normal)
        for (double e : row) mu = std::max(mu, e);
    RealMatrix gradient = RealMatrixProduct(transposed, residual);  // J'r

    RealMatrix system = RealMatrixSum(normal, damping);
    if (!RealMatrixInvert(system)) return RegressionErrorTooFewPoints;
    RealMatrixMultiplyInPlace(system, gradient);
    const RealVector delta = {system[0][0], system[1][0], system[2][0], system[3][0]};
    const Sinusoid candidate{p.a + delta[0], p.b + delta[1], p.c + delta[2], p.d + delta[3]};

    const ResidualSums candidateSums = Residuals(candidate, shifted, ys);
    double predicted = 0.0;  // delta'(mu*delta + J'r)
    for (std::size_t k = 0; k < 4; ++k) predicted += delta[k] * (mu * delta[k] + gradient[k][0]);
    const double rho = (sums.squares - candidateSums.squares) / predicted;
    if (candidateSums.phi > sums.phi) {
      mu *= nu;
      nu *= 2.0;
    } else {
      p = candidate;
      const double g = 1.0 - std::pow(2.0 * rho - 1.0, 3.0);
      mu *= g > 0.33333333333 ? g : 0.3333333333333;
      nu = 2.0;
    }
    damping = ScaledIdentity(mu);
  }
  p.c -= p.b * x0;
  if (!std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.c) || !std::isfinite(p.d))
    return RegressionErrorTooFewPoints;
  Normalise(p);
  return FinishRegression(result, RegressionKindSinusoidal, {p.a, p.b, p.c, p.d}, precision);
}

}  // namespace qm

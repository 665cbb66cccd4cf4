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

double SquaredResiduals(const Sinusoid& p, const RealVector& xs, const RealVector& ys) {
  double phi = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double e = p.a * std::sin(p.b * xs[i] + p.c) + p.d - ys[i];
    phi += e * e;
  }
  return phi;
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
  const double spread = RegressionSpread(m, sx, sxx);
  if (spread == 0.0) return false;
  p.b = (m * sxu - su * sx) / spread;
  p.c = (sxx * su - sx * sxu) / spread;
  return std::isfinite(p.b) && std::isfinite(p.c);
}

// a, b >= 0 and c in (-pi, pi], the same curve.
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
  p.c = std::fmod(p.c, twoPi);
  if (p.c < 0.0) p.c += twoPi;
  if (p.c > kPi) p.c -= twoPi;
}

RealMatrix ScaledIdentity(double mu) {
  RealMatrix f = RealMatrixIdentity(4);
  for (std::size_t i = 0; i < 4; ++i) f[i][i] = mu;
  return f;
}

}  // namespace

RegressionError FitSinusoidal(RegressionResult& result, const RealVector& xs, const RealVector& ys,
                              int precision) {
  if (RegressionError e = BeginRegression(result, xs, ys)) return e;
  Sinusoid p;
  // Constant data have no amplitude to start from.
  if (!StartValues(xs, ys, p)) return RegressionErrorTooFewPoints;

  const std::size_t n = xs.size();
  double mu = 0.01;
  double nu = 2.0;
  RealMatrix damping = ScaledIdentity(mu);
  for (int pass = 0; pass < 30; ++pass) {
    RealMatrix jacobian;
    RealMatrix residual;
    RealMatrixResize(jacobian, n, 4);
    RealMatrixResize(residual, n, 1);
    double phi = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const double s = std::sin(p.b * xs[i] + p.c);
      const double c = std::cos(p.b * xs[i] + p.c);
      residual[i][0] = ys[i] - p.a * s - p.d;
      phi += residual[i][0] * residual[i][0];
      jacobian[i] = {s, p.a * xs[i] * c, p.a * c, 1.0};
    }
    RealMatrix transposed(jacobian);
    RealMatrixTranspose(transposed);
    RealMatrix normal = RealMatrixProduct(transposed, jacobian);
    if (pass == 0)
      for (const RealVector& row : normal)
        for (double e : row) mu = std::max(mu, e);
    RealMatrix gradient = RealMatrixProduct(transposed, residual);  // J'r

    RealMatrix system = RealMatrixSum(normal, damping);
    if (!RegressionInvert(system)) return RegressionErrorTooFewPoints;
    RealMatrixMultiplyInPlace(system, gradient);
    const RealVector delta = {system[0][0], system[1][0], system[2][0], system[3][0]};
    const Sinusoid candidate{p.a + delta[0], p.b + delta[1], p.c + delta[2], p.d + delta[3]};

    const double phiCandidate = SquaredResiduals(candidate, xs, ys);
    double predicted = 0.0;  // delta'(mu*delta + J'r)
    for (std::size_t k = 0; k < 4; ++k) predicted += delta[k] * (mu * delta[k] + gradient[k][0]);
    const double rho = (phi - phiCandidate) / predicted;
    if (phiCandidate > phi) {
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
  if (!std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.c) || !std::isfinite(p.d))
    return RegressionErrorTooFewPoints;
  Normalise(p);
  return FinishRegression(result, RegressionKindSinusoidal, {p.a, p.b, p.c, p.d}, precision);
}

}  // namespace qm

// c/(1+a*e^(-b*x)), fitted in the parameters (w, k, S) of S/(w+e^(-k*x)) by
// Newton steps on the sum of squared residuals, with a step-halving search and
// a parabolic step, for a fixed 25 passes.

#include <cmath>
#include <cstddef>

#include "math/regressions/RealMatrix.h"
#include "math/regressions/Regression.h"
#include "math/regressions/RegressionFinish.h"

namespace qm {
namespace {

struct Logistic {
  double w = 0.0;
  double k = 0.0;
  double s = 0.0;
};

Logistic Moved(const Logistic& p, double t, const RealMatrix& delta) {
  return {p.w + t * delta[0][0], p.k + t * delta[1][0], p.s + t * delta[2][0]};
}

double Residuals(const Logistic& p, const RealVector& xs, const RealVector& ys) {
  double phi = 0.0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double e = p.s / (p.w + Exp(-p.k * xs[i])) - ys[i];
    phi += e * e;
  }
  return phi;
}

// Half the negative gradient (m) and half the Hessian (h) of the residual sum.
void NewtonSystem(const Logistic& p, const RealVector& xs, const RealVector& ys, RealMatrix& m, RealMatrix& h) {
  m.clear();
  h.clear();
  RealMatrixResize(m, 3, 1);
  RealMatrixResize(h, 3, 3);
  const double s = p.s;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double x = xs[i];
    const double y = ys[i];
    const double e = Exp(-p.k * x);
    const double d = p.w + e;
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double r = y - s / d;
    const double u = 2.0 * y - 3.0 * s / d;
    const double v = y - 2.0 * s / d;
    m[0][0] += -s * r / d2;
    m[1][0] += s * x * e * r / d2;
    m[2][0] += r / d;
    h[0][0] += -s * u / d3;
    h[0][1] += s * x * e * u / d3;
    h[1][1] += s * x * x * e * (p.w * r - e * v) / d3;
    h[2][0] += v / d2;
    h[2][1] += -x * e * v / d2;
    h[2][2] += 1.0 / d2;
  }
  h[1][0] = h[0][1];
  h[0][2] = h[2][0];
  h[1][2] = h[2][1];
}

}  // namespace

RegressionError FitLogistic(RegressionResult& result, const RealVector& xs, const RealVector& ys, int precision) {
  if (RegressionError e = BeginRegression(xs, ys)) return e;
  const std::size_t n = xs.size();
  // Equal first and last y give no start (q = 0): nothing is fitted and the
  // earlier result stays, as a success.
  const double q = ys[n - 1] / ys[0] - 1.0;
  if (q == 0.0) return RegressionErrorNone;
  // A zero first y would start from infinity.
  if (!std::isfinite(q)) return RegressionErrorTooFewPoints;

  // The fit runs in x minus the smallest x, where e^(-k*x) stays in range for
  // data such as years; a = 1/w moves back by the factor e^(k*x0) at the end.
  const double x0 = ListMin(xs);
  const RealVector shifted = RealVectorPlusScalar(xs, -x0);
  Logistic p;
  p.w = 1.0 / q;
  p.s = ys[n - 1] * p.w;
  const std::size_t mid = static_cast<std::size_t>(static_cast<double>(n + 1) * 0.5) - 1;
  // A middle x at the smallest x would start from infinity too.
  p.k = -std::log(p.s / ys[mid] - p.w) / shifted[mid];
  if (!std::isfinite(p.w) || !std::isfinite(p.k) || !std::isfinite(p.s)) return RegressionErrorTooFewPoints;

  double phi0 = Residuals(p, shifted, ys);
  RealMatrix m, h;
  for (int pass = 0; pass < 25; ++pass) {
    NewtonSystem(p, shifted, ys, m, h);
    if (!RealMatrixInvert(h)) return RegressionErrorTooFewPoints;
    RealMatrixMultiplyInPlace(h, m);
    const RealMatrix& delta = h;

    // The search runs against delta, the points after it along it.
    double t = 1.0;
    Logistic trial;
    double phiTrial = 0.0;
    do {
      trial = Moved(p, -t, delta);
      phiTrial = Residuals(trial, shifted, ys);
      if (t < 0.0001) {
        t = 1.5707963267948966;
        break;
      }
      t /= 2.0;
    } while (phiTrial > phi0);

    const double phiHalf = Residuals(Moved(p, t / 2.0, delta), shifted, ys);
    const double lambda = (phiTrial - 4.0 * phiHalf + 3.0 * phi0) / (4.0 * (phiTrial - 2.0 * phiHalf + phi0));
    const Logistic parabolic = Moved(p, lambda, delta);
    const double phiParabolic = Residuals(parabolic, shifted, ys);
    if (phiParabolic < phiTrial) {
      p = parabolic;
      phi0 = phiParabolic;
    } else {
      p = trial;
      phi0 = phiTrial;
    }
  }
  // a = (1/w) * e^(k*x0), through the logarithm so that neither factor
  // overflows alone; a value outside the double range fails the fit.
  const double shiftedA = 1.0 / p.w;
  double a = 0.0;
  if (x0 == 0.0 || shiftedA == 0.0) {
    a = shiftedA;
  } else {
    double magnitude = 0.0;
    if (!ExpInRange(std::log(std::fabs(shiftedA)) + p.k * x0, magnitude)) return RegressionErrorTooFewPoints;
    a = shiftedA < 0.0 ? -magnitude : magnitude;
  }
  return FinishRegression(result, RegressionKindLogistic, {a, p.k, p.s * shiftedA}, precision);
}

}  // namespace qm

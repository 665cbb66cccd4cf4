#include <cmath>

#include "graph/plot2d/PlotPoints.h"

namespace qm {
namespace {

// Walks from x0 in steps of kRefineStep in the direction given while
// holds(new value, previous value) is true; the answer is the last point at
// which it held (x0 itself when the first step already fails). A walk that
// still holds after the last allowed step has found nothing.
template <class Holds>
bool WalkWhile(const PlotFunction& f, double x0, double y0, int direction, Holds holds,
               RefinedPoint& out) {
  RefinedPoint last{x0, y0};
  for (int n = 1; n <= kRefineMaxSteps; ++n) {
    const double x = x0 + direction * n * kRefineStep;
    double y = 0.0;
    if (!f(x, y)) return false;
    if (!holds(y, last.y)) {
      out = last;
      return true;
    }
    last = RefinedPoint{x, y};
  }
  return false;
}

template <class Better>
bool RefineExtremum(const PlotFunction& f, double x0, Better better, RefinedPoint& out) {
  double y0 = 0.0;
  double left = 0.0;
  double right = 0.0;
  if (!f(x0, y0) || !f(x0 - kRefineStep, left)) return false;
  auto holds = [&](double y, double previous) { return !better(previous, y); };
  if (better(left, y0)) return WalkWhile(f, x0, y0, -1, holds, out);
  if (!f(x0 + kRefineStep, right)) return false;
  if (better(right, y0)) return WalkWhile(f, x0, y0, 1, holds, out);
  out = RefinedPoint{x0, y0};
  return true;
}

}  // namespace

// "Holds while each new value is <= the previous one" is "the previous one is
// not better (smaller)".
bool RefineMinimum(const PlotFunction& f, double x0, RefinedPoint& out) {
  return RefineExtremum(f, x0, [](double a, double b) { return a < b; }, out);
}

bool RefineMaximum(const PlotFunction& f, double x0, RefinedPoint& out) {
  return RefineExtremum(f, x0, [](double a, double b) { return a > b; }, out);
}

bool RefineZero(const PlotFunction& f, double x0, RefinedPoint& out) {
  double y0 = 0.0;
  if (!f(x0, y0)) return false;
  if (std::fabs(y0) < kRefineTolerance) {
    out = RefinedPoint{x0, y0};
    return true;
  }
  double left = 0.0;
  double right = 0.0;
  if (!f(x0 - kRefineStep, left) || !f(x0 + kRefineStep, right)) return false;
  const int direction = std::fabs(left) < std::fabs(right) ? -1 : 1;
  const double next = direction < 0 ? left : right;
  if (next < 0) {
    return WalkWhile(f, x0, y0, direction, [](double y, double) { return y <= kRefineTolerance; }, out);
  }
  return WalkWhile(f, x0, y0, direction, [](double y, double) { return y >= kRefineTolerance; }, out);
}

bool RefineIntersection(const PlotFunction& a, const PlotFunction& b, double x0, RefinedPoint& out) {
  auto difference = [&](double x, double& d, double& ya) {
    double yb = 0.0;
    if (!a(x, ya) || !b(x, yb)) return false;
    d = std::fabs(ya - yb);
    return true;
  };
  double y0 = 0.0;
  double yb0 = 0.0;
  if (!a(x0, y0) || !b(x0, yb0)) return false;
  if (y0 == yb0) {
    out = RefinedPoint{x0, y0};
    return true;
  }
  double dLeft = 0.0;
  double dRight = 0.0;
  double ignored = 0.0;
  if (!difference(x0 - kRefineStep, dLeft, ignored) || !difference(x0 + kRefineStep, dRight, ignored)) {
    return false;
  }
  const int direction = dLeft < dRight ? -1 : 1;
  for (int n = 1; n <= kRefineMaxSteps; ++n) {
    const double x = x0 + direction * n * kRefineStep;
    double d = 0.0;
    double ya = 0.0;
    if (!difference(x, d, ya)) return false;
    if (d < kRefineTolerance) {
      out = RefinedPoint{x, ya};
      return true;
    }
  }
  return false;
}

bool ConfirmZeroBetween(const PlotFunction& f, double x0, double x1, double tolerance) {
  double f0 = 0.0;
  double f1 = 0.0;
  if (!f(x0, f0) || !f(x1, f1)) return false;
  return ConfirmZeroFrom(f, x0, f0, x1, f1, tolerance);
}

namespace {

// Regula falsi with the Illinois rule: each step takes the point where the
// line through the bracket's ends crosses 0 and keeps the part that still
// changes sign; an end kept twice in a row has its value halved, so the
// bracket closes from both sides. Near a simple zero each step multiplies
// the digits found by about 1.4, so a zero is found within the tolerance in
// a handful of evaluations, where halving takes some fifteen. Gives up
// (false) after kInterpolationSteps, when an evaluation fails or when the
// line leaves the bracket, which only a pole or a jump does.
constexpr int kInterpolationSteps = 10;

bool InterpolateToZero(const PlotFunction& f, double x0, double f0, double x1, double f1, double tolerance) {
  for (int step = 0; step < kInterpolationSteps; ++step) {
    const double x = x1 - f1 * (x1 - x0) / (f1 - f0);
    if (!(std::fmin(x0, x1) < x && x < std::fmax(x0, x1))) return false;
    double fx = 0.0;
    if (!f(x, fx)) return false;
    if (std::fabs(fx) < tolerance) return true;
    if ((fx < 0) != (f1 < 0)) {
      x0 = x1;
      f0 = f1;
    } else {
      f0 /= 2;
    }
    x1 = x;
    f1 = fx;
  }
  return false;
}

}  // namespace

bool ConfirmZeroFrom(const PlotFunction& f, double x0, double f0, double x1, double f1, double tolerance) {
  if (std::fabs(f0) < tolerance || std::fabs(f1) < tolerance) return true;
  if ((f0 < 0) == (f1 < 0)) return false;
  if (InterpolateToZero(f, x0, f0, x1, f1, tolerance)) return true;
  // Nothing within the tolerance yet: a pole, a jump, or a zero the lines
  // did not reach. Each halving keeps the half whose ends still lie on
  // opposite sides; it ends when the middle is one of the ends (some 60
  // halvings for a bracket a pixel wide).
  for (int halving = 0; halving < 2100; ++halving) {
    const double middle = x0 + (x1 - x0) / 2;
    if (middle == x0 || middle == x1) break;
    double fm = 0.0;
    if (!f(middle, fm)) return false;
    if (std::fabs(fm) < tolerance) return true;
    if ((fm < 0) == (f0 < 0)) {
      x0 = middle;
      f0 = fm;
    } else {
      x1 = middle;
    }
  }
  return false;
}

}  // namespace qm

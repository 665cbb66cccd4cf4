// Where two curves really meet along a run of columns at which their pixels
// meet: the model values decide, so that one crossing is one mark however
// many columns the two curves share on screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph/plot2d/PlotPoints.h"

namespace qm {
namespace {

constexpr double kNoGap = std::numeric_limits<double>::infinity();

// A golden-section search halves a pixel's width some 75 times before the
// bracket stops shrinking; a touch's lowest point is long found by then.
constexpr int kTouchSearchSteps = 80;
constexpr double kGoldenRatio = 0.6180339887498949;

// Curves that only run close have a smooth lowest gap well above the
// tolerance: once the gaps at the bracket's two inner points agree with
// the lowest one to this part of it for kFlatSteps steps in a row, the
// gap is flat across the bracket and narrowing it cannot bring the curves
// to the same value. A level this far above the tolerance leaves rounding
// no say, and the steps in a row leave chance none on a curve that
// oscillates within the bracket.
constexpr double kFlatSpread = 1e-4;
constexpr double kFlatLevel = 1e3 * kSameValueTolerance;
constexpr int kFlatSteps = 3;

bool IsFlatAbove(double lowest, double gc, double gd) {
  return lowest > kFlatLevel && std::max(gc, gd) - lowest <= kFlatSpread * lowest;
}

enum Side : int8_t { kBelow = -1, kSame = 0, kAbove = 1, kUnknown = 2 };

// Which side of b the value a lies on at x, and how far apart the two are as
// a part of the larger of them (or of 1, near 0): kNoGap where they cannot
// be evaluated. difference gets a - b.
Side SideOf(const PlotPair& pair, double x, double& gap, double& difference) {
  double a = 0.0;
  double b = 0.0;
  gap = kNoGap;
  if (!pair(x, a, b) || !std::isfinite(a) || !std::isfinite(b)) return kUnknown;
  const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
  difference = a - b;
  gap = std::fabs(difference) / scale;
  if (gap <= kSameValueTolerance) return kSame;
  return a < b ? kBelow : kAbove;
}

double GapAt(const PlotPair& pair, double x) {
  double gap = kNoGap;
  double difference = 0.0;
  SideOf(pair, x, gap, difference);
  return gap;
}

bool ChangesSides(Side before, Side after) {
  return (before == kBelow && after == kAbove) || (before == kAbove && after == kBelow);
}

struct Lowest {
  double x = 0.0;
  double gap = kNoGap;
  void Take(double at, double value) {
    if (value < gap) {
      x = at;
      gap = value;
    }
  }
};

// The smallest gap between lo and hi: a touch is one lowest point, and the
// few pixels around the smallest sampled gap hold only one.
Lowest SmallestGapBetween(const PlotPair& pair, double lo, double hi) {
  Lowest lowest;
  double c = hi - kGoldenRatio * (hi - lo);
  double d = lo + kGoldenRatio * (hi - lo);
  double gc = GapAt(pair, c);
  double gd = GapAt(pair, d);
  lowest.Take(c, gc);
  lowest.Take(d, gd);
  int flatSteps = 0;
  for (int step = 0; step < kTouchSearchSteps && lowest.gap > kSameValueTolerance; ++step) {
    flatSteps = IsFlatAbove(lowest.gap, gc, gd) ? flatSteps + 1 : 0;
    if (flatSteps == kFlatSteps) break;
    if (gc < gd) {
      hi = d;
      d = c;
      gd = gc;
      c = hi - kGoldenRatio * (hi - lo);
      gc = GapAt(pair, c);
      lowest.Take(c, gc);
    } else {
      lo = c;
      c = d;
      gc = gd;
      d = lo + kGoldenRatio * (hi - lo);
      gd = GapAt(pair, d);
      lowest.Take(d, gd);
    }
    if (!(lo < c && c < d && d < hi)) break;  // no double lies between them any more
  }
  return lowest;
}

}  // namespace

void FindMeetings(const PlotPair& pair, const double* xs, std::size_t count, std::vector<std::size_t>& at,
                  double tolerance) {
  at.clear();
  if (count < 2) return;
  const PlotFunction difference = [&pair](double x, double& d) {
    double a = 0.0;
    double b = 0.0;
    if (!pair(x, a, b)) return false;
    d = a - b;
    return true;
  };
  // The closest columns are kept for the touch search below.
  std::size_t closest = 0;
  double closestGap = kNoGap;
  Side before = kUnknown;
  double differenceBefore = 0.0;
  for (std::size_t k = 0; k < count; ++k) {
    double gap = kNoGap;
    double d = 0.0;
    const Side side = SideOf(pair, xs[k], gap, d);
    if (gap < closestGap) {
      closest = k;
      closestGap = gap;
    }
    // The column before the run only gives the side the run starts from.
    if (k > 0 && side == kSame) {
      if (before != kSame || k == 1) at.push_back(k);
    } else if (k > 0 && ChangesSides(before, side) &&
               ConfirmZeroFrom(difference, xs[k - 1], differenceBefore, xs[k], d, tolerance)) {
      at.push_back(k);
    }
    before = side;
    differenceBefore = d;
  }
  if (!at.empty()) return;

  // No crossing: perhaps a touch, around the columns where the curves come
  // closest.
  if (closestGap == kNoGap) return;
  const double lo = xs[closest > 0 ? closest - 1 : 0];
  const double hi = xs[std::min(closest + 1, count - 1)];
  const Lowest lowest = SmallestGapBetween(pair, lo, hi);
  if (lowest.gap > kSameValueTolerance) return;
  std::size_t nearest = 1;
  for (std::size_t k = 2; k < count; ++k) {
    if (std::fabs(xs[k] - lowest.x) < std::fabs(xs[nearest] - lowest.x)) nearest = k;
  }
  at.push_back(nearest);
}

}  // namespace qm

#pragma once
// The points of interest of a plotted function: found on its pixel points
// (rows grow downwards, so a minimum is a locally largest row), then, when
// tapped, refined in model coordinates by walking in steps of 1e-5.
//
// The crossing tests are strict (the two sides' product is below 0), for
// zeros and intersections alike.

#include <cstddef>
#include <functional>
#include <vector>

#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

enum PointKind : int {
  PointKindNone = -1,
  PointKindMinimum = 0,
  PointKindMaximum = 1,
  PointKindZero = 2,
  PointKindIntersection = 3,
};

// Whether the curve really crosses between two columns where its pixels
// change sides (a pole changes sides too, without crossing).
using CrossingCheck = std::function<bool(int32_t columnBefore, int32_t columnAfter)>;

// Where two curves really cross or touch along a run of neighbouring columns
// at which their pixels meet or change sides. columns holds the column
// before the run, the run's own and, where the curves go on, the column
// after it; the answer is positions (1 .. count - 1) in rising order, each
// giving a mark at the run's column nearest to it. A pole or a near miss
// gives none.
using MeetingSearch =
    std::function<void(const int32_t* columns, std::size_t count, std::vector<std::size_t>& at)>;

void FindMinima(const Point* points, std::size_t count, std::vector<Point>& out);
void FindMaxima(const Point* points, std::size_t count, std::vector<Point>& out);
// originRow: the row of y = 0. A change of sides counts only when confirm
// (if given) accepts it; points on the row always count.
void FindZeros(const Point* points, std::size_t count, int32_t originRow, std::vector<Point>& out,
               const CrossingCheck& confirm = {});
// Points of the two curves are paired by equal columns (both arrays rise in
// x), so a curve with a gap or a later start still meets the other. A
// column is a candidate where the rows are equal or one curve's segment
// passes the other's row; neighbouring candidates are one run, since two
// curves that meet at a shallow angle share rows for several columns. Each
// run gets the marks that search (if given) finds in it; without one, a
// mark at its first candidate. A mark is the second curve's point where the
// rows are equal or the first curve's segment passes, else the first's.
void FindIntersections(const Point* a, std::size_t countA, const Point* b, std::size_t countB,
                       std::vector<Point>& out, const MeetingSearch& search = {});

// A curve's points with the range of their rows, which the intersection
// finder reads to skip curves that cannot meet; described once a frame, it
// serves every pair the curve is in.
struct CurvePoints {
  const Point* points = nullptr;
  std::size_t count = 0;
  int32_t topRow = 0;      // the smallest row
  int32_t bottomRow = -1;  // the largest
};
CurvePoints DescribeCurve(const Point* points, std::size_t count);
void FindIntersections(const CurvePoints& a, const CurvePoints& b, std::vector<Point>& out,
                       const MeetingSearch& search = {});

// y = f(x); false when f cannot be evaluated there.
using PlotFunction = std::function<bool(double x, double& y)>;

struct RefinedPoint {
  double x = 0.0;
  double y = 0.0;
};

constexpr double kRefineStep = 1e-5;
constexpr int kRefineMaxSteps = 10000;
constexpr double kRefineTolerance = 1e-5;

// Each returns false when an evaluation fails or the walk needs more than
// kRefineMaxSteps steps. Minimum, maximum and zero give the last x at which
// the walk held; an intersection the first x at which |A - B| < 1e-5, with
// A's value there.
bool RefineMinimum(const PlotFunction& f, double x0, RefinedPoint& out);
bool RefineMaximum(const PlotFunction& f, double x0, RefinedPoint& out);
bool RefineZero(const PlotFunction& f, double x0, RefinedPoint& out);
bool RefineIntersection(const PlotFunction& a, const PlotFunction& b, double x0, RefinedPoint& out);

// Whether f has a zero between x0 and x1, where its samples lie on opposite
// sides of 0: a zero is a point where |f| < tolerance, searched for by
// interpolation and, where that finds none, by halving the bracket down to
// the last bit. At a pole (or a jump) |f| stays large however close the
// halving gets, so it is no zero; a failed evaluation during the halving
// confirms nothing. The search stops at the first point within the
// tolerance: the mark's pixel is the column's, so a plot asks for no more
// than that the value comes within half a pixel of 0.
bool ConfirmZeroBetween(const PlotFunction& f, double x0, double x1, double tolerance = kRefineTolerance);
// The same with f's values at the ends already known.
bool ConfirmZeroFrom(const PlotFunction& f, double x0, double f0, double x1, double f1,
                     double tolerance = kRefineTolerance);

// The two values compared at x (two curves, or a curve and 0); false when
// either cannot be evaluated there.
using PlotPair = std::function<bool(double x, double& a, double& b)>;

// Two values that agree to this part of the larger of them (or of 1, near
// 0) are the same value: rounding alone parts them.
constexpr double kSameValueTolerance = 16 * 2.220446049250313e-16;

// The marks of one run of neighbouring columns at xs[0] .. xs[count - 1]
// (xs[0] the column before the run), as MeetingSearch answers them:
//  - each group of neighbouring columns at which the two values are the
//    same, marked at its first column;
//  - each change of sides between two columns that ConfirmZeroBetween
//    accepts on the difference with the tolerance given (a pole changes
//    sides without crossing), marked at the column after it;
//  - with neither, a touch: the smallest gap between the columns, searched
//    down to where the values are the same, marked at the nearest column.
// Curves that only run close (x^2 and x^2 + 1E-9) get none.
void FindMeetings(const PlotPair& pair, const double* xs, std::size_t count, std::vector<std::size_t>& at,
                  double tolerance = kRefineTolerance);

}  // namespace qm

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

void FindMinima(const Point* points, std::size_t count, std::vector<Point>& out);
void FindMaxima(const Point* points, std::size_t count, std::vector<Point>& out);
// originRow: the row of y = 0. A change of sides counts only when confirm
// (if given) accepts it; points on the row always count.
void FindZeros(const Point* points, std::size_t count, int32_t originRow, std::vector<Point>& out,
               const CrossingCheck& confirm = {});
// Points of the two curves are paired by equal columns (both arrays rise in
// x), so a curve with a gap or a later start still meets the other. A
// crossing between columns counts only when confirm (if given) accepts it.
void FindIntersections(const Point* a, std::size_t countA, const Point* b, std::size_t countB,
                       std::vector<Point>& out, const CrossingCheck& confirm = {});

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
// sides of 0: the bracket is halved down to the last bit, and a zero is a
// point where |f| < kRefineTolerance. At a pole (or a jump) |f| stays large
// however close the halving gets, so it is no zero; a failed evaluation
// confirms nothing.
bool ConfirmZeroBetween(const PlotFunction& f, double x0, double x1);

}  // namespace qm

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

void FindMinima(const Point* points, std::size_t count, std::vector<Point>& out);
void FindMaxima(const Point* points, std::size_t count, std::vector<Point>& out);
// originRow: the row of y = 0.
void FindZeros(const Point* points, std::size_t count, int32_t originRow, std::vector<Point>& out);
// Points of the two curves are paired by equal columns (both arrays rise in
// x), so a curve with a gap or a later start still meets the other.
void FindIntersections(const Point* a, std::size_t countA, const Point* b, std::size_t countB,
                       std::vector<Point>& out);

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

}  // namespace qm

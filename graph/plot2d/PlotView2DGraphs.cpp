// The plot area's work on its graphs: computing them, drawing them with
// their points of interest, tracing, and refining a tapped point.
#include <algorithm>
#include <cstddef>

#include "graph/plot2d/Graph2D.h"
#include "graph/plot2d/GraphRadiansScope.h"
#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/SweptGraph2D.h"
#include "math/Settings.h"
#include "ui/widget/UiSettings.h"
#include "ui/draw/Draw.h"
#include "ui/draw/DrawHelpers.h"
#include "ui/draw/Rect.h"

namespace qm {
namespace {

// Half the side of the square around a point of interest that a tap hits.
constexpr int32_t kHitHalfSize = 10;

// The finders work on visible function graphs only.
bool HasFindablePoints(const Graph2D& graph) {
  return graph.IsVisible() && graph.IsValid() && graph.GetKind() == GraphFunction;
}

bool IsSwept(const Graph2D& graph) {
  return graph.GetKind() == GraphParametric || graph.GetKind() == GraphPolar;
}

PlotFunction TraceFunction(Graph2D& graph, double t) {
  return [&graph, t](double x, double& y) {
    double parameter = x;
    return graph.Trace(parameter, t, y);
  };
}

// The point-of-interest kinds a graph's own list is built for, in drawing
// and hit-testing order.
constexpr int kOwnKinds[] = {PointKindMinimum, PointKindMaximum, PointKindZero};

}  // namespace

void PlotView2D::ComputeGraph(Graph2D& graph) {
  GraphRadiansScope radians(gPlot2DRadians);
  graph.ComputePoints(pixels_, left_, width_, xAxis, t_);
  if (graph.UsesTime()) pointsTime_ = t_;
}

void PlotView2D::RecomputeAll() {
  Layout();
  advancing_ = false;
  selection_ = Selection{};
  resumeAfterTap_ = false;
  for (Graph2D* graph : graphs) {
    if (!graph->IsVisible() || !graph->IsValid()) continue;
    graph->AllocatePoints(width_);
    if (graph->UsesTime()) {
      advancing_ = true;
    } else {
      ComputeGraph(*graph);
    }
  }
}

// Graphs that use T are recomputed by the drawing while the time advances;
// when it does not (paused, or a run without loop has ended), nothing else
// would move them with the window.
void PlotView2D::RecomputeAfterDrag() {
  for (Graph2D* graph : graphs) {
    if (!graph->IsVisible()) continue;
    if (!graph->UsesTime() || paused_ || !advancing_) ComputeGraph(*graph);
  }
}

bool PlotView2D::AnyGraphUsesTime() const {
  return std::any_of(graphs.begin(), graphs.end(), [](const Graph2D* g) { return g->UsesTimeVisibly(); });
}

bool PlotView2D::TracedGraphUsesTime() const {
  if (graphs.empty()) return false;
  const int index = std::clamp(tracedGraph_, 0, static_cast<int>(graphs.size()) - 1);
  return graphs[static_cast<size_t>(index)]->UsesTimeVisibly();
}

void PlotView2D::DrawGraphs() {
  const int32_t bottom = top_ + height_;
  int32_t boxPlotsBefore = 0;
  for (Graph2D* graph : graphs) {
    if (graph->UsesTimeVisibly() && advancing_) ComputeGraph(*graph);
    if (graph->GetKind() == GraphBoxPlot) {
      graph->Draw(boxPlotsBefore, width_, height_, origin_.y);
      // Stacked on the box plots actually drawn, so a hidden one leaves no gap.
      if (graph->IsVisible() && graph->IsValid()) ++boxPlotsBefore;
    } else {
      graph->Draw(bottom, width_, height_, origin_.y);
    }
  }
}

void PlotView2D::Trace(const Point& point) {
  if (graphs.empty()) {
    cursor_.shown = false;
    return;
  }
  cursor_.shown = true;
  tracedGraph_ = std::clamp(tracedGraph_, 0, static_cast<int>(graphs.size()) - 1);
  Graph2D& graph = *graphs[static_cast<size_t>(tracedGraph_)];
  double value = 0.0;
  if (IsSwept(graph)) {
    const auto& swept = static_cast<const SweptGraph2D&>(graph);
    const int32_t targetWidth = GetTargetWidth() > 0 ? GetTargetWidth() : width_;
    value = swept.GetStart() + (static_cast<double>(point.x) / targetWidth) * (swept.GetEnd() - swept.GetStart());
  } else {
    value = PixelToX(point.x);
  }
  cursor_.kind = graph.GetKind();
  cursor_.parameter = value;
  if (!graph.IsVisible() || !graph.IsValid()) {
    cursor_.shown = false;
    return;
  }
  double y = 0.0;
  bool traced = false;
  {
    GraphRadiansScope radians(gPlot2DRadians);
    traced = graph.Trace(value, t_, y);
  }
  if (!traced) {
    cursor_.shown = false;
    return;
  }
  cursor_.value = value;
  cursor_.y = y;
  cursor_.column = pixels_.Column(value);
  cursor_.row = pixels_.Row(y);
}

// Half a pixel of the y axis: a value that comes this close to 0 between
// two columns puts the crossing on the mark's row. A plot zoomed in so far
// that half a pixel is below the refiners' tolerance keeps that one.
double PlotView2D::CrossingTolerance() const { return std::max(kRefineTolerance, 0.5 / yScale_); }

CrossingCheck PlotView2D::CrossingOf(const PlotFunction& f) const {
  return [this, &f](int32_t columnBefore, int32_t columnAfter) {
    GraphRadiansScope radians(gPlot2DRadians);
    return ConfirmZeroBetween(f, PixelToX(columnBefore), PixelToX(columnAfter), CrossingTolerance());
  };
}

void PlotView2D::BuildPointList(Graph2D& graph, int kind, std::vector<Point>& out) const {
  out.clear();
  if (!HasFindablePoints(graph)) return;
  const Point* points = graph.GetPoints();
  const auto count = static_cast<size_t>(std::max(graph.GetPointCount(), 0));
  switch (kind) {
    case PointKindMinimum: FindMinima(points, count, out); break;
    case PointKindMaximum: FindMaxima(points, count, out); break;
    case PointKindZero: {
      // A pole changes sides too; only a change the curve makes through 0
      // is a zero.
      const PlotFunction f = TraceFunction(graph, pointsTime_);
      FindZeros(points, count, origin_.y, out, CrossingOf(f));
      break;
    }
    default: break;
  }
}

bool PlotView2D::FindsKind(int kind) const {
  switch (kind) {
    case PointKindMinimum: return findMinima;
    case PointKindMaximum: return findMaxima;
    case PointKindZero: return findZeros;
    case PointKindIntersection: return findIntersections;
    default: return false;
  }
}

uint32_t PlotView2D::KindColor(int kind) const {
  switch (kind) {
    case PointKindMinimum: return minimaColor;
    case PointKindMaximum: return maximaColor;
    case PointKindZero: return zerosColor;
    default: return intersectionsColor;
  }
}

std::vector<Point>& PlotView2D::KindList(int kind) {
  switch (kind) {
    case PointKindMinimum: return minima_;
    case PointKindMaximum: return maxima_;
    case PointKindZero: return zeros_;
    default: return intersections_;
  }
}

MeetingSearch PlotView2D::MeetingsOf(const PlotPair& pair) const {
  return [this, &pair](const int32_t* columns, size_t count, std::vector<size_t>& at) {
    GraphRadiansScope radians(gPlot2DRadians);
    std::vector<double>& xs = runColumns_;
    xs.resize(count);
    for (size_t k = 0; k < count; ++k) xs[k] = PixelToX(columns[k]);
    FindMeetings(pair, xs.data(), count, at, CrossingTolerance());
  };
}

// What the intersection finder reads of a graph: nothing unless it has
// findable points.
CurvePoints PlotView2D::CurveOf(const Graph2D& graph) {
  if (!HasFindablePoints(graph)) return CurvePoints{};
  return DescribeCurve(graph.GetPoints(), static_cast<size_t>(std::max(graph.GetPointCount(), 0)));
}

void PlotView2D::BuildIntersections(size_t a, size_t b, std::vector<Point>& out) const {
  BuildIntersections(a, CurveOf(*graphs[a]), b, CurveOf(*graphs[b]), out);
}

void PlotView2D::BuildIntersections(size_t a, const CurvePoints& firstPoints, size_t b,
                                    const CurvePoints& secondPoints, std::vector<Point>& out) const {
  out.clear();
  Graph2D& first = *graphs[a];
  Graph2D& second = *graphs[b];
  if (firstPoints.count == 0 || secondPoints.count == 0) return;
  // The curves meet where their values are the same, cross where their
  // difference changes sign through 0; where one of them has a pole they
  // only change sides.
  const double t = pointsTime_;
  const PlotPair values = [&first, &second, t](double x, double& ya, double& yb) {
    double parameter = x;
    if (!first.Trace(parameter, t, ya)) return false;
    parameter = x;
    return second.Trace(parameter, t, yb);
  };
  FindIntersections(firstPoints, secondPoints, out, MeetingsOf(values));
}

void PlotView2D::DrawPointsOfInterest() {
  for (size_t j = 0; j < graphs.size(); ++j) {
    for (int kind : kOwnKinds) {
      if (!FindsKind(kind)) continue;
      std::vector<Point>& list = KindList(kind);
      BuildPointList(*graphs[j], kind, list);
      const bool selected = selection_.graph == static_cast<int>(j) && selection_.kind == kind;
      DrawPointList(list, KindColor(kind), selected ? selection_.point : -1);
    }
  }
  if (!findIntersections || graphs.size() < 2) return;
  intersections_.clear();
  int selectedPoint = -1;
  std::vector<Point>& pair = pairScratch_;
  // Each graph's points are described once for all the pairs it is in.
  curveScratch_.clear();
  for (const Graph2D* graph : graphs) curveScratch_.push_back(CurveOf(*graph));
  for (size_t i = 0; i < graphs.size(); ++i) {
    for (size_t k = i + 1; k < graphs.size(); ++k) {
      BuildIntersections(i, curveScratch_[i], k, curveScratch_[k], pair);
      if (selection_.kind == PointKindIntersection && selection_.graph == static_cast<int>(i) &&
          selection_.partner == static_cast<int>(k) && selection_.point >= 0 &&
          static_cast<size_t>(selection_.point) < pair.size()) {
        selectedPoint = static_cast<int>(intersections_.size()) + selection_.point;
      }
      intersections_.insert(intersections_.end(), pair.begin(), pair.end());
    }
  }
  DrawPointList(intersections_, intersectionsColor, selectedPoint);
}

void PlotView2D::CollectPointsOfInterest(int kind, std::vector<Point>& out) const {
  out.clear();
  if (!FindsKind(kind)) return;
  std::vector<Point> one;
  for (size_t i = 0; i < graphs.size(); ++i) {
    if (kind != PointKindIntersection) {
      BuildPointList(*graphs[i], kind, one);
      out.insert(out.end(), one.begin(), one.end());
      continue;
    }
    for (size_t k = i + 1; k < graphs.size(); ++k) {
      BuildIntersections(i, k, one);
      out.insert(out.end(), one.begin(), one.end());
    }
  }
}

bool PlotView2D::RefineAt(int graph, int partner, int kind, double x0, RefinedPoint& out) {
  GraphRadiansScope radians(gPlot2DRadians);
  const PlotFunction f = TraceFunction(*graphs[static_cast<size_t>(graph)], t_);
  switch (kind) {
    case PointKindMinimum: return RefineMinimum(f, x0, out);
    case PointKindMaximum: return RefineMaximum(f, x0, out);
    case PointKindZero: return RefineZero(f, x0, out);
    default: return RefineIntersection(f, TraceFunction(*graphs[static_cast<size_t>(partner)], t_), x0, out);
  }
}

// A point whose refinement fails selects nothing, and the next one is tried.
bool PlotView2D::HitTestPoints(const std::vector<Point>& points, const Point& pen, int graph, int partner,
                               int kind) {
  for (size_t index = 0; index < points.size(); ++index) {
    if (!IsStrictlyInside(MakeSquareAround(points[index], kHitHalfSize), pen)) continue;
    RefinedPoint refined;
    if (!RefineAt(graph, partner, kind, PixelToX(points[index].x), refined)) continue;
    selection_ = Selection{graph, static_cast<int>(index), kind, partner};
    found_ = FoundPoint{true, refined.x, refined.y};
    if (!paused_) {
      resumeAfterTap_ = true;
      Pause();
    }
    return true;
  }
  return false;
}

bool PlotView2D::HitTestPointsOfInterest(const Point& pen) {
  std::vector<Point> list;
  for (size_t i = 0; i < graphs.size(); ++i) {
    for (int kind : kOwnKinds) {
      if (!FindsKind(kind)) continue;
      BuildPointList(*graphs[i], kind, list);
      if (HitTestPoints(list, pen, static_cast<int>(i), -1, kind)) return true;
    }
  }
  if (!findIntersections) return false;
  for (size_t i = 0; i < graphs.size(); ++i) {
    for (size_t k = i + 1; k < graphs.size(); ++k) {
      BuildIntersections(i, k, list);
      if (HitTestPoints(list, pen, static_cast<int>(i), static_cast<int>(k), PointKindIntersection)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace qm

// The 3D view's set-up: layout, camera, pen, mapping, axes and the
// sampling of its graphs.
#include "graph/view3d/PlotView3D.h"

#include <algorithm>

#include "graph/plot2d/GraphRadiansScope.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/view3d/MeshBuild.h"
#include "ui/widget/UiSettings.h"

namespace qm {
namespace {

constexpr int32_t Units(int32_t n) { return n * kFixedOne; }

constexpr int32_t kBoxHalf = Units(10);
constexpr int32_t kDefaultCameraZ = -20;

// The labels' texts in their order.
constexpr const char16_t* kLabelTexts[6] = {u"X-", u"X+", u"Y+", u"Y-", u"Z-", u"Z+"};

// The axis ends of each line in model space at construction: x, model z,
// model y.
constexpr Int3 kAxisDirections[3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};

// A graph origin clamped into the box, and the labels of the two box faces
// it lies beyond hidden.
int32_t ClampToBox(int64_t offset, StrokeText3D& below, StrokeText3D& above) {
  if (offset < -kBoxHalf) below.transform.visible = false;
  if (offset > kBoxHalf) above.transform.visible = false;
  return static_cast<int32_t>(std::clamp<int64_t>(offset, -kBoxHalf, kBoxHalf));
}

struct GridCounts {
  int32_t columns = 0;
  int32_t rows = 0;
};

// A function graph's x and y points; the other types' two window counts.
GridCounts GridCountsOf(const Graph3D& graph) {
  if (const auto* f = dynamic_cast<const FunctionGraph3D*>(&graph)) return {f->GetPointsX(), f->GetPointsY()};
  if (const auto* p = dynamic_cast<const ParametricGraph3D*>(&graph)) return {p->WindowU().count, p->WindowV().count};
  if (const auto* a = dynamic_cast<const AngularGraph3D*>(&graph)) return {a->Theta().count, a->Second().count};
  return {};
}

bool StrictlyInside(const Rect& r, const Point& p) {
  return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

}  // namespace

PlotView3D::PlotView3D() {
  windows[0].letter = u'x';
  windows[1].letter = u'y';
  windows[2].letter = u'z';
  for (size_t i = 0; i < axisLines_.size(); ++i) {
    Polyline3D& line = axisLines_[i];
    const Int3& d = kAxisDirections[i];
    line.Reserve(2);
    const int32_t e = Units(kAxisHalfLengthUnits);
    line.AddOwnedVertex(-e * d[0], -e * d[1], -e * d[2]);
    line.AddOwnedVertex(e * d[0], e * d[1], e * d[2]);
  }
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i].text = kLabelTexts[i];
    labels_[i].Build();
  }
  ResetCamera();
  UpdateMapping();
}

PlotView3D::~PlotView3D() = default;

void PlotView3D::SetPosition(int32_t x, int32_t y) {
  x_ = x;
  y_ = y;
}

void PlotView3D::SetSize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
}

void PlotView3D::SetRotation(int32_t x, int32_t y, int32_t z) { rotation_ = {x, y, z}; }

void PlotView3D::SetCamera(int32_t x, int32_t y, int32_t z) {
  camera_ = {UnitsToFixed(x), UnitsToFixed(y), UnitsToFixed(z)};
}

void PlotView3D::ResetCamera() { SetCamera(0, 0, kDefaultCameraZ); }

Rect PlotView3D::GetRect() const { return Rect{x_, y_, x_ + width_, y_ + height_}; }

bool PlotView3D::OnPenDown(const Point& point) {
  if (!StrictlyInside(GetRect(), point)) return false;
  savedRotationX_ = rotation_[0];
  savedRotationY_ = rotation_[1];
  savedCamera_ = camera_;
  savedWindows_ = windows;
  // A stroke whose pen-up never reached the view must not lend this drag
  // its start point.
  moved_ = false;
  dragActive_ = true;
  return true;
}

bool PlotView3D::OnPenMove(const Point& point) {
  if (!moved_) {
    start_ = point;
    moved_ = true;
  }
  current_ = point;
  return true;
}

bool PlotView3D::OnPenUp(const Point& point) {
  dragActive_ = false;
  moved_ = false;
  return StrictlyInside(GetRect(), point);
}

bool PlotView3D::UpdateMapping() {
  Mapping3D next = mapping_;
  for (size_t k = 0; k < 3; ++k) {
    const int32_t boxUnits = k == 2 ? kBoxUnits : windows[k].boxUnits;
    if (!AxisMapping(windows[k].min, windows[k].max, boxUnits, next.scale[k], next.offset[k])) return false;
  }
  mapping_ = next;
  return true;
}

void PlotView3D::PlaceAxes() {
  for (StrokeText3D& label : labels_) {
    // A view made before the stroke glyphs existed has labels without them.
    if (label.glyphs.size() != label.text.size()) label.Build();
    label.transform.visible = true;
  }
  const int32_t bx = ClampToBox(mapping_.offset[0], labels_[AxisLabelXMinus], labels_[AxisLabelXPlus]);
  const int32_t cy = ClampToBox(mapping_.offset[1], labels_[AxisLabelYMinus], labels_[AxisLabelYPlus]);
  const int32_t cz = ClampToBox(mapping_.offset[2], labels_[AxisLabelZMinus], labels_[AxisLabelZPlus]);
  const int32_t d = -cy;
  const int32_t e = Units(kAxisHalfLengthUnits);
  const auto setLine = [this](int axis, const Int3& from, const Int3& to) {
    axisLines_[static_cast<size_t>(axis)].VertexAt(0)->model = from;
    axisLines_[static_cast<size_t>(axis)].VertexAt(1)->model = to;
  };
  setLine(0, {-e, cz, d}, {e, cz, d});
  setLine(1, {bx, cz, -e}, {bx, cz, e});
  setLine(2, {bx, -e, d}, {bx, e, d});
  // The z labels stand a little left of their axis, so the axis does not
  // cross them.
  constexpr int32_t kZLabelShift = 850;
  labels_[AxisLabelXMinus].Place(Units(-16), cz, d);
  labels_[AxisLabelXPlus].Place(Units(13), cz, d);
  labels_[AxisLabelYPlus].Place(bx, cz, Units(-13));
  labels_[AxisLabelYMinus].Place(bx, cz, Units(13));
  labels_[AxisLabelZMinus].Place(bx - kZLabelShift, Units(-13), d);
  labels_[AxisLabelZPlus].Place(bx - kZLabelShift, Units(15), d);
}

bool PlotView3D::PrepareGraphs(const std::function<bool()>& stopRequested) {
  cyclePosition_ = 0;
  buildStopped_ = false;
  if (!UpdateMapping()) return false;
  PlaceAxes();
  std::vector<MeshBuildJob> jobs;
  for (auto& graph : graphs) {
    if (!graph->IsEnabled() || !graph->IsValid()) continue;
    const GridCounts counts = GridCountsOf(*graph);
    jobs.push_back({graph, counts.columns, counts.rows});
  }
  // The angle mode is set here once for every build thread, which only
  // reads it.
  GraphRadiansScope radians(gPlot3DRadians);
  const double t = GetT();
  const MeshSampler sample = [this, t](Graph3D& graph) { graph.BuildVertices(mapping_, windows, t); };
  buildStopped_ = !BuildMeshes(jobs, sample, MeshBuildOptions{0, stopRequested});
  return true;
}

void PlotView3D::BuildGraph(Graph3D& graph) {
  GraphRadiansScope radians(gPlot3DRadians);
  graph.BuildVertices(mapping_, windows, GetT());
}

void PlotView3D::CycleDrawModes() {
  cyclePosition_ = cyclePosition_ < 2 ? cyclePosition_ + 1 : 0;
  for (auto& graph : graphs) graph->CycleDrawMode();
}

bool PlotView3D::AnyAnimated() const {
  return std::any_of(graphs.begin(), graphs.end(), [](const auto& g) { return g->IsAnimated(); });
}

}  // namespace qm

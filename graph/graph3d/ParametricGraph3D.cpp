/*
 * Samples x, y and z as expressions of u, v and T into a grid surface, a polyline curve or a
 * single vertex, chosen at each compile by which of u and v the expressions use. Compile parses
 * and picks the shape, SetGridSize sizes that shape's arrays, BuildVertices samples them for a
 * mapping and a time, and RenderAt draws them. A shape change at compile releases the arrays until
 * the next SetGridSize. Each full sampling records its mapping and a kept flag per vertex, which
 * later frames reuse to re-evaluate only the expressions that use T.
 */
#include "graph/graph3d/ParametricGraph3D.h"

#include "graph/engine3d/Rasterizer.h"
#include "graph/graph3d/MeshAllocation.h"
#include "ui/draw/Draw.h"

namespace qm {

namespace {

constexpr char16_t kLetterU = u'u';
constexpr char16_t kLetterV = u'v';

// Graph coordinate k (x, y, z) into its model axis: x → x, y → −z, z → y.
bool MapCoordinate(const Mapping3D& mapping, int k, double value, Int3& model) {
  // Only the model component for k is written, so a refresh leaves the components of the other
  // expressions as the last full sampling set them.
  switch (k) {
    case 0: return ToModelX(mapping, value, model[0]);
    case 1: return ToModelZ(mapping, value, model[2]);
    default: return ToModelY(mapping, value, model[1]);
  }
}

}  // namespace

// x's expression is the inherited expression_, so expressions_ indexes x, y and z as 0, 1 and 2.
ParametricGraph3D::ParametricGraph3D() : expressions_{&expression_, &yExpression_, &zExpression_} {
  type_ = GraphType3DParametric;
  u_.min = 0.0;
  u_.max = kTwoPi3D;
  v_.min = 0.0;
  v_.max = kTwoPi3D;
}

bool ParametricGraph3D::Compile(std::u16string_view x, std::u16string_view y, std::u16string_view z) {
  // Cleared first so that a failed compile leaves the graph invalid and unbuilt, with no curve
  // letter.
  valid_ = false;
  built_ = false;
  failedIndex_ = -1;
  curveLetter_ = 0;
  const std::u16string_view texts[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    // An empty text fails like a parse error, and the expressions after the first failure are not
    // parsed.
    if (texts[k].empty() || !expressions_[k]->Parse(texts[k])) {
      failedIndex_ = k;
      return false;
    }
  }
  timeTermCount_ = 0;
  bool usesU = false;
  bool usesV = false;
  for (int k = 0; k < 3; ++k) {
    expressionUsesT_[k] = expressions_[k]->UsesLetter(kTimeLetter3D);
    // timeTerms_ lists the indices that use T in x, y, z order: for x = cos(u), y = sin(u), z = T
    // it holds {2} and timeTermCount_ is 1.
    if (expressionUsesT_[k]) timeTerms_[timeTermCount_++] = k;
    usesU = usesU || expressions_[k]->UsesLetter(kLetterU);
    usesV = usesV || expressions_[k]->UsesLetter(kLetterV);
  }
  usesT_ = timeTermCount_ > 0;
  // The shape before this compile, which decides below whether the sized arrays still fit.
  const int32_t sizedShape = shape_;
  // Example: x = u, y = v, z = 0 gives a surface; x = cos(v), y = sin(v), z = T a curve along v; x
  // = T, y = 1, z = 2 a point.
  if (usesU && usesV) {
    shape_ = ParametricSurface;
  } else if (usesU || usesV) {
    shape_ = ParametricCurve;
    curveLetter_ = usesU ? kLetterU : kLetterV;
  } else {
    shape_ = ParametricPoint;
  }
  // The arrays of another shape are no use to this one: unsized until the
  // next SetGridSize.
  if (shape_ != sizedShape) ReleaseShape();
  valid_ = true;
  return true;
}

// Drops the curve and the kept flags and releases the base grid and sample buffers; built_ drops
// so that no refresh reuses a sampling of freed arrays.
void ParametricGraph3D::ReleaseShape() {
  built_ = false;
  curve_.reset();
  kept_.reset();
  FreeGrid();
  ReserveSamples(0);
}

bool ParametricGraph3D::SetGridSize(int32_t columns, int32_t rows) {
  // Released first, so any failure below leaves the graph unsized rather than holding arrays of
  // the old size.
  ReleaseShape();
  switch (shape_) {
    case ParametricSurface:
      if (!Graph3D::SetGridSize(columns, rows)) return false;
      break;
    case ParametricCurve: {
      // A curve along u takes the column count, along v the row count; count segments need count +
      // 1 vertices, so 20 columns give 21.
      const int32_t count = curveLetter_ == kLetterV ? rows : columns;
      if (count <= 0 || count == INT32_MAX) return false;
      const uint32_t n = static_cast<uint32_t>(count) + 1;
      curve_.reset(new (std::nothrow) Polyline3D());
      if (!curve_ || !Allocate(1, n) || !ReserveSamples(n)) {
        ReleaseShape();
        return false;
      }
      // The polyline reads the mesh's own vertex array, so each sampling of vertices_ is what the
      // curve shows.
      curve_->UseVertexArray(vertices_.get(), n);
      break;
    }
    default:
      // A point needs no arrays: it lives in point_ and pointKept_.
      return true;
  }
  // One kept flag per vertex of the grid or the curve, sized from the vertexCount_ the allocation
  // above set.
  kept_ = AllocateMeshArray<uint8_t>(vertexCount_);
  if (!kept_) {
    ReleaseShape();
    return false;
  }
  return true;
}

bool ParametricGraph3D::CanRefreshTimeTerms(const Mapping3D& mapping) const {
  // With no T term or with all three this is false, and BuildVertices samples in full.
  return built_ && timeTermCount_ > 0 && timeTermCount_ < 3 && mapping.scale == builtMapping_.scale &&
         mapping.offset == builtMapping_.offset;
}

void ParametricGraph3D::SampleVertices(const Mapping3D& mapping, const double* inputs, Vertex3D* vertices,
                                       uint8_t* kept, uint32_t n, bool refresh, double* const outputs[3]) {
  // A full sampling evaluates all three expressions; a refresh only those in timeTerms_, each into
  // outputs[k].
  const int count = refresh ? timeTermCount_ : 3;
  for (int j = 0; j < count; ++j) {
    const int k = refresh ? timeTerms_[j] : j;
    expressions_[k]->EvaluateMany(inputs, outputs[k], n);
  }
  for (uint32_t i = 0; i < n; ++i) {
    Vertex3D& v = vertices[i];
    if (refresh) {
      // A refresh starts from the kept flag of the last full sampling; MapCoordinate comes before
      // && ok so every refreshed coordinate is written even once ok is false.
      bool ok = kept[i] != 0;
      for (int j = 0; j < count; ++j) {
        const int k = timeTerms_[j];
        ok = MapCoordinate(mapping, k, outputs[k][i], v.model) && ok;
      }
      v.enabled = ok;
      continue;
    }
    // Converted into a temporary, so a vertex whose conversion fails keeps its previous model
    // position and is only disabled.
    Int3 model{};
    const bool ok = ToModel(mapping, outputs[0][i], outputs[1][i], outputs[2][i], model);
    kept[i] = ok ? 1 : 0;
    v.enabled = ok;
    if (ok) v.model = model;
  }
}

void ParametricGraph3D::BuildVertices(const Mapping3D& mapping, const AxisWindows3D&, double t) {
  if (!valid_) return;
  lastT_ = t;
  // A refresh is tried first; on a first build, a changed mapping, or no or all T terms, every
  // expression is sampled.
  if (!RefreshTimeTerms(mapping, t)) Sample(mapping, t, false);
}

bool ParametricGraph3D::RefreshTimeTerms(const Mapping3D& mapping, double t) {
  if (!CanRefreshTimeTerms(mapping)) return false;
  Sample(mapping, t, true);
  return true;
}

void ParametricGraph3D::Sample(const Mapping3D& mapping, double t, bool refresh) {
  switch (shape_) {
    case ParametricSurface: BuildSurface(mapping, t, refresh); break;
    case ParametricCurve: BuildCurve(mapping, t, refresh); break;
    default: BuildPoint(mapping, t, refresh); break;
  }
}

void ParametricGraph3D::BuildSurface(const Mapping3D& mapping, double t, bool refresh) {
  if (vertexCount_ == 0) return;
  const uint32_t columns = static_cast<uint32_t>(Columns());
  const uint32_t rows = static_cast<uint32_t>(Rows());
  // 0 to 2π over 20 columns gives a step of π/10, so the 21 u values run 0, π/10, …, 2π.
  u_.step = (u_.max - u_.min) / columns;
  v_.step = (v_.max - v_.min) / rows;
  double* us = SampleArray(0);
  double* const outputs[3] = {SampleArray(1), SampleArray(2), SampleArray(3)};
  for (uint32_t c = 0; c <= columns; ++c) us[c] = u_.min + c * u_.step;
  // u is the batch letter; v gets a placeholder 0 that each row overwrites in slot 1, and T is
  // bound to t.
  BindLetters(kLetterU, kLetterV, 0.0, kTimeLetter3D, t);
  for (uint32_t r = 0; r <= rows; ++r) {
    // A stopped build returns mid-grid without recording the mapping or marking the grid built.
    if (BuildStopped()) return;
    gGraphVariableValues[1] = v_.min + r * v_.step;
    // Rows lie one after another, columns + 1 vertices each: with 20 columns row 3 starts at
    // vertex 63.
    const uint32_t first = r * (columns + 1);
    SampleVertices(mapping, us, vertices_.get() + first, kept_.get() + first, columns + 1, refresh, outputs);
  }
  builtMapping_ = mapping;
  built_ = true;
}

void ParametricGraph3D::BuildCurve(const Mapping3D& mapping, double t, bool refresh) {
  // A curve needs at least two vertices to have a step.
  if (vertexCount_ < 2) return;
  ParameterWindow& w = curveLetter_ == kLetterV ? v_ : u_;
  // count is the number of segments: 21 vertices over 0 to 2π give a step of π/10.
  const uint32_t count = vertexCount_ - 1;
  w.step = (w.max - w.min) / count;
  double* inputs = SampleArray(0);
  double* const outputs[3] = {SampleArray(1), SampleArray(2), SampleArray(3)};
  for (uint32_t i = 0; i <= count; ++i) inputs[i] = w.min + i * w.step;
  // The varying letter goes first: it is the one the batch runs along.
  BindLetters(curveLetter_, kTimeLetter3D, t, u'\0', 0.0);
  SampleVertices(mapping, inputs, vertices_.get(), kept_.get(), vertexCount_, refresh, outputs);
  builtMapping_ = mapping;
  built_ = true;
}

void ParametricGraph3D::BuildPoint(const Mapping3D& mapping, double t, bool refresh) {
  double x = 0.0, y = 0.0, z = 0.0;
  double* const outputs[3] = {&x, &y, &z};
  // T is the batch letter here, with t itself as the one input.
  BindLetters(kTimeLetter3D, u'\0', 0.0, u'\0', 0.0);
  // pointKept_ stands in for kept_ for this single vertex.
  SampleVertices(mapping, &t, &point_, &pointKept_, 1, refresh, outputs);
  builtMapping_ = mapping;
  built_ = true;
}

void ParametricGraph3D::RenderAt(const Int3& position, const Int3& rotation) {
  if (!valid_ || !IsEnabled()) return;
  switch (shape_) {
    case ParametricSurface:
      // The grid's render, through the base: this class leaves Render alone.
      Graph3D::RenderAt(position, rotation);
      return;
    case ParametricCurve:
      if (!curve_) return;
      // Every curve vertex is transformed each frame, since the polyline reads this same array.
      for (uint32_t i = 0; i < vertexCount_; ++i) vertices_[i].Transform(position, transform.scale, rotation);
      // The polyline takes the graph's fill style and colours afresh on each render.
      curve_->colorMode = fillStyle;
      curve_->transform.color1 = transform.color1;
      curve_->transform.color2 = transform.color2;
      curve_->color3 = color3;
      curve_->color4 = color4;
      // Points mode draws the curve as points; any other mode, filled included, as lines.
      curve_->SetDrawMode(drawMode_ == DrawMode3DPoints ? kPolylinePoints : kPolylineLines);
      curve_->Draw();
      return;
    default:
      point_.Transform(position, transform.scale, rotation);
      // A point whose conversion failed or that did not project is not drawn.
      if (!point_.enabled || !point_.IsProjected()) return;
      // Within the view, as everything else the rasteriser draws.
      SetDrawClip(GetRasterClip());
      point_.Plot();
      ResetDrawClip();
      return;
  }
}

void ParametricGraph3D::CycleDrawMode() {
  switch (shape_) {
    case ParametricSurface:
      GridMesh3D::CycleDrawMode();
      return;
    case ParametricCurve:
      // The mode before the toggle is kept for UndoCycle; points become lines, any other mode
      // points.
      curveModeBefore_ = drawMode_;
      drawMode_ = drawMode_ == DrawMode3DPoints ? DrawMode3DLines : DrawMode3DPoints;
      return;
    default:
      return;
  }
}

void ParametricGraph3D::UndoCycle() {
  if (shape_ == ParametricSurface) {
    GridMesh3D::UndoCycle();
    return;
  }
  // Every non-surface shape clears the record, so a second undo does nothing until the next cycle.
  if (shape_ == ParametricCurve && curveModeBefore_ != 0) drawMode_ = curveModeBefore_;
  curveModeBefore_ = 0;
}

}  // namespace qm

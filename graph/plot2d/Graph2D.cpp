/*
 * Holds the expression, points and sample buffers shared by 2D graphs and draws the points in the
 * graph's line style. SetExpression parses and marks the graph valid, a subclass's AllocatePoints
 * and ComputePoints fill points_ up to count_, and Draw reads them. BindLetters sets the shared
 * gGraphVariableNames and gGraphVariableValues slots that each evaluation reads. Allocation
 * failures empty the buffers instead of throwing out of a recompute or draw.
 */
#include "graph/plot2d/Graph2D.h"

#include <algorithm>
#include <exception>
#include <span>

#include "ui/draw/ColumnRuns.h"
#include "ui/draw/Draw.h"

namespace qm {

// Base defaults: no data range, no trace, and nothing to allocate or compute.
bool Graph2D::GetDataRange(AxisRecord&, AxisRecord&) const { return false; }

int Graph2D::GetError() const { return expression_.error; }

bool Graph2D::Trace(double&, double, double&) { return false; }

bool Graph2D::EvaluateAt(double value, double t, double& out) {
  // T is bound with t whether or not the expression uses it.
  BindLetters(value, true, t);
  return expression_.Evaluate(out);
}

void Graph2D::AllocatePoints(int32_t) {}

void Graph2D::ComputePoints(const PixelMapping&, int32_t, int32_t, const AxisRecord&, double) {}

void Graph2D::ComputePoints(int32_t originX, int32_t originY, double xScale, double yScale, int32_t left,
                            int32_t width, const AxisRecord& xAxis, double t) {
  // Builds the pixel mapping from an origin and two scales and forwards to the subclass's
  // ComputePoints.
  ComputePoints(PixelMapping::AtOrigin(originX, originY, xScale, yScale), left, width, xAxis, t);
}

bool Graph2D::SetExpression(std::u16string_view text) {
  // Invalid until a parse succeeds, so an empty or failed text leaves nothing drawn.
  valid_ = false;
  if (text.empty()) return false;
  if (!expression_.Parse(text)) return false;
  usesTime_ = expression_.UsesLetter(kTimeLetter);
  valid_ = true;
  return true;
}

// Out of memory, the graph is left without points (and draws nothing)
// rather than letting the failure out of the plot's recompute or draw.
bool Graph2D::ReservePoints(int32_t n) {
  // One more point than n, so a width of 100 keeps 101 points; a negative n asks for none. False
  // means the size already matched and points and count_ were left as they were.
  const std::size_t wanted = n < 0 ? 0 : static_cast<std::size_t>(n) + 1;
  if (points_.size() == wanted) return false;
  count_ = 0;
  try {
    // Swapping in a fresh vector frees the old storage rather than only resizing it.
    std::vector<Point>(wanted).swap(points_);
  } catch (const std::exception&) {
    std::vector<Point>().swap(points_);
  }
  return true;
}

void Graph2D::BindLetters(double value, bool withTime, double t) const {
  // Slot 0 takes the graph's variable, slot 1 T or nothing, and slot 2 is cleared so that no
  // letter from an earlier binding remains.
  gGraphVariableNames[0] = variable_;
  gGraphVariableValues[0] = value;
  gGraphVariableNames[1] = withTime ? kTimeLetter : u'\0';
  gGraphVariableValues[1] = withTime ? t : 0.0;
  gGraphVariableNames[2] = u'\0';
  gGraphVariableValues[2] = 0.0;
}

bool Graph2D::ReserveSamples(std::size_t n, bool withY) {
  try {
    // Buffers only grow, so a smaller request after a larger one keeps the larger size.
    if (sampleInputs_.size() < n) sampleInputs_.resize(n);
    if (sampleOutputs_.size() < n) sampleOutputs_.resize(n);
    if (withY && sampleOutputsY_.size() < n) sampleOutputsY_.resize(n);
    return true;
  } catch (const std::exception&) {
    // Without its sample buffers a graph has no points to compute.
    std::vector<Point>().swap(points_);
    count_ = 0;
    return false;
  }
}

std::size_t Graph2D::SweepParameter(double start, double end, double step, int64_t maxSamples) {
  // Capped by maxSamples and by the input buffer; zero or negative maxSamples gives no samples.
  // From 0 to 1 by 0.25, five inputs are written.
  const std::size_t limit =
      maxSamples <= 0 ? 0 : std::min(sampleInputs_.size(), static_cast<std::size_t>(maxSamples));
  std::size_t n = 0;
  for (double u = start; n < limit && u <= end; u += step) sampleInputs_[n++] = u;
  return n;
}

void Graph2D::DrawConnectingLines(uint32_t color) const {
  for (int32_t i = 1; i < count_; ++i) {
    DrawLineBetween(points_[static_cast<std::size_t>(i - 1)], points_[static_cast<std::size_t>(i)], color);
  }
}

void Graph2D::ShadeTo(int32_t row) const {
  const ColumnRuns runs(color_);
  // Each point is shaded as a vertical run from its row to the given row.
  for (const Point& p : std::span(points_.data(), static_cast<std::size_t>(count_))) runs.Draw(p.x, p.y, row);
}

void Graph2D::Draw(int32_t bottomRow, int32_t, int32_t, int32_t originRow) {
  if (!valid_ || !visible_) return;
  const Point* p = points_.data();
  switch (style_) {
    case LineStyleDotted:
      for (int32_t i = 0; i < count_; ++i) DrawPixel(p[i].x, p[i].y, color_);
      break;
    case LineStyleLine: {
      if (!columnLines_) {
        DrawConnectingLines(color_);
        break;
      }
      // One run per column, ending a pixel short of the next point's row so
      // that the next run starts the curve there (lines include both ends).
      const ColumnRuns runs(color_);
      for (int32_t i = 0; i + 1 < count_; ++i) {
        const int32_t from = p[i].y;
        const int32_t to = p[i + 1].y;
        // Example: from row 10 to row 14 the run covers 10 to 13, from 14 to 10 it covers 14 to
        // 11, and equal rows draw the one pixel.
        const int32_t end = to > from ? to - 1 : to < from ? to + 1 : to;
        runs.Draw(p[i].x, from, end);
      }
      break;
    }
    // Bottom shade runs to the bottom row, top shade to row 0, origin shade to the origin's row.
    case LineStyleBottomShade:
      ShadeTo(bottomRow);
      break;
    case LineStyleTopShade:
      ShadeTo(0);
      break;
    case LineStyleOriginShade:
      ShadeTo(originRow);
      break;
    default:
      break;
  }
}

}  // namespace qm

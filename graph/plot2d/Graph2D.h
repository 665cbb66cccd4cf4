#pragma once
// The base of every 2D graph: colour, style, visibility, the main compiled
// expression and the pixel points that the plot area asks it to compute and
// draw. What holds for every graph:
//  - an invisible graph is neither computed nor drawn nor traced; nothing is
//    computed without a point array, and no computation ever writes past it
//    (a computation fills at most the reserved points, whatever it is asked);
//  - every evaluation writes all three graph-letter slots, so a letter of an
//    earlier graph is never read as one of this graph's;
//  - sampling goes through the expression's batch evaluation into buffers
//    kept between frames, so a frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "math/graph/GraphExpression.h"
#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/PixelConversion.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

inline constexpr char16_t kTimeLetter = u'T';

class Graph2D {
 public:
  Graph2D() = default;
  Graph2D(const Graph2D&) = delete;
  Graph2D& operator=(const Graph2D&) = delete;
  virtual ~Graph2D() = default;

  // The zoom-to-fit window of the graph's data; false for curves.
  virtual bool GetDataRange(AxisRecord& xAxis, AxisRecord& yAxis) const;
  // The EvalError code of the main expression.
  virtual int GetError() const;
  // The point of the curve at the parameter (x, u or theta): the parameter
  // becomes the point's x where the curve is not a function, y gets its y.
  virtual bool Trace(double& parameter, double t, double& y);
  // The main expression at the graph's own variable = value and T = t.
  virtual bool EvaluateAt(double value, double t, double& out);
  virtual void AllocatePoints(int32_t width);
  // The graph's pixel points for the plot's mapping of model values to
  // pixels, its first column and width, and the window's x axis.
  virtual void ComputePoints(const PixelMapping& pixels, int32_t left, int32_t width, const AxisRecord& xAxis,
                             double t);
  // The same with both axes anchored at the origin's pixel.
  void ComputePoints(int32_t originX, int32_t originY, double xScale, double yScale, int32_t left, int32_t width,
                     const AxisRecord& xAxis, double t);
  // The plot area has clipped drawing to the plot. Box plots take their
  // stacking index in place of the bottom row.
  virtual void Draw(int32_t bottomRow, int32_t width, int32_t height, int32_t originRow);

  // Compiles the main expression; an empty text or a failed compile leaves
  // the graph invalid (the compile's code stays for GetError).
  bool SetExpression(std::u16string_view text);

  int GetKind() const { return kind_; }
  bool IsValid() const { return valid_; }
  bool UsesTime() const { return usesTime_; }
  bool UsesTimeVisibly() const { return visible_ && usesTime_; }
  char16_t GetVariable() const { return variable_; }

  uint32_t GetColor() const { return color_; }
  void SetColor(uint32_t color) { color_ = color; }
  int GetStyle() const { return style_; }
  void SetStyle(int style) { style_ = style; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  GraphExpression& GetExpression() { return expression_; }
  const GraphExpression& GetExpression() const { return expression_; }

  const Point* GetPoints() const { return points_.data(); }
  int32_t GetPointCount() const { return count_; }
  int32_t GetPointCapacity() const { return static_cast<int32_t>(points_.size()); }

  // Makes room for n + 1 points unless exactly that many are reserved;
  // returns whether it reallocated. Reallocated points hold nothing, so the
  // count becomes 0.
  bool ReservePoints(int32_t n);

 protected:
  // Writes all three letter slots: the graph's variable, then T with t when
  // withTime is set (else nothing), then nothing.
  void BindLetters(double value, bool withTime, double t) const;
  // Appends a point when there is room; false when the array is full.
  bool AppendPoint(int32_t x, int32_t y) {
    if (static_cast<std::size_t>(count_) >= points_.size()) return false;
    points_[static_cast<std::size_t>(count_++)] = Point{x, y};
    return true;
  }
  // The buffers of the batch evaluation (with the y outputs when asked),
  // grown (never shrunk) to n entries. Out of memory: false, and the graph
  // is left without points.
  bool ReserveSamples(std::size_t n, bool withY = false);
  // Fills the sample inputs with start, start + step, ... (accumulated) while
  // the value stays at or below end, at most maxSamples of them; returns how
  // many. A step of 0, or one that the start absorbs, still ends.
  std::size_t SweepParameter(double start, double end, double step, int64_t maxSamples);
  // Draws the points as lines between consecutive ones in the colour.
  void DrawConnectingLines(uint32_t color) const;
  // A vertical run from every point to the row, in the graph's colour.
  void ShadeTo(int32_t row) const;

  uint32_t color_ = 0xFFFFFF;
  int style_ = LineStyleLine;
  bool visible_ = true;
  GraphExpression expression_;
  std::vector<Point> points_;  // its size is the capacity
  int32_t count_ = 0;
  int kind_ = -1;
  bool usesTime_ = false;
  bool valid_ = false;
  bool columnLines_ = false;
  char16_t variable_ = 0;

  std::vector<double> sampleInputs_;
  std::vector<double> sampleOutputs_;
  std::vector<double> sampleOutputsY_;
};

}  // namespace qm

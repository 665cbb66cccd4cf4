#pragma once
// The rectangle in which 2D graphs are plotted: the graphing window, its
// pixel scale and origin, the tick spacing, the grid, axes and numbers, the
// time variable T, pen dragging (move, zoom, trace) and the points of
// interest (minima, maxima, zeros, intersections) that a tap refines.
//
// Rules worth knowing before changing anything here:
//  - The view never owns its graphs; the screen that fills the list deletes
//    them.
//  - A window is only ever replaced by one whose spans and scales are finite
//    and positive: Layout refuses anything else and the drags never store
//    one, so the user's window cannot be overwritten by an inverted or
//    overflowed one.
//  - Every loop over ticks is indexed and capped, so a step that the float
//    arithmetic absorbs (a narrow window far from 0) or a zero scale cannot
//    make a frame spin.
//  - Pixels are computed in 64 bits and clamped, and measured from a value
//    inside the window when the origin lies beyond any pixel, so a narrow
//    window far from 0 is plotted exactly.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/PixelConversion.h"
#include "graph/plot2d/PlotPoints.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class Graph2D;
class TextRenderer;
struct KeyList;

enum PlotDragMode : int { PlotDragMove = 1, PlotDragZoom = 2, PlotDragTrace = 3 };

// The tick spacing of one axis: the first tick and the distance between two.
struct TickSpacing {
  double start = 0.0;
  double step = 1.0;
};

class PlotView2D {
public:
  // Laid out at once with the default window and size, so that a view that
  // is drawn before anyone sets it up has a sane layout.
  PlotView2D();
  PlotView2D(const PlotView2D&) = delete;
  PlotView2D& operator=(const PlotView2D&) = delete;

  // The tick rule of both axes, from the span and minimum of one.
  static TickSpacing TickRule(double span, double minimum);

  // Spans, scales, origin and ticks from the window and the size. False, with
  // nothing changed, when a maximum is not above its minimum or a span or a
  // scale is not finite.
  bool Layout();
  // Layout, then every visible and valid graph gets its points: graphs that
  // use T on the next drawn frame, the others at once.
  void RecomputeAll();
  void ComputeGraph(Graph2D& graph);
  void Draw();

  bool OnPenDown(const Point& point);
  void OnPenMove(const Point& point);
  bool OnPenUp();
  void OnTraceKey(uint32_t key, const KeyList& keys);

  void CentreOnOrigin();
  // The trace cursor and the found point hidden, so that a new plot does
  // not show the read-outs of the last one.
  void HideReadouts();

  void Play();
  void Pause();
  bool IsPaused() const { return paused_; }
  // Back to the start, running forwards again.
  void ResetTime() { t_ = tStart; direction_ = 1; }
  double GetTime() const { return t_; }
  bool AnyGraphUsesTime() const;
  // One frame of the animation (Draw calls it while advancing).
  void AdvanceTime();

  void SetPosition(int32_t left, int32_t top);
  void SetSize(int32_t width, int32_t height);
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  Rect GetRect() const;
  double PixelToX(int32_t column) const;

  // The statistics preview takes the plot's look.
  static void CopyDisplaySettings(const PlotView2D& from, PlotView2D& to);
  // The one renderer every plot area draws its numbers and read-outs with.
  static void SetPlotTextRenderer(TextRenderer* renderer);
  static TextRenderer* GetPlotTextRenderer();

  // Plotting order; the screen owns the graphs.
  std::vector<Graph2D*> graphs;

  bool showGrid = true;
  bool showSideTicks = true;
  bool showNumbers = true;
  bool showAxis = true;
  bool findIntersections = false;
  bool findMinima = false;
  bool findMaxima = false;
  bool findZeros = false;
  uint32_t axisColor = 0xFFFFFF;
  uint32_t gridColor = 0x404040;
  uint32_t sideTicksColor = 0xFFFFFF;
  uint32_t numbersColor = 0xFFFFFF;
  uint32_t tracerColor = 0xFFFFFF;
  uint32_t intersectionsColor = 0xFFFFFF;
  uint32_t minimaColor = 0xFFFFFF;
  uint32_t maximaColor = 0xFFFFFF;
  uint32_t zerosColor = 0xFFFFFF;
  // Kept for the Display tab; the screen paints the background itself.
  uint32_t backgroundColor = 0x000000;
  int32_t numbersEvery = 5;
  int dragMode = PlotDragMove;
  bool shown = true;

  double tStart = 0.0;
  double tEnd = 0.0;
  double tStep = 0.1;
  bool unbounded = true;
  bool loop = true;
  int playMode = 0;  // TimePlayMode

  bool enabled = true;
  AxisRecord xAxis;
  AxisRecord yAxis;

  // What the drawing and the tests read back.
  struct TraceCursor {
    bool shown = false;
    int32_t column = 0;
    int32_t row = 0;
    double value = 0.0;  // x, or the parameter u or theta before tracing
    double y = 0.0;
    int kind = 0;  // GraphType2D
    double parameter = 0.0;
  };
  struct FoundPoint {
    bool shown = false;
    double x = 0.0;
    double y = 0.0;
  };
  // The tapped point of interest. An intersection also names the second
  // graph of its pair, so that only that pair's point is highlighted.
  struct Selection {
    int graph = -1;
    int point = -1;
    int kind = PointKindNone;
    int partner = -1;
  };

  const Point& GetOrigin() const { return origin_; }
  // How the graphs' values become pixels (anchored at the origin, or at the
  // window's edge when the origin lies beyond any pixel).
  const PixelMapping& GetPixelMapping() const { return pixels_; }
  double GetXScale() const { return xScale_; }
  double GetYScale() const { return yScale_; }
  double GetXSpan() const { return xSpan_; }
  double GetYSpan() const { return ySpan_; }
  const TickSpacing& GetXTicks() const { return xTicks_; }
  const TickSpacing& GetYTicks() const { return yTicks_; }
  const TraceCursor& GetCursor() const { return cursor_; }
  const FoundPoint& GetFoundPoint() const { return found_; }
  const Selection& GetSelection() const { return selection_; }
  bool IsAdvancing() const { return advancing_; }
  bool IsDragging() const { return dragging_; }
  int GetDirection() const { return direction_; }
  int GetTracedGraph() const { return tracedGraph_; }
  // Every point of the kind that a frame circles now, over all graphs (the
  // intersections over all pairs), in drawing order.
  void CollectPointsOfInterest(int kind, std::vector<Point>& out) const;

private:
  void DragUpdate();
  // The move or zoom drag's new window, stored only when it is usable.
  void DragWindow();
  void Trace(const Point& point);
  // The traced graph (its index clamped to the list) is visible and uses T.
  bool TracedGraphUsesTime() const;
  // After a move or zoom: the graphs whose points the new window changes.
  void RecomputeAfterDrag();

  void DrawGrid() const;
  void DrawAxes() const;
  void DrawSideTicksAndNumbers() const;
  void DrawGraphs();
  void DrawTraceCursor();
  void DrawFoundPoint() const;
  void DrawPointsOfInterest();
  // The band across the top that holds the read-outs.
  void DrawReadoutBand(int lines) const;
  void DrawPointList(const std::vector<Point>& points, uint32_t color, int selectedPoint) const;

  bool FindsKind(int kind) const;
  uint32_t KindColor(int kind) const;
  std::vector<Point>& KindList(int kind);
  // The graph's points of one kind (minima, maxima or zeros) into out.
  void BuildPointList(Graph2D& graph, int kind, std::vector<Point>& out) const;
  // How close to 0 a value between two columns must come for a change of
  // sides there to be a zero or crossing.
  double CrossingTolerance() const;
  // A crossing check on f between two columns of the plot (f must outlive
  // the check).
  CrossingCheck CrossingOf(const PlotFunction& f) const;
  // The search for where two curves meet along a run of columns (pair must
  // outlive the search).
  MeetingSearch MeetingsOf(const PlotPair& pair) const;
  // The crossings of graphs a and b (a < b) into out, from their points as
  // CurveOf describes them.
  void BuildIntersections(size_t a, size_t b, std::vector<Point>& out) const;
  void BuildIntersections(size_t a, const CurvePoints& firstPoints, size_t b, const CurvePoints& secondPoints,
                          std::vector<Point>& out) const;
  static CurvePoints CurveOf(const Graph2D& graph);
  // Refines a tapped point; false selects nothing.
  bool RefineAt(int graph, int partner, int kind, double x0, RefinedPoint& out);
  bool HitTestPoints(const std::vector<Point>& points, const Point& pen, int graph, int partner,
                     int kind);
  bool HitTestPointsOfInterest(const Point& pen);

  int32_t left_ = 0;
  int32_t top_ = 0;
  bool penMoved_ = false;
  Point penPoint_{};
  Point origin_{};
  PixelMapping pixels_;
  double xScale_ = 0.0;
  double yScale_ = 0.0;
  double dragStartXMin_ = 0.0;
  double dragStartXMax_ = 0.0;
  double dragStartYMin_ = 0.0;
  double dragStartYMax_ = 0.0;
  Point dragStartPoint_{};
  double xSpan_ = 0.0;
  double ySpan_ = 0.0;
  bool resumeAfterTap_ = false;
  std::vector<Point> maxima_;
  std::vector<Point> minima_;
  std::vector<Point> zeros_;
  std::vector<Point> intersections_;
  std::vector<Point> pairScratch_;  // one pair's crossings, kept between frames
  std::vector<CurvePoints> curveScratch_;  // every graph's points for the crossings, the same
  mutable std::vector<double> runColumns_;  // one run's columns as x, the same
  TraceCursor cursor_;
  FoundPoint found_;
  Selection selection_;
  bool paused_ = false;
  double t_ = 0.0;
  // The T the graphs that use T were last computed at. A frame draws them,
  // then moves t_ on, then finds the points of interest: the curves' values
  // are looked at where the curves were drawn, at this T.
  double pointsTime_ = 0.0;
  bool advancing_ = false;
  int direction_ = 1;
  int32_t width_ = 100;
  int32_t height_ = 100;
  bool dragging_ = false;
  int tracedGraph_ = 0;
  TickSpacing xTicks_;
  TickSpacing yTicks_;
};

}  // namespace qm

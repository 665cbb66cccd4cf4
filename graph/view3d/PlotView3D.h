#pragma once
// The 3D plot: a box of ±10 units in each direction seen through the
// perspective camera, holding the enabled 3D graphs, three axis lines with
// stroke-text labels, and the clock of T it derives from. The pen rotates
// the scene, pans the camera or zooms the axis windows.
//
// Rules worth knowing before changing anything here:
//  - The view only refers to its graphs: the graph screen owns them with
//    their editor rows, and rebuilds this list from its own at every plot.
//  - Every sampling goes through BuildGraph, so "Always graph in radians"
//    holds for the plot start, the animation and the zoom alike.
//  - A window is only ever replaced by one with a finite span of its sign
//    and a mapping the engine can hold: PrepareGraphs refuses to plot
//    anything else, and a zoom frame that would leave that (a drag of a
//    view height or more, an overflow) keeps the window the last frame
//    left, so the windows written back to the Window tab are always sound.
//  - The axes are placed at plot start only; zooming moves the graphs, not
//    the axes.
//  - A drag measures from the first move after its pen-down, whatever an
//    earlier stroke left.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/Polyline3D.h"
#include "graph/engine3d/StrokeText3D.h"
#include "graph/graph3d/AxisMapping3D.h"
#include "graph/graph3d/Graph3D.h"
#include "graph/time/TimeController.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class TextRenderer;

enum DragMode3D : uint8_t {
  DragMode3DRotate = 0,
  DragMode3DPanXY = 1,
  DragMode3DPanXZ = 2,
  DragMode3DZoomWindow = 3,
};

enum AxisMode3D : int32_t {
  AxisMode3DNone = 0,
  AxisMode3DLines = 1,
};

// The six labels in their order, two per axis.
enum AxisLabel3D : int {
  AxisLabelXMinus = 0,
  AxisLabelXPlus = 1,
  AxisLabelYPlus = 2,
  AxisLabelYMinus = 3,
  AxisLabelZMinus = 4,
  AxisLabelZPlus = 5,
};

// Axis lines end this far from the origin; labels sit beyond them.
constexpr int32_t kAxisHalfLengthUnits = 12;

class PlotView3D : public TimeController {
public:
  PlotView3D();
  PlotView3D(const PlotView3D&) = delete;
  PlotView3D& operator=(const PlotView3D&) = delete;
  ~PlotView3D() override;

  void SetPosition(int32_t x, int32_t y);
  void SetSize(int32_t width, int32_t height);
  void SetRotation(int32_t x, int32_t y, int32_t z);
  const Int3& GetRotation() const { return rotation_; }
  // From whole units.
  void SetCamera(int32_t x, int32_t y, int32_t z);
  // (0, 0, −20) units; the rotation stays.
  void ResetCamera();
  const Int3& GetCamera() const { return camera_; }
  // A camera as GetCamera gave it (fixed point), put back unchanged.
  void SetFixedCamera(const Int3& camera) { camera_ = camera; }
  Rect GetRect() const;
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }

  // A drag starts only strictly inside the view.
  bool OnPenDown(const Point& point);
  // Always true.
  bool OnPenMove(const Point& point);
  // Ends the drag; true when the point lies strictly inside the view.
  bool OnPenUp(const Point& point);
  bool IsDragging() const { return dragActive_; }

  // The mapping of the three windows (z always onto 20 units). False, with
  // the mapping as it was, when a window has no finite, non-zero span or
  // its mapping cannot be held.
  bool UpdateMapping();
  const Mapping3D& GetMapping() const { return mapping_; }
  // The axis lines through the graph origin, clamped to the box, and the
  // labels; a label whose end of the axis lies outside the box is hidden.
  void PlaceAxes();
  // At plot start: the mapping, the axes, and every enabled, valid graph
  // sized, sampled and faced, large plots on all the machine's cores. False,
  // with nothing built, when the windows cannot be mapped (see
  // UpdateMapping). stopRequested, when given, is asked every few
  // milliseconds of a long build; true stops it, every graph left unsized
  // (BuildStopped).
  bool PrepareGraphs(const std::function<bool()>& stopRequested = {});
  bool BuildStopped() const { return buildStopped_; }
  // Samples one graph at the current T through the current mapping.
  void BuildGraph(Graph3D& graph);
  // Lines, points, filled, in turn, on every graph.
  void CycleDrawModes();
  int32_t GetCyclePosition() const { return cyclePosition_; }
  // One frame while plotted.
  void Draw();
  bool AnyAnimated() const;
  void DrawAxes();
  // The font of the zoom read-out.
  void SetTextRenderer(TextRenderer* renderer) { textRenderer_ = renderer; }

  // The axis lines and the labels, for the tests and the tutorials.
  const Polyline3D& AxisLine(int axis) const { return axisLines_[static_cast<size_t>(axis)]; }
  const StrokeText3D& Label(int label) const { return labels_[static_cast<size_t>(label)]; }

  uint8_t dragMode = DragMode3DRotate;
  // Set by the Display tab.
  int32_t axisMode = AxisMode3DNone;
  // Per axis x, y, z: 0x00BBGGRR, and whether it is drawn.
  std::array<uint32_t, 3> labelColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  std::array<bool, 3> axisShown{true, true, true};
  bool labelsShown = true;
  bool dragEnabled = true;
  // Drawing order; owned by whoever fills the list.
  std::vector<Graph3D*> graphs;
  // x, y, z in graph space.
  AxisWindows3D windows;
  bool enabled = true;

private:
  // The zoom drag's frame: the windows from the saved ones, or as they are
  // when the drag has gone a view height or more, or the result would not
  // be sound. True when they changed.
  bool ZoomWindows(int32_t dy);
  // Whether the animation rebuilds this graph after it is drawn this frame.
  bool RebuiltByAnimation(const Graph3D& graph) const;
  void DrawZoomReadout();

  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  Int3 camera_{0, 0, 0};
  Int3 rotation_{0, 0, 0};
  Point current_{0, 0};
  Point start_{0, 0};
  bool moved_ = false;
  bool dragActive_ = false;
  Mapping3D mapping_;
  int32_t cyclePosition_ = 0;
  bool buildStopped_ = false;
  // The state a drag started from.
  int32_t savedRotationX_ = 0;
  int32_t savedRotationY_ = 0;
  Int3 savedCamera_{0, 0, 0};
  AxisWindows3D savedWindows_;
  // x; model z, which shows the graph's y; model y, which shows the graph's z.
  std::array<Polyline3D, 3> axisLines_;
  std::array<StrokeText3D, 6> labels_;
  TextRenderer* textRenderer_ = nullptr;
};

}  // namespace qm

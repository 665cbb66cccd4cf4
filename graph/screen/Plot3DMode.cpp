// The 3D plot mode: entering a plot from the tabs' rows, the tool bar row
// along the top, the animation bar along the bottom while a graph uses T,
// the pen and keys while plotted, and leaving with the zoomed windows and
// the T step written back into the tabs.

#include <array>
#include <string>

#include "graph/controls/AnimationBarRules.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "platform/WindowSystem.h"
#include "ui/bars/TabControl.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

namespace {

// The cells of the 3D plot tool bar that do something; the close box is
// the bar's last cell.
enum PlotCell3D : int32_t {
  kCellResetCamera = 1,
  kCellZoomWindow = 2,
  kCellPanXY = 3,
  kCellPanXZ = 4,
  kCellRotate = 5,
  kCellCycleDrawModes = 7,
  kCellAxisMode = 8,
};

struct DragCell3D {
  int32_t cell;
  uint8_t mode;
};
constexpr DragCell3D kDragCells3D[] = {{kCellZoomWindow, DragMode3DZoomWindow},
                                       {kCellPanXY, DragMode3DPanXY},
                                       {kCellPanXZ, DragMode3DPanXZ},
                                       {kCellRotate, DragMode3DRotate}};

constexpr std::array<int32_t, 3> kStartRotation3D = {40, -20, 0};
// The view's height at construction leaves the tool bar and a row below it.
constexpr int32_t kViewHeightMargin = 37;

// The window the view cannot map, as the message names its max.
constexpr std::u16string_view kUnmappableWindow[] = {u"Error solving Xmax", u"Error solving Ymax",
                                                     u"Error solving Zmax"};

std::u16string_view UnmappableWindowText(const AxisWindows3D& windows) {
  for (size_t k = 0; k < windows.size(); ++k) {
    double scale = 0.0;
    int64_t offset = 0;
    const int32_t boxUnits = k == 2 ? kBoxUnits : windows[k].boxUnits;
    if (!AxisMapping(windows[k].min, windows[k].max, boxUnits, scale, offset)) return kUnmappableWindow[k];
  }
  return kUnmappableWindow[0];
}

// While time runs the surface shown lags T by a frame (it is rebuilt
// after drawing, for the next frame); once the clock stands still the
// surface is made to show the T the bar reads.
void ShowSurfacesAtT(PlotView3D& view) {
  for (Graph3D* graph : view.graphs)
    if (graph->IsAnimated()) view.BuildGraph(*graph);
}

}  // namespace

void GraphScreen::SetUpPlotView3D(int32_t screenWidth, int32_t screenHeight, TextRenderer* renderer) {
  view3D = std::make_unique<PlotView3D>();
  view3D->SetPosition(0, plotToolbar3D.GetLength());
  view3D->SetSize(screenWidth, screenHeight - kViewHeightMargin);
  view3D->SetRotation(kStartRotation3D[0], kStartRotation3D[1], kStartRotation3D[2]);
  view3D->SetTextRenderer(renderer);
}

void GraphScreen::Plot3D() {
  plotPending = true;
  messageBox.caption.clear();
  PlotView3D& view = *view3D;
  std::array<double, 6> window{};
  if (!ReadWindow3D(window[0], window[1], window[2], window[3], window[4], window[5])) return;
  double tmin = view.start, tmax = view.end, tstep = view.step;
  TimeFlags flags;
  if (!ReadTimeSettings(tmin, tmax, tstep, flags)) return;
  if (!CheckGraphs3D()) return;

  AxisWindows3D windows = view.windows;
  for (size_t k = 0; k < 3; ++k) {
    windows[k].min = window[2 * k];
    windows[k].max = window[2 * k + 1];
  }
  const AxisWindows3D before = view.windows;
  view.windows = windows;
  graphs3D.CollectGraphs(view.graphs);
  view.start = tmin;
  view.end = tmax;
  view.step = tstep;
  CopyTimeFlags(flags, view);
  // The axes as the Display tab shows them; the axis cell changes them for
  // this plot only.
  PushDisplay3D();
  view.Rewind();
  // A bounded run that ended leaves the clock stopped: a new plot runs
  // again from the start, paused only when the user paused it.
  view.running = true;
  view.direction = 1;
  // A close during a long build ends the run without waiting for the rest
  // of it: the frame loop takes the close next.
  if (!view.PrepareGraphs(&platform::CloseMessageWaiting)) {
    messageBox.caption = UnmappableWindowText(view.windows);
    view.windows = before;
    view.graphs.clear();
    return;
  }
  if (view.BuildStopped()) {
    view.windows = before;
    view.graphs.clear();
    return;
  }
  plottedWindow3D = window;
  plottedStep3D = tstep;
  animationBar.MatchGlyphToClock(view.IsPaused());
  // Laid out as a tool bar shown again, so the view starts below the bar
  // whatever a hidden bar left.
  plotToolbar3D.active = false;
  ToggleToolbar3D();
  plotPending = false;
  SetPlotted(true);
}

void GraphScreen::ToggleToolbar3D() {
  PlotView3D& view = *view3D;
  const int32_t width = screenWidth_;
  int32_t height = screenHeight_;
  if (plotToolbar3D.active) {
    plotToolbar3D.active = false;
    animationBar.active = false;
    view.SetPosition(0, 0);
  } else {
    plotToolbar3D.active = true;
    const int32_t barLength = plotToolbar3D.GetLength();
    height -= barLength + 1;
    animationBar.active = view.AnyAnimated();
    if (animationBar.active) height -= animationBar.GetLength();
    view.SetPosition(0, barLength);
  }
  view.SetSize(width, height);
}

void GraphScreen::Draw3D() {
  PlotView3D& view = *view3D;
  // Also clears the depth buffer the graphs are drawn against.
  ComposeRaster();
  if (view.AnyAnimated())
    FormatAnimationReadouts(view.step, view.GetT(), animationBar.stepReadout, animationBar.timeReadout);
  view.Draw();
  plotToolbar3D.Draw();
  animationBar.Draw();
}

bool GraphScreen::OnPenDown3D(const Point& point) {
  PlotView3D& view = *view3D;
  const bool animationBarTook = animationBar.OnPenDown(point);
  if (!animationBarTook && view.OnPenDown(point)) return true;
  if (!animationBarTook && plotToolbar3D.OnPenDown(point)) {
    const int32_t cell = plotToolbar3D.GetLastPressed();
    for (const DragCell3D& drag : kDragCells3D)
      if (drag.cell == cell) view.dragMode = drag.mode;
    switch (cell) {
      case kCellResetCamera: view.ResetCamera(); break;
      case kCellCycleDrawModes: view.CycleDrawModes(); break;
      case kCellAxisMode: view.axisMode = view.axisMode == AxisMode3DNone ? AxisMode3DLines : AxisMode3DNone; break;
      // The close box acts on the pen-up.
      default: break;
    }
    return true;
  }
  if (!animationBarTook) return false;
  switch (animationBar.GetLastPressed()) {
    case AnimationPlayPause:
      if (view.IsPaused()) {
        view.Play();
        animationBar.ShowPauseGlyph();
      } else {
        view.Pause();
        animationBar.ShowPlayGlyph();
        ShowSurfacesAtT(view);
      }
      break;
    case AnimationStop:
      view.Rewind();
      view.Pause();
      animationBar.ShowPlayGlyph();
      ShowSurfacesAtT(view);
      break;
    case AnimationStepDown: SlowDown3D(); break;
    case AnimationStepUp: SpeedUp3D(); break;
    default: break;
  }
  return true;
}

bool GraphScreen::OnPenMove3D(const Point& point) { return view3D->OnPenMove(point); }

bool GraphScreen::OnPenUp3D(const Point& point) {
  if (view3D->OnPenUp(point)) return true;
  // A close box pressed before the bars were hidden closes nothing.
  const bool clicked = plotToolbar3D.closeButton.OnPenUp(point);
  if (!clicked || !plotToolbar3D.active) return false;
  Close3D();
  return true;
}

void GraphScreen::SlowDown3D() {
  PlotView3D& view = *view3D;
  if (const auto step = ChangedTimeStep(view.step, -timeTab_->ControlsStep(), view.unbounded, view.start, view.end))
    view.step = *step;
}

void GraphScreen::SpeedUp3D() {
  PlotView3D& view = *view3D;
  if (const auto step = ChangedTimeStep(view.step, timeTab_->ControlsStep(), view.unbounded, view.start, view.end))
    view.step = *step;
}

void GraphScreen::Close3D() {
  SetPlotted(false);
  PlotView3D& view = *view3D;
  view.graphs.clear();
  const AxisWindows3D& w = view.windows;
  windowTab_->WriteChangedRows3D({w[0].min, w[0].max, w[1].min, w[1].max, w[2].min, w[2].max}, plottedWindow3D);
  if (view.step != plottedStep3D) timeTab_->WriteStepRow(view.step);
}

}  // namespace qm

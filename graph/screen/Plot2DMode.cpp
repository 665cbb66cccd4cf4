// The 2D plot mode: entering a plot from the tabs' rows, the tool bar row
// along the top, the animation bar along the bottom while a graph uses T,
// the pen and keys while plotted, and leaving with the window and the T
// step written back into the tabs.

#include "graph/controls/AnimationBarRules.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/screen/PlotToolbarCells.h"
#include "ui/graphics/KitInput.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

void GraphScreen::Plot2D() {
  plotPending = true;
  messageBox.caption.clear();
  PlotView2D& view = *plotView;
  view.enabled = true;
  // Read into locals: the plot area takes the window and the time only once
  // every read and every graph passed, so a refused plot leaves it as it was.
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  if (!ReadWindow2D(xmin, xmax, ymin, ymax)) return;
  double tmin = view.tStart, tmax = view.tEnd, tstep = view.tStep;
  TimeFlags flags;
  if (!ReadTimeSettings(tmin, tmax, tstep, flags)) return;
  if (!CheckGraphs2D()) return;

  view.xAxis.minimum = xmin;
  view.xAxis.maximum = xmax;
  view.yAxis.minimum = ymin;
  view.yAxis.maximum = ymax;
  view.tStart = tmin;
  view.tEnd = tmax;
  view.tStep = tstep;
  CopyTimeFlags(flags, view);
  // The cross and the read-out band of the last plot belong to its graphs.
  view.HideReadouts();
  view.ResetTime();
  animationBar.MatchGlyphToClock(view.IsPaused());
  plotToolbar2D.active = false;
  TogglePlotToolbars();
  plotPending = false;
  SetPlotted(true);
}

void GraphScreen::TogglePlotToolbars() {
  PlotView2D& view = *plotView;
  const int32_t width = screenWidth_;
  int32_t height = screenHeight_;
  if (plotToolbar2D.active) {
    plotToolbar2D.active = false;
    animationBar.active = false;
    view.SetPosition(0, 0);
  } else {
    plotToolbar2D.active = true;
    height -= gSkinSpacing;
    animationBar.active = view.AnyGraphUsesTime();
    if (animationBar.active) height -= animationBar.GetLength();
    view.SetPosition(0, gSkinSpacing);
  }
  view.SetSize(width, height);
  view.RecomputeAll();
}

void GraphScreen::DrawPlot2D() {
  PlotView2D& view = *plotView;
  plotToolbar2D.Draw();
  if (view.AnyGraphUsesTime())
    FormatAnimationReadouts(view.tStep, view.GetTime(), animationBar.stepReadout, animationBar.timeReadout);
  animationBar.Draw();
  view.Draw();
}

bool GraphScreen::OnPenDown2D(const Point& point) {
  PlotView2D& view = *plotView;
  if (view.OnPenDown(point)) return true;
  if (plotToolbar2D.OnPenDown(point)) {
    switch (plotToolbar2D.GetLastPressed()) {
      case kCellCentreView: view.CentreOnOrigin(); break;
      case kCellTracing: view.dragMode = PlotDragTrace; break;
      case kCellZooming: view.dragMode = PlotDragZoom; break;
      case kCellMoving: view.dragMode = PlotDragMove; break;
      // The find toggles flip their bound bytes themselves; the close box
      // acts on the pen-up.
      default: break;
    }
    return true;
  }
  if (!animationBar.OnPenDown(point)) return false;
  switch (animationBar.GetLastPressed()) {
    case AnimationPlayPause:
      if (view.IsPaused()) {
        view.Play();
        animationBar.ShowPauseGlyph();
      } else {
        view.Pause();
        animationBar.ShowPlayGlyph();
      }
      break;
    case AnimationStop:
      view.ResetTime();
      view.Pause();
      animationBar.ShowPlayGlyph();
      break;
    case AnimationStepDown: TimeStepDown(); break;
    case AnimationStepUp: TimeStepUp(); break;
    default: break;
  }
  return true;
}

bool GraphScreen::OnPenMove2D(const Point& point) {
  plotView->OnPenMove(point);
  return true;
}

bool GraphScreen::OnPenUp2D(const Point& point) {
  if (plotView->OnPenUp()) return true;
  // A close box pressed before the bars were hidden closes nothing.
  const bool clicked = plotToolbar2D.closeButton.OnPenUp(point);
  if (!clicked || !plotToolbar2D.active) return false;
  ClosePlot2D();
  return true;
}

void GraphScreen::OnKeyDown2D(uint32_t key, const KeyList& keys) {
  if (key == keys.left) {
    TimeStepDown();
  } else if (key == keys.right) {
    TimeStepUp();
  } else {
    plotView->OnTraceKey(key, keys);
  }
}

void GraphScreen::TimeStepDown() {
  PlotView2D& view = *plotView;
  if (const auto step = ChangedTimeStep(view.tStep, -timeTab_->ControlsStep(), timeTab_->IsUnbounded(), view.tStart,
                                        view.tEnd))
    view.tStep = *step;
}

void GraphScreen::TimeStepUp() {
  PlotView2D& view = *plotView;
  if (const auto step = ChangedTimeStep(view.tStep, timeTab_->ControlsStep(), timeTab_->IsUnbounded(), view.tStart,
                                        view.tEnd))
    view.tStep = *step;
}

void GraphScreen::ClosePlot2D() {
  SetPlotted(false);
  const PlotView2D& view = *plotView;
  windowTab_->WriteRows2D(view.xAxis.minimum, view.xAxis.maximum, view.yAxis.minimum, view.yAxis.maximum);
  timeTab_->WriteStepRow(view.tStep);
  // The plot read the lists again and may have fitted anew.
  RefreshStatPreview();
}

}  // namespace qm

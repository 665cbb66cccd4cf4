// The copy a tutorial works beside: taken when it starts, put back when it
// ends, by value, so that nothing the tutorial typed, zoomed or toggled
// survives it.

#include "graph/tutorial/TutorialSnapshot.h"

#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/TableTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "ui/bars/TabControl.h"

namespace qm {

namespace {

std::vector<std::u16string> TextsOf(const TextBoxList& list) {
  std::vector<std::u16string> texts;
  texts.reserve(list.rows.size());
  for (const TextBox& row : list.rows) texts.push_back(row.GetText());
  return texts;
}

// Pairs saved texts with rows by index, up to the shorter of the two lists, so extra saved texts
// or extra rows are left as they are; a row is written only when its text differs, so rows the
// tutorial never touched keep their caret and state.
void PutTexts(const std::vector<std::u16string>& texts, TextBoxList& list) {
  for (size_t i = 0; i < texts.size() && i < list.rows.size(); ++i)
    if (list.rows[i].GetText() != texts[i]) list.rows[i].SetTextKeepingCaretValid(texts[i]);
}

// Same rule for a single box: an unchanged text is not written again.
void PutText(const std::u16string& text, TextBox& box) {
  if (box.GetText() != text) box.SetTextKeepingCaretValid(text);
}

}  // namespace

void TutorialSnapshotDeleter::operator()(TutorialSnapshot* snapshot) const { delete snapshot; }

// Copies only how the plot area takes the stylus (drag mode, the four find toggles, enabled) and
// its two axis records; the graphs are not part of it.
void PlotAreaSnapshot2D::Take(const PlotView2D& view) {
  dragMode = view.dragMode;
  findIntersections = view.findIntersections;
  findMinima = view.findMinima;
  findMaxima = view.findMaxima;
  findZeros = view.findZeros;
  enabled = view.enabled;
  xAxis = view.xAxis;
  yAxis = view.yAxis;
}

void PlotAreaSnapshot2D::Restore(PlotView2D& view) const {
  view.dragMode = dragMode;
  view.findIntersections = findIntersections;
  view.findMinima = findMinima;
  view.findMaxima = findMaxima;
  view.findZeros = findZeros;
  view.enabled = enabled;
  view.xAxis = xAxis;
  view.yAxis = yAxis;
  // Layout runs once, after every field is written, so it works from the restored values together
  // rather than from a mix of old and new.
  view.Layout();
}

// Each view is read only when the screen has it; a missing view leaves its fields at their
// defaults (rotation and camera zero, dragEnabled3D true, enabled true).
TutorialSnapshot TutorialSnapshot::Take(const GraphScreen& screen) {
  TutorialSnapshot s;
  s.windowRows2D = TextsOf(screen.GetWindowTab().Controls().rows2D);
  s.windowRows3D = TextsOf(screen.GetWindowTab().Controls().rows3D);
  const graphscreen::TimeTabControls& time = screen.GetTimeTab().Controls();
  s.timeRows = TextsOf(time.rows);
  s.unbounded = time.unbounded.checked;
  s.loop = time.loop.checked;
  s.playMode = time.playMode.GetSelected();
  s.tableStart = screen.GetTableTab().StartBox().GetText();
  s.tableStep = screen.GetTableTab().StepBox().GetText();
  s.display = screen.GetDisplayTab().Controls();
  // With no tab control the tab is recorded as 0.
  s.tab = screen.tabs != nullptr ? screen.tabs->GetSelected() : 0;
  s.mode = screen.modeGroup.GetSelected();
  if (screen.view3D != nullptr) {
    const PlotView3D& view = *screen.view3D;
    s.rotation = view.GetRotation();
    s.camera = view.GetCamera();
    s.windows3D = view.windows;
    s.dragMode3D = view.dragMode;
    s.dragEnabled3D = view.dragEnabled;
  }
  if (screen.plotView != nullptr) s.plot2D.Take(*screen.plotView);
  if (screen.statPreview != nullptr) s.preview2D.Take(*screen.statPreview);
  return s;
}

// A view is restored whenever it exists now, so one that was absent at Take but present now
// receives the defaults, for example rotation {0, 0, 0}.
void TutorialSnapshot::Restore(GraphScreen& screen) const {
  WindowTab& window = screen.GetWindowTab();
  PutTexts(windowRows2D, window.Rows2D());
  PutTexts(windowRows3D, window.Rows3D());
  TimeTab& time = screen.GetTimeTab();
  PutTexts(timeRows, time.Rows());
  time.SetUnbounded(unbounded);
  time.SetLoop(loop);
  time.SetPlayMode(playMode);
  // Called after all three setters, so the flags go out together with their restored values.
  time.PushFlags();
  PutText(tableStart, screen.GetTableTab().StartBox());
  PutText(tableStep, screen.GetTableTab().StepBox());
  screen.GetDisplayTab().Restore(display);
  screen.modeGroup.Select(mode);
  if (screen.view3D != nullptr) {
    PlotView3D& view = *screen.view3D;
    view.SetRotation(rotation[0], rotation[1], rotation[2]);
    // SetFixedCamera rather than SetCamera: the camera was taken in fixed point, and SetCamera
    // would convert it from whole units a second time.
    view.SetFixedCamera(camera);
    view.windows = windows3D;
    view.dragMode = dragMode3D;
    view.dragEnabled = dragEnabled3D;
  }
  if (screen.plotView != nullptr) plot2D.Restore(*screen.plotView);
  if (screen.statPreview != nullptr) preview2D.Restore(*screen.statPreview);
}

}  // namespace qm

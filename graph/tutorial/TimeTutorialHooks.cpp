// The time tutorials' own areas, checks and actions on the graph screen.

#include "graph/screen/WindowTab.h"
#include "graph/tutorial/TimeTutorialHooks.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "graph/plot2d/GraphTypes.h"
#include "graph/plot2d/TimeStepping.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "math/EvalError.h"
#include "ui/bars/TabControl.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::tutorial::timehooks {

using namespace graphscreen;

namespace {

// The Graphs tab shows the selected 2D graph's style controls.
bool StyleControlsShown(const GraphScreen& graph) {
  if (graph.plotted || graph.Is3DMode() || graph.tabs->GetSelected() != kTabGraphs) return false;
  const Graph2D* selected = graph.SelectedGraph2D();
  if (selected == nullptr) return false;
  const int kind = selected->GetKind();
  return kind != GraphHistogram && kind != GraphBoxPlot && kind != GraphNormalProbability;
}

bool TabShown(const TutorialContext& context, int32_t tab) {
  return GraphOf(context) != nullptr && !GraphOf(context)->plotted && GraphOf(context)->tabs->GetSelected() == tab;
}

Rect TabArea(const TutorialContext& context, int32_t tab) {
  if (GraphOf(context) == nullptr || GraphOf(context)->plotted) return {};
  const TabControl& bar = *GraphOf(context)->tabs;
  if (tab < 0 || tab >= static_cast<int32_t>(bar.captions.size())) return {};
  return bar.GetTabRect(tab);
}

void ShowTab(TutorialContext& context, int32_t tab) {
  if (GraphOf(context) != nullptr && !GraphOf(context)->plotted) GraphOf(context)->SelectTab(tab);
}

// "Back And Forth" takes the pen only while it is drawn: "Unbounded" off
// and "Loop" on.
bool PlayModeShown(const GraphScreen& graph) {
  return graph.tabs->GetSelected() == kTabTime && !graph.plotted && !graph.GetTimeTab().IsUnbounded() &&
         graph.GetTimeTab().Controls().loop.checked;
}

// The picker's selection, and the selected graph's style with it at once
// (the Graphs tab's draw would copy it only on the next frame).
void SetPickedStyle(GraphScreen& graph, int style) {
  graph.stylePicker.selected = style;
  if (Graph2D* selected = graph.SelectedGraph2D(); selected != nullptr && StyleControlsShown(graph))
    selected->SetStyle(style);
}

}  // namespace

Rect StylePickerArea(TutorialContext& context) {
  if (GraphOf(context) == nullptr || !StyleControlsShown(*GraphOf(context))) return {};
  return GraphOf(context)->stylePicker.GetRect();
}

Rect OriginShadeRowArea(TutorialContext& context) {
  if (GraphOf(context) == nullptr || !StyleControlsShown(*GraphOf(context))) return {};
  const LineStylePicker& picker = GraphOf(context)->stylePicker;
  const int32_t row = LineStyleOriginShade;
  if (!picker.IsOpen() || row >= static_cast<int32_t>(picker.items.size())) return {};
  if (picker.rangeFixed && (row < picker.firstListedRow || row > picker.lastListedRow)) return {};
  return picker.GetRowRect(row);
}

bool StylePickerOpen(TutorialContext& context) {
  return GraphOf(context) != nullptr && GraphOf(context)->stylePicker.IsOpen();
}

bool OriginShadeSelected(TutorialContext& context) {
  return GraphOf(context) != nullptr && GraphOf(context)->stylePicker.selected == LineStyleOriginShade;
}

void OpenStylePicker(TutorialContext& context) {
  if (GraphOf(context) != nullptr && StyleControlsShown(*GraphOf(context))) GraphOf(context)->stylePicker.Open();
}

void CloseStylePicker(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->stylePicker.Close();
}

void PickOriginShade(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  SetPickedStyle(*GraphOf(context), LineStyleOriginShade);
  GraphOf(context)->stylePicker.Close();
}

void ReopenStylePickerOnLine(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  SetPickedStyle(*GraphOf(context), LineStyleLine);
  OpenStylePicker(context);
}

Rect WindowTabArea(TutorialContext& context) { return TabArea(context, kTabWindow); }
Rect TimeTabArea(TutorialContext& context) { return TabArea(context, kTabTime); }
bool WindowTabShown(TutorialContext& context) { return TabShown(context, kTabWindow); }
bool TimeTabShown(TutorialContext& context) { return TabShown(context, kTabTime); }
void ShowGraphsTab(TutorialContext& context) { ShowTab(context, kTabGraphs); }
void ShowWindowTab(TutorialContext& context) { ShowTab(context, kTabWindow); }
void ShowTimeTab(TutorialContext& context) { ShowTab(context, kTabTime); }

Rect ZoomInArea(TutorialContext& context) {
  if (!TabShown(context, kTabWindow)) return {};
  GraphScreen& graph = *GraphOf(context);
  graph.GetWindowTab().PlaceButtons(graph.workRect);
  return graph.GetWindowTab().Controls().buttons[kButtonZoomIn].GetRect();
}

int32_t BelowZoomInTop(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return 0;
  GraphScreen& graph = *GraphOf(context);
  graph.GetWindowTab().PlaceButtons(graph.workRect);
  return SmallSkinUnits(graph.GetWindowTab().Controls().buttons[kButtonZoomIn].y) + 24;
}

bool ZoomedThreeTimes3D(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return false;
  const TextBoxList& rows = GraphOf(context)->GetWindowTab().Controls().rows3D;
  if (static_cast<int32_t>(rows.rows.size()) <= kRowXMin) return false;
  double value = 0.0;
  EvalError error = EvalErrorSyntax;
  return rows.rows[kRowXMin].Evaluate(value, error) && std::abs(value - kZoomedXMin3D) < 1e-9;
}

void ZoomStandardWindow3D(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->SetStandardWindow3D();
  GraphOf(context)->ZoomWindow3D(kThreeZoomsIn);
}

void SetTutorialTimeTexts(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphScreen& graph = *GraphOf(context);
  graph.ResetTimeDefaults();
  std::vector<TextBox>& rows = graph.GetTimeTab().Rows().rows;
  for (size_t row = 0; row < std::size(kTutorialTimeTexts) && row < rows.size(); ++row)
    rows[row].SetTextKeepingCaretValid(kTutorialTimeTexts[row]);
}

void ResetTimeTab(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->ResetTimeDefaults();
}

Rect UnboundedArea(TutorialContext& context) {
  if (!TabShown(context, kTabTime)) return {};
  return GraphOf(context)->GetTimeTab().Controls().unbounded.GetRect();
}

bool UnboundedOff(TutorialContext& context) {
  return GraphOf(context) != nullptr && !GraphOf(context)->GetTimeTab().IsUnbounded();
}

void TurnUnboundedOff(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->GetTimeTab().SetUnbounded(false);
  GraphOf(context)->GetTimeTab().PushFlags();
}

void TurnUnboundedOn(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->GetTimeTab().SetUnbounded(true);
  GraphOf(context)->GetTimeTab().PushFlags();
}

Rect BackAndForthArea(TutorialContext& context) {
  if (GraphOf(context) == nullptr || !PlayModeShown(*GraphOf(context))) return {};
  const RadioButtonGroup& group = GraphOf(context)->GetTimeTab().Controls().playMode;
  if (group.GetCount() <= TimeBackAndForth) return {};
  const RadioButton& item = group.items[static_cast<size_t>(TimeBackAndForth)];
  const int32_t left = group.x + item.x, top = group.y + item.y;
  return Rect{left, top, left + item.width, top + item.height};
}

bool PlaysBackAndForth(TutorialContext& context) {
  return GraphOf(context) != nullptr && GraphOf(context)->GetTimeTab().Controls().playMode.GetSelected() == TimeBackAndForth;
}

void PlayBackAndForth(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->GetTimeTab().SetPlayMode(TimeBackAndForth);
  GraphOf(context)->GetTimeTab().PushFlags();
}

void PlayStartToEnd(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->GetTimeTab().SetPlayMode(TimeStartToEnd);
  GraphOf(context)->GetTimeTab().PushFlags();
}

void ClearPlotted(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->SetPlotted(false);
}

void SelectAddedGraph(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->ReselectCurrent(true);
}

}  // namespace qm::tutorial::timehooks

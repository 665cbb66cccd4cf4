// The settings tabs' targets: the tab bar's tabs, the Window tab's
// "Zoom +" and the Time tab's two boxes, none while a plot shows.

#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/time/TimeStepping.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "ui/bars/TabControl.h"

namespace qm {

using namespace tutorial;
using namespace graphscreen;
using State = TutorialHost::TargetState;

namespace {

int32_t TabOf(int32_t target) {
  if (target == kWindowTab || target == kZoomIn) return kTabWindow;
  if (target == kTimeTab || target == kUnbounded || target == kBackAndForth) return kTabTime;
  return kTabGraphs;
}

bool TabShown(const GraphScreen& graph, int32_t tab) { return !graph.plotted && graph.tabs->GetSelected() == tab; }

Rect TabRect(const GraphScreen& graph, int32_t tab) {
  if (graph.plotted) return {};
  const TabControl& bar = *graph.tabs;
  if (tab < 0 || tab >= static_cast<int32_t>(bar.captions.size())) return {};
  return bar.GetTabRect(tab);
}

// "Back And Forth" takes the pen only while it is drawn: "Unbounded" off
// and "Loop" on.
bool PlayModeShown(const GraphScreen& graph) {
  return graph.tabs->GetSelected() == kTabTime && !graph.plotted && !graph.GetTimeTab().IsUnbounded() &&
         graph.GetTimeTab().Controls().loop.checked;
}

Rect BackAndForthRect(const GraphScreen& graph) {
  if (!PlayModeShown(graph)) return {};
  const RadioButtonGroup& group = graph.GetTimeTab().Controls().playMode;
  if (group.GetCount() <= TimeBackAndForth) return {};
  const RadioButton& item = group.items[static_cast<size_t>(TimeBackAndForth)];
  const int32_t left = group.x + item.x, top = group.y + item.y;
  return Rect{left, top, left + item.width, top + item.height};
}

void SetUnbounded(GraphScreen& graph, bool on) {
  graph.GetTimeTab().SetUnbounded(on);
  graph.GetTimeTab().PushFlags();
}

void SetPlayMode(GraphScreen& graph, int32_t mode) {
  graph.GetTimeTab().SetPlayMode(mode);
  graph.GetTimeTab().PushFlags();
}

State OpenIf(bool open) { return open ? State::kOpen : State::kClosed; }

}  // namespace

Rect GraphTutorialHost::TabTargetRect(int32_t target) {
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kZoomIn:
      // Placed for the work area now, so the band never waits for the
      // tab's first draw.
      if (!TabShown(graph, kTabWindow)) return {};
      graph.GetWindowTab().PlaceButtons(graph.workRect);
      return graph.GetWindowTab().Controls().buttons[kButtonZoomIn].GetRect();
    case kUnbounded:
      return TabShown(graph, kTabTime) ? graph.GetTimeTab().Controls().unbounded.GetRect() : Rect{};
    case kBackAndForth:
      return BackAndForthRect(graph);
    default:
      return TabRect(graph, TabOf(target));
  }
}

TutorialHost::TargetState GraphTutorialHost::TabStateOf(int32_t target) {
  const GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphsTab:
    case kWindowTab:
    case kTimeTab:
      return OpenIf(TabShown(graph, TabOf(target)));
    case kUnbounded:
      return OpenIf(graph.GetTimeTab().IsUnbounded());
    case kBackAndForth:
      return OpenIf(graph.GetTimeTab().Controls().playMode.GetSelected() == TimeBackAndForth);
    default:
      return State::kAbsent;
  }
}

void GraphTutorialHost::OpenTabTarget(int32_t target) {
  GraphScreen& graph = GetScreen();
  switch (target) {
    case kGraphsTab:
    case kWindowTab:
    case kTimeTab:
      if (!graph.plotted) graph.SelectTab(TabOf(target));
      break;
    case kUnbounded:
      SetUnbounded(graph, true);
      break;
    case kBackAndForth:
      SetPlayMode(graph, TimeBackAndForth);
      break;
    default:
      break;
  }
}

void GraphTutorialHost::CloseTabTarget(int32_t target) {
  GraphScreen& graph = GetScreen();
  if (target == kUnbounded) SetUnbounded(graph, false);
  if (target == kBackAndForth) SetPlayMode(graph, TimeStartToEnd);
}

}  // namespace qm

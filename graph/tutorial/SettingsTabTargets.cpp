// The settings tabs' targets: the tab bar's tabs, the Window tab's
// "Zoom +" and the Time tab's two boxes, none while a plot shows.

#include "graph/screen/GraphScreenConstants.h"
#include "graph/screen/TimeTab.h"
#include "graph/time/TimeStepping.h"
#include "graph/tutorial/GraphTutorialHost.h"

namespace qm {

using namespace tutorial;
using namespace graphscreen;
using State = TutorialHost::TargetState;

namespace {

int32_t TabOf(int32_t target) {
  // Each target is mapped to the tab that holds it; for example kBackAndForth maps to kTabTime.
  // Any other target, kGraphsTab among them, maps to kTabGraphs.
  if (target == kWindowTab || target == kZoomIn) return kTabWindow;
  if (target == kTimeTab || target == kUnbounded || target == kBackAndForth) return kTabTime;
  return kTabGraphs;
}

// Tabs count as shown only while no plot covers the screen.
bool TabShown(const GraphTutorialView& view, int32_t tab) { return !view.IsPlotted() && view.ShownTab() == tab; }

Rect TabRect(const GraphTutorialView& view, int32_t tab) {
  return view.IsPlotted() ? Rect{} : view.TabRect(tab);
}

// "Back And Forth" takes the pen only while it is drawn: "Unbounded" off
// and "Loop" on.
bool PlayModeShown(const GraphTutorialView& view) {
  return view.ShownTab() == kTabTime && !view.IsPlotted() && !view.GetTimeTab().IsUnbounded() &&
         view.GetTimeTab().Controls().loop.checked;
}

Rect BackAndForthRect(const GraphTutorialView& view) {
  if (!PlayModeShown(view)) return {};
  const RadioButtonGroup& group = view.GetTimeTab().Controls().playMode;
  // Guards the index below; the group needs more than TimeBackAndForth buttons.
  if (group.GetCount() <= TimeBackAndForth) return {};
  const RadioButton& item = group.items[static_cast<size_t>(TimeBackAndForth)];
  // Button positions are relative to the group, so the group's origin is added: a group at x 10
  // with an item at x 5 and width 40 spans 15 to 55.
  const int32_t left = group.x + item.x, top = group.y + item.y;
  return Rect{left, top, left + item.width, top + item.height};
}

void SetUnbounded(const GraphTutorialView& view, bool on) {
  view.GetTimeTab().SetUnbounded(on);
  // Each setter follows its change with PushFlags, so a tutorial-driven toggle goes through the
  // same flag push.
  view.GetTimeTab().PushFlags();
}

void SetPlayMode(const GraphTutorialView& view, int32_t mode) {
  view.GetTimeTab().SetPlayMode(mode);
  view.GetTimeTab().PushFlags();
}

State OpenIf(bool open) { return open ? State::kOpen : State::kClosed; }

}  // namespace

Rect GraphTutorialHost::TabTargetRect(int32_t target) {
  const GraphTutorialView& view = View();
  switch (target) {
    case kZoomIn:
      // "Zoom +" and "Unbounded" have an area only while their own tab is shown; every other
      // target falls to its tab's rect.
      return TabShown(view, kTabWindow) ? view.ZoomInRect() : Rect{};
    case kUnbounded:
      return TabShown(view, kTabTime) ? view.GetTimeTab().Controls().unbounded.GetRect() : Rect{};
    case kBackAndForth:
      return BackAndForthRect(view);
    default:
      return TabRect(view, TabOf(target));
  }
}

TutorialHost::TargetState GraphTutorialHost::TabStateOf(int32_t target) {
  const GraphTutorialView& view = View();
  switch (target) {
    case kGraphsTab:
    case kWindowTab:
    case kTimeTab:
      return OpenIf(TabShown(view, TabOf(target)));
    case kUnbounded:
      // Unlike the tabs, these two read the Time tab's state even while a plot is shown.
      return OpenIf(view.GetTimeTab().IsUnbounded());
    case kBackAndForth:
      return OpenIf(view.GetTimeTab().Controls().playMode.GetSelected() == TimeBackAndForth);
    default:
      // Targets outside the settings tabs are reported absent here.
      return State::kAbsent;
  }
}

void GraphTutorialHost::OpenTabTarget(int32_t target) {
  const GraphTutorialView& view = View();
  switch (target) {
    case kGraphsTab:
    case kWindowTab:
    case kTimeTab:
      // A tab cannot be switched while a plot is shown.
      if (!view.IsPlotted()) view.SelectTab(TabOf(target));
      break;
    case kUnbounded:
      SetUnbounded(view, true);
      break;
    case kBackAndForth:
      SetPlayMode(view, TimeBackAndForth);
      break;
    default:
      break;
  }
}

void GraphTutorialHost::CloseTabTarget(int32_t target) {
  const GraphTutorialView& view = View();
  // Closing a tab target does nothing: only "Unbounded" (turned off) and "Back And Forth" (play
  // mode back to TimeStartToEnd) have a closed state to set.
  if (target == kUnbounded) SetUnbounded(view, false);
  if (target == kBackAndForth) SetPlayMode(view, TimeStartToEnd);
}

}  // namespace qm

#include "graph/screen/GraphScreen.h"

#include "ui/bars/TabControl.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

bool GraphScreen::OnPenDown(const Point& point) {
  if (NewFileBoxPenDown(point)) return true;
  if (messageBox.OnPenDown(point)) return true;
  switch (WhatShows()) {
    case Shown::kTutorialMenu:
      // The shell has offered the pen to the menu bar already.
      for (GoButtonRow& launcher : launchers)
        if (launcher.OnPenDown(point)) return true;
      return false;
    case Shown::kPlot:
      return Is3DMode() ? OnPenDown3D(point) : OnPenDown2D(point);
    case Shown::kTabs:
      break;
  }
  if (plotPending) {
    plotPending = false;
    return true;
  }
  if (FileDialogsPenDown(point)) return true;
  // An open list picker or modal page (a colour palette, the regression
  // list) may lie over the tab bar, as a landscape palette does: the tap is
  // the page's, also where a tutorial's area lets the pen through.
  if (!IsListSelectorOpen() && !IsModalActive() && TabPenDown(point)) return true;
  switch (tabs->GetSelected()) {
    case kTabGraphs: return GraphsTabPenDown(point);
    case kTabWindow: return WindowTabPenDown(point);
    case kTabTime: return TimeTabPenDown(point);
    case kTabTable: return TableTabPenDown(point);
    case kTabDisplay: return DisplayTabPenDown(point);
    default: return false;
  }
}

bool GraphScreen::TabPenDown(const Point& point) {
  if (!tabs->OnPenDown(point)) return false;
  OnTabChanged(tabs->GetSelected());
  return true;
}

void GraphScreen::OnTabChanged(int32_t tab) {
  switch (tab) {
    case kTabGraphs:
      // The options pop-up covers the pad's place; a folded pad leaves it.
      if (!gInputPadCollapsed) CloseDisplayOptions3D();
      ReselectCurrent();
      break;
    case kTabTable: OnTableTabShown(); break;
    default: FocusSettingsTab(); break;
  }
  // Shown for Window and Time, hidden for Table and Display; the Graphs
  // tab's own rules decide there.
  gInputPadHidden = HidesInputPad();
}

bool GraphScreen::OnPenUp(const Point& point) {
  if (NewFileBoxPenUp(point)) return true;
  if (messageBox.OnPenUp(point)) return true;
  switch (WhatShows()) {
    case Shown::kPlot:
      return Is3DMode() ? OnPenUp3D(point) : OnPenUp2D(point);
    case Shown::kTutorialMenu:
      for (int32_t k = 0; k < kTutorialCount; ++k) {
        if (!launchers[static_cast<size_t>(k)].OnPenUp(point)) continue;
        LaunchTutorial(k);
        return true;
      }
      return false;
    case Shown::kTabs:
      break;
  }
  if (FileDialogsPenUp(point)) return true;
  return tabs->GetSelected() == kTabGraphs && GraphsTabPenUp(point);
}

bool GraphScreen::OnPenMove(const Point& point) {
  switch (WhatShows()) {
    case Shown::kTutorialMenu: return false;
    case Shown::kPlot: return Is3DMode() ? OnPenMove3D(point) : OnPenMove2D(point);
    case Shown::kTabs: break;
  }
  if (FileDialogsPenMove(point)) return true;
  const bool taken = AddMenusPenMove(point);
  if (tabs->GetSelected() == kTabGraphs) return GraphsTabPenMove(point) || taken;
  return taken;
}

void GraphScreen::OnKeyDown(uint32_t key, const KeyList& keys) {
  if (WhatShows() == Shown::kPlot) {
    if (!Is3DMode()) {
      OnKeyDown2D(key, keys);
    } else if (key == keys.left) {
      SlowDown3D();
    } else if (key == keys.right) {
      SpeedUp3D();
    }
    return;
  }
  // An open dialog holds the focus in its own box; the rows' keys would
  // take it away.
  if (WhatShows() == Shown::kTutorialMenu || IsFileDialogOpen()) return;
  switch (tabs->GetSelected()) {
    case kTabGraphs: GraphsTabKey(key, keys); break;
    case kTabWindow: WindowTabKey(key, keys); break;
    case kTabTime: TimeTabKey(key, keys); break;
    case kTabTable: TableTabKey(key, keys); break;
    default: break;
  }
}

}  // namespace qm

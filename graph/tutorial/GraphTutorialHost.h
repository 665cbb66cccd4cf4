#pragma once
// The grapher's tutorials see the graph screen through this host: the
// controls they point at, check and work are its targets, each answered
// here in one place from the controls the tutorial view lends
// (GraphTutorialView.h), so the tables name a control by its target and
// never reach into the screen.
//
// Every answer is safe on a screen without the control now (no graph
// selected, no 3D graph, a closed pop-up): its rectangle is empty, it is
// neither open nor closed, and opening, closing or picking does nothing.

#include <cstdint>

#include "graph/tutorial/GraphTutorialView.h"
#include "ui/tutorial/TutorialHost.h"
#include "ui/tutorial/TutorialScript.h"

namespace qm {

class GraphScreen;

namespace tutorial {

// The grapher's targets. A palette's row is a colour (0xBBGGRR), a
// strip's row its cell, a menu's or picker's row its row.
enum GraphTarget : Target {
  // The Graphs tab's graph colour selector; a pick is the selected 2D
  // graph's colour.
  kGraphColor,
  // The 2D and 3D graph strips (rows: their cells).
  kStrip2D,
  kStrip3D,
  // The 2D add menus (equations, statistics plots) and the 3D one: open,
  // closed, and a pick adds a graph of the row's kind. Closing closes every
  // add menu.
  kEquationMenu,
  kStatMenu,
  kMenu3D,
  // The mode group's "3D" (grown by 2 to the left and the top for the
  // tap): open in 3D mode; opening chooses 3D, closing 2D.
  kMode3D,
  // The plots: open while a plot shows (the grapher shows one at a time);
  // opening plots that side, closing leaves that side's plot.
  kPlot2D,
  kPlot3D,
  // The selected 3D graph's display options: the pop-up (its swatch), its
  // rendering picker (rows: the fill styles) and its first colour selector.
  kOptions3D,
  kRendering,
  kOptionsColour1,
  // The selected 2D graph's line-style picker while the Graphs tab shows
  // it (rows: the styles listed; a pick is the graph's style).
  kStylePicker,
  // The settings tabs (SettingsTabTargets.cpp), none while a plot shows:
  // the tab bar's Graphs, Window and Time tabs (open: shown; opening shows
  // it), the Window tab's "Zoom +", and the Time tab's "Unbounded" (open:
  // checked) and "Back And Forth" (open: chosen; closing chooses "Start To
  // End"), each only while it is drawn. They stay one run, kGraphsTab to
  // kBackAndForth: the host hands that run on as one.
  kGraphsTab,
  kWindowTab,
  kTimeTab,
  kZoomIn,
  kUnbounded,
  kBackAndForth,
  // The statistics editor of the selected scatter plot (absent without
  // one, StatEditorTargets.cpp): the list selectors (rows: the shared list
  // picker's, while either has it open), the point and line colours, the
  // connect box (open: checked), the regression selector (rows: its list's;
  // a pick is the plot's fit) and the Graph/Values view (open: Values).
  kXList,
  kYList,
  kPointColour,
  kLineColour,
  kConnect,
  kRegression,
  kValuesView,
};

}  // namespace tutorial

class GraphTutorialHost : public ScreenTutorialHost<GraphScreen> {
public:
  using ScreenTutorialHost::ScreenTutorialHost;
  Rect TargetRect(int32_t target, int32_t row) override;
  TargetState StateOf(int32_t target) override;
  void OpenTarget(int32_t target) override;
  void CloseTarget(int32_t target) override;
  void PickTargetRow(int32_t target, int32_t row) override;

private:
  // The screen as the hooks see it too.
  tutorial::GraphTutorialView View() const { return tutorial::GraphTutorialView(GetScreen()); }
  // The settings tabs' targets (SettingsTabTargets.cpp).
  Rect TabTargetRect(int32_t target);
  TargetState TabStateOf(int32_t target);
  void OpenTabTarget(int32_t target);
  void CloseTabTarget(int32_t target);
  // The statistics editor's targets (StatEditorTargets.cpp).
  Rect StatTargetRect(int32_t target, int32_t row);
  TargetState StatStateOf(int32_t target);
  void OpenStatTarget(int32_t target);
  void CloseStatTarget(int32_t target);
  void PickStatRow(int32_t target, int32_t row);
};

}  // namespace qm

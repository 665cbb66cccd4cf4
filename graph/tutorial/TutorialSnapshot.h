#pragma once
// What a tutorial may change of the user's screen besides the graphs, kept
// in memory from its start to its end: the blocks of "graph.ini" (the
// Window, Time, Table and Display tabs), the tab and the mode, the 3D
// view's rotation, camera and windows, and how each plot area takes the
// stylus (drag mode, find toggles). The graphs themselves go through
// "graphing.da2".

#include <cstdint>
#include <string>
#include <vector>

#include "graph/engine3d/FixedMath.h"
#include "graph/graph3d/AxisMapping3D.h"
#include "graph/plot2d/GraphTypes.h"
#include "graph/screen/DisplayTab.h"

namespace qm {

class GraphScreen;
class PlotView2D;

struct PlotAreaSnapshot2D {
  int dragMode = 0;
  bool findIntersections = false;
  bool findMinima = false;
  bool findMaxima = false;
  bool findZeros = false;
  bool enabled = true;
  AxisRecord xAxis;
  AxisRecord yAxis;

  void Take(const PlotView2D& view);
  void Restore(PlotView2D& view) const;
};

struct TutorialSnapshot {
  std::vector<std::u16string> windowRows2D;
  std::vector<std::u16string> windowRows3D;
  std::vector<std::u16string> timeRows;
  bool unbounded = true;
  bool loop = true;
  int32_t playMode = 0;
  std::u16string tableStart;
  std::u16string tableStep;
  graphscreen::DisplayTabControls display;
  int32_t tab = 0;
  int32_t mode = 0;
  Int3 rotation{};
  Int3 camera{};
  AxisWindows3D windows3D{};
  uint8_t dragMode3D = 0;
  bool dragEnabled3D = true;
  PlotAreaSnapshot2D plot2D;
  PlotAreaSnapshot2D preview2D;

  static TutorialSnapshot Take(const GraphScreen& screen);
  // Everything back, the values pushed into the views as a read of
  // "graph.ini" pushes them; the tab is left to the caller, who shows it.
  void Restore(GraphScreen& screen) const;
};

}  // namespace qm

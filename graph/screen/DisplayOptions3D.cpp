// The selected 3D graph's display options on the Graphs tab: the swatch
// beside the "Plot" box and its pop-up over the key pad. The pop-up writes
// into a graph only while it holds the graph its controls were loaded from.

#include "graph/screen/GraphScreen.h"

namespace qm {

void GraphScreen::LoadDisplayOptions3D(int32_t index) { displayOptions.Load(graphs3D.GetGraph(index)); }

bool GraphScreen::IsDisplayOptionsOpen() const { return displayOptions.IsOpen(); }

void GraphScreen::CloseDisplayOptions3D() {
  if (displayOptions.IsOpen()) displayOptions.Close();
}

void GraphScreen::DrawDisplayOptions3D() {
  Graph3D* graph = graphs3D.SerialAt(side3D.selected) == side3D.loadedSerial ? graphs3D.GetGraph(side3D.selected)
                                                                               : nullptr;
  displayOptions.Draw(graph);
}

bool GraphScreen::DisplayOptionsPenDown3D(const Point& point) { return displayOptions.OnPenDown(point); }

bool GraphScreen::DisplayOptionsPenUp3D(const Point& point) { return displayOptions.OnPenUp(point); }

bool GraphScreen::DisplayOptionsPenMove3D(const Point& point) { return displayOptions.OnPenMove(point); }

}  // namespace qm

#pragma once
// The codes shared by the 2D graphs, the graph files and the Graphs tab, and
// the axis record the plot area hands to every graph.

#include <cstdint>

namespace qm {

// Also the first number of each 2D record in the graph files; 3 never occurs.
enum GraphType2D : int {
  GraphFunction = 0,
  GraphParametric = 1,
  GraphPolar = 2,
  GraphScatter = 4,
  GraphHistogram = 5,
  GraphBoxPlot = 6,
  GraphNormalProbability = 7,
};

// The style of a curve.
enum LineStyle : int {
  LineStyleDotted = 0,
  LineStyleLine = 1,
  LineStyleBottomShade = 2,
  LineStyleTopShade = 3,
  LineStyleOriginShade = 4,
};

// The style of a statistics plot, kept in the same field as a LineStyle.
enum MarkStyle : int {
  MarkStyleNone = 0,
  MarkStyleBox = 1,
  MarkStyleCross = 2,
  MarkStyleDot = 3,
};

// One axis of the graphing window: its model range and how many pixels it
// spans. A graph can be computed from these without any view.
struct AxisRecord {
  double minimum = -10.0;
  double maximum = 10.0;
  double spare = 0.0;
  int32_t pixelCount = 100;
};

}  // namespace qm

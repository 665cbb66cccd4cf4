#pragma once
// The grapher's lines of the state log (StateLog.h), written while the
// grapher is the program shown:
//   gtab, gmode, plotted, gtutorial (running, index, highlighted icon),
//   allowed (the rectangle a tutorial step lets be tapped: l t r b);
//   g2sel and one "g2 kind colour style rows" per 2D graph (colour
//   0xBBGGRR in hex, rows joined by '|', a row's line breaks as \n); g3sel and one "g3 type fill
//   colour1 colour2 rows" per 3D graph;
//   addmenus (equation, statistics, 3D), palettes (graph colour, "Point",
//   "Line", the pop-up's colour 1), stylepicker (open, selection), options
//   (pop-up open, its picker open, its selection), listpickers (X, Y,
//   regression list), selectors "x|y", statcolors ("Point" and "Line"
//   colours), connect, regression, statview,
//   message;
//   window2d, window3d, time (rows joined by '|'), timeflags (unbounded,
//   loop, play mode);
//   view2d (xmin xmax ymin ymax), drag2d (mode, the four find toggles,
//   takes the stylus), rotation, camera, drag3d.

#include <string>

namespace qm {
class GraphScreen;
}

namespace qm::test {

std::string DescribeGrapher(const GraphScreen& screen);

}  // namespace qm::test

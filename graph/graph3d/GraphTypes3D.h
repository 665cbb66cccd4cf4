#pragma once
// The codes shared by the 3D graphs, the graph files and the Graphs tab, and
// the sampling window of one graph parameter.

#include <cstdint>

namespace qm {

// Also the first number of each 3D record in the graph files.
enum GraphType3D : int32_t {
  GraphType3DUnset = -1,  // before a derived constructor sets it
  GraphType3DFunction = 0,
  GraphType3DParametric = 1,
  GraphType3DSpherical = 2,
  GraphType3DCylindrical = 3,
};

enum DrawMode3D : int32_t {
  DrawMode3DLines = 1,
  DrawMode3DFilled = 2,
  DrawMode3DPoints = 32,
};

enum FillStyle3D : int32_t {
  FillStyle3DNone = 0,
  FillStyle3DRandom = 1,
  FillStyle3DNormalGradient = 2,
  FillStyle3DDiagonalGradient = 3,
  FillStyle3DFourColorGradient = 4,
};

constexpr int32_t kDefaultGraph3DPoints = 20;
constexpr double kTwoPi3D = 6.283185307179586;
constexpr double kPi3D = 3.141592653589793;

// One sampling parameter: count steps from min to max, so count + 1 samples.
struct ParameterWindow {
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;  // (max − min) / count, set when the graph samples
  int32_t count = kDefaultGraph3DPoints;
};

}  // namespace qm

#pragma once
// The base of the four 3D graph types: a grid mesh that samples its
// expressions into model vertices through the view's mapping. What holds for
// every graph:
//  - a graph samples exactly the grid SetGridSize allocated, whatever point
//    counts it holds now, and a graph never sized samples and draws nothing;
//  - every sampling writes all three graph-letter slots, names and values,
//    so a letter an earlier graph left is never read as one of this one's;
//  - sampling goes a row at a time through the expression's batch
//    evaluation into buffers sized with the grid, so a frame allocates
//    nothing;
//  - a sample that fails, or whose model position lies beyond ±1000 units,
//    disables its vertex: the faces around it are not drawn.

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string_view>

#include "graph/graph3d/AxisMapping3D.h"
#include "graph/graph3d/GridMesh3D.h"
#include "math/graph/GraphExpression.h"

namespace qm {

inline constexpr char16_t kTimeLetter3D = u'T';

class Graph3D : public GridMesh3D {
public:
  Graph3D();

  bool SetGridSize(int32_t columns, int32_t rows) override;
  // A slot the graph types leave empty.
  virtual void Hook() {}
  // When valid: the transform takes the camera offset and the rotation,
  // then the mesh is rendered.
  virtual void RenderAt(const Int3& position, const Int3& rotation);
  // Samples the graph into model vertices. The windows are the view's x, y
  // and z windows; t is the current time.
  virtual void BuildVertices(const Mapping3D& mapping, const AxisWindows3D& windows, double t);

  // An empty text or one that does not compile gives false and leaves the
  // graph invalid (the expression keeps its last error code).
  bool Compile(std::u16string_view text);
  bool IsAnimated() const { return IsEnabled() && usesT_; }
  bool UsesT() const { return usesT_; }
  int32_t GetType() const { return type_; }
  bool IsValid() const { return valid_; }
  // The error code of the expression's last compile or evaluation.
  int ErrorPosition() const { return expression_.error; }

  GraphExpression& GetExpression() { return expression_; }
  const GraphExpression& GetExpression() const { return expression_; }

  // A build on another thread asks through this to stop: sampling then ends
  // between two rows, the samples incomplete (the builder unsizes the graph).
  void SetBuildStop(std::stop_token stop) { buildStop_ = std::move(stop); }

protected:
  bool BuildStopped() const { return buildStop_.stop_requested(); }
  // The slots: the first letter varies along a row (its value comes with
  // the batch), the others hold the given values; a zero letter binds
  // nothing.
  static void BindLetters(char16_t first, char16_t second, double secondValue, char16_t third, double thirdValue);
  // Room for four arrays of n samples, kept with the grid; false when
  // refused (the samples are then gone).
  bool ReserveSamples(uint32_t n);
  // Sample array k (0…3) of the reserved n.
  double* SampleArray(int k) { return samples_.get() + static_cast<size_t>(k) * sampleCount_; }
  uint32_t SampleCount() const { return sampleCount_; }

  bool usesT_ = false;
  bool valid_ = false;
  int32_t type_ = GraphType3DUnset;
  GraphExpression expression_;

private:
  std::stop_token buildStop_;
  std::unique_ptr<double[]> samples_;
  uint32_t sampleCount_ = 0;
};

}  // namespace qm

/*
 * Tests for Polyline3D drawing lines or points through screen-space vertices built by
 * ScreenVertex. They cover the colour ramp modes, which fill gColorRamp with one entry per vertex,
 * as well as pen-up flags, disabled vertices, closing, deep copies and long world-space curves
 * drawn via TransformAndDraw. Draw reads the vertices in place, so each vertex vector must outlive
 * the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/ColorRamp.h"
#include "graph/engine3d/Polyline3D.h"
#include "ui/graphics/KitBlend.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::ScreenVertex;

constexpr uint32_t kRed = 0x0000F8;
// These are 24-bit colours; the expectations pass them through ReduceColor to get the screen's
// 16-bit pixels.
constexpr uint32_t kBlue = 0xF80000;

// The returned vector owns the vertices. UseVertexArray only takes its data pointer, so the vector
// must stay alive and unresized while the polyline is drawn.
std::vector<Vertex3D> ScreenPoints(std::vector<Point> points) {
  std::vector<Vertex3D> out;
  for (const Point& p : points) out.push_back(ScreenVertex(p.x, p.y));
  return out;
}

TEST(Polyline3D, ANewPolylineIsOneWhiteLine) {
  const Polyline3D line;
  EXPECT_EQ(line.colorMode, 0);
  EXPECT_EQ(line.transform.color1, 0xFFFFFFu);
  EXPECT_EQ(line.transform.color2, 0xFFFFFFu);
  EXPECT_EQ(line.drawMode, kPolylineLines);
  EXPECT_EQ(line.closed, 0);
  EXPECT_EQ(line.closingIndex, 0u);
  EXPECT_EQ(line.VertexCount(), 0u);
}

TEST(Polyline3D, SegmentsTakeTheirRampEntry) {
  EngineScreen screen(32, 32);
  auto points = ScreenPoints({{2, 2}, {10, 2}, {10, 10}});
  Polyline3D line;
  line.UseVertexArray(points.data(), 3);
  // Mode 2 blends color1 into color2 over the three vertices. The middle entry lies halfway, at
  // 0x7C007C.
  line.colorMode = 2;
  line.transform.color1 = kRed;
  line.transform.color2 = kBlue;
  line.Draw();
  EXPECT_EQ(screen.At(5, 2), ReduceColor(kRed));
  EXPECT_EQ(screen.At(10, 2), ReduceColor(kRed));  // the shared end: equal keys keep the first
  EXPECT_EQ(screen.At(10, 6), ReduceColor(0x7C007C));
  // The first segment lights 9 pixels and the second 9, with one of them shared, so it adds 8.
  EXPECT_EQ(screen.CountLit(), 9 + 8);
  EXPECT_EQ(screen.surface.GetClipRect().bottom, 32);  // the drawing clip is reset afterwards
}

TEST(Polyline3D, PenFlagsDisabledVerticesAndClosing) {
  EngineScreen screen(32, 32);
  struct Case {
    const char* what;
    int closed;
    uint32_t closingIndex;
    int penUp;        // -1: none
    int disabled;     // -1: none
    int64_t pixels;
  };
  // Square 0 (2,2) 1 (12,2) 2 (12,12) 3 (2,12): sides of 11 pixels.
  const Case cases[] = {
      {"open", 0, 0, -1, -1, 11 + 10 + 10},
      {"closed", 1, 0, -1, -1, 11 + 10 + 10 + 9},
      {"closed to vertex 1", 1, 1, -1, -1, 11 + 10 + 10 + 9},  // the diagonal meets the sides at its ends
      {"pen up after 1", 0, 0, 1, -1, 11 + 11},
      {"vertex 2 disabled", 0, 0, -1, 2, 11},
      {"closing index out of range", 1, 4, -1, -1, 0},
  };
  for (const Case& c : cases) {
    screen.Clear();
    auto points = ScreenPoints({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    Polyline3D line;
    line.UseVertexArray(points.data(), 4);
    line.closed = c.closed;
    line.closingIndex = c.closingIndex;
    if (c.penUp >= 0) line.PenUp(static_cast<uint32_t>(c.penUp));
    if (c.disabled >= 0) points[static_cast<size_t>(c.disabled)].enabled = false;
    line.Draw();
    EXPECT_EQ(screen.CountLit(), c.pixels) << c.what;
  }
}

TEST(Polyline3D, OneVertexDrawsOnlyWhenClosed) {
  EngineScreen screen(16, 16);
  auto points = ScreenPoints({{4, 5}});
  Polyline3D line;
  line.UseVertexArray(points.data(), 1);
  line.Draw();
  EXPECT_EQ(screen.CountLit(), 0);
  // A closed single vertex joins itself and lights one pixel.
  line.closed = 1;
  line.Draw();
  EXPECT_EQ(screen.CountLit(), 1);
  Polyline3D empty;
  empty.closed = 1;
  empty.Draw();
  empty.TransformAndDraw();
  // An empty polyline draws nothing through either entry point, even when closed.
  EXPECT_EQ(screen.CountLit(), 1);
}

TEST(Polyline3D, PointsModePlotsEnabledVerticesInRampColours) {
  EngineScreen screen(16, 16);
  auto points = ScreenPoints({{1, 1}, {3, 3}, {5, 5}});
  points[1].enabled = false;
  Polyline3D line;
  line.UseVertexArray(points.data(), 3);
  line.SetDrawMode(kPolylinePoints);
  line.colorMode = 3;
  line.transform.color1 = kRed;
  line.transform.color2 = kBlue;
  line.Draw();
  EXPECT_EQ(screen.CountLit(), 2);
  EXPECT_EQ(screen.At(1, 1), ReduceColor(kRed));
  EXPECT_EQ(screen.At(5, 5), ReduceColor(kBlue));
  // In points mode the ramp colour is also written back into each vertex's colour field.
  EXPECT_EQ(points[2].color, ReduceColor(kBlue));
}

// Four colours over one to three vertices put stops on one entry; the later
// stop takes it, and no step divides by zero.
TEST(Polyline3D, FourColoursOverFewVertices) {
  EngineScreen screen(16, 16);
  const uint32_t c3 = 0x0F0F0F, c4 = 0x00FF00;
  struct Case {
    uint32_t n;
    std::vector<uint32_t> ramp;
  };
  // The last entry is always color4, and a single vertex holds only it.
  const Case cases[] = {{3, {0x080808, 0x048004, c4}}, {2, {0x080808, c4}}, {1, {c4}}};
  for (const Case& c : cases) {
    std::vector<Vertex3D> points(c.n);
    for (uint32_t i = 0; i < c.n; ++i) points[i] = ScreenVertex(static_cast<int32_t>(i), 0);
    Polyline3D line;
    line.UseVertexArray(points.data(), c.n);
    line.colorMode = 4;
    line.transform.color1 = 0x0000FF;
    line.transform.color2 = 0xFF0000;
    line.color3 = c3;
    line.color4 = c4;
    line.Draw();
    std::vector<uint32_t> ramp;
    for (uint32_t i = 0; i < c.n; ++i) ramp.push_back(gColorRamp.At(i));
    EXPECT_EQ(ramp, c.ramp) << c.n;
  }
}

TEST(Polyline3D, CopiesOwnTheirVertices) {
  Polyline3D source;
  source.AddOwnedVertex(1, 2, 3);
  source.AddOwnedVertex(4, 5, 6);
  source.AddOwnedVertex(7, 8, 9);
  source.PenUp(1);
  source.closed = 1;
  source.closingIndex = 2;
  source.colorMode = 4;
  source.drawMode = kPolylinePoints;
  source.transform.visible = false;
  source.transform.color1 = 0x123456;
  const Polyline3D copy(source);
  ASSERT_EQ(copy.VertexCount(), 3u);
  EXPECT_NE(copy.VertexAt(0), source.VertexAt(0));
  EXPECT_EQ(copy.VertexAt(2)->model, (Int3{7, 8, 9}));
  EXPECT_TRUE(copy.PenDownAt(0));
  EXPECT_FALSE(copy.PenDownAt(1));
  EXPECT_EQ(copy.closed, 1);
  EXPECT_EQ(copy.closingIndex, 2u);
  EXPECT_EQ(copy.colorMode, 4);
  EXPECT_FALSE(copy.transform.visible);
  // The copy takes the vertices, pen flags, closing, colour mode and visibility. It resets color1
  // to white and the draw mode to lines.
  EXPECT_EQ(copy.transform.color1, 0xFFFFFFu);
  EXPECT_EQ(copy.drawMode, kPolylineLines);

  // Moving the copy leaves the source; CopyShape undoes the move.
  Polyline3D moved(source);
  moved.Translate(10, 20, 30);
  EXPECT_EQ(moved.VertexAt(0)->model, (Int3{11, 22, 33}));
  EXPECT_EQ(source.VertexAt(0)->model, (Int3{1, 2, 3}));
  moved.CopyShape(source);
  EXPECT_EQ(moved.VertexAt(0)->model, (Int3{1, 2, 3}));
  Polyline3D other;
  other.AddOwnedVertex(0, 0, 0);
  // CopyShape copies model coordinates only when the vertex counts match.
  moved.CopyShape(other);  // counts differ: nothing
  EXPECT_EQ(moved.VertexAt(1)->model, (Int3{4, 5, 6}));
}

// A sampled curve has far more than ten vertices.
TEST(Polyline3D, LongCurvesTransformAndDraw) {
  EngineScreen screen(240, 320);
  std::vector<Vertex3D> samples(1001);
  for (int i = 0; i <= 1000; ++i) {
    // Steps of 16 over 1001 samples run from −8000 to 8000, that is ±7.8 units.
    samples[static_cast<size_t>(i)].SetModel((i - 500) * 16, 0, 0);  // x from −7.8 to 7.8 units
  }
  Polyline3D curve;
  curve.UseVertexArray(samples.data(), 1001);
  EXPECT_EQ(curve.VertexCount(), 1001u);
  curve.transform.position = {0, 0, -20480};
  curve.TransformAndDraw();
  // The curve lies on y = 0 and crosses row 160 over 200 columns. A polyline is not capped at ten
  // vertices the way a face is.
  EXPECT_EQ(screen.RowExtent(160), (std::pair<int32_t, int32_t>{120 - 100, 120 + 99}));
  EXPECT_EQ(screen.CountLit(), 200);
  screen.Clear();
  curve.transform.visible = false;
  curve.TransformAndDraw();
  EXPECT_EQ(screen.CountLit(), 0);
}

}  // namespace
}  // namespace qm

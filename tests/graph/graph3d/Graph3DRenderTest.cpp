/*
 * Draws 3D graphs on a 240×320 engine screen and counts or locates the lit pixels to check what
 * reaches the screen. Each shape of parametric graph is drawn only through a Graph3D reference.
 * Nothing may show of a graph that is invalid, disabled, unsized or whose mesh allocation was
 * refused, and a refused graph can be sized again later. An unknown draw mode keeps the previous
 * one, and a triangle with two equal corners draws nothing. A cube's face order, normal, lit
 * colour and screen offset are also checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Graph3DTestSupport.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/CubeMesh3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/MeshAllocation.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "tests/graph/engine3d/EngineTestSupport.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::kDefaultCamera;
using test::kDefaultRotation;
using test::Plot;

// Starts inverted, so the first lit pixel sets all four edges; on a blank screen right stays below
// left.
struct Box {
  int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Scans every pixel and widens the box to each non-zero one: lit pixels at (3, 5) and (7, 2) give
// left 3, top 2, right 7, bottom 5.
Box LitBox(const EngineScreen& screen) {
  Box b;
  for (int32_t y = 0; y < screen.Height(); ++y) {
    for (int32_t x = 0; x < screen.Width(); ++x) {
      if (screen.At(x, y) == 0) continue;
      b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    }
  }
  return b;
}

// A graph of each shape, drawn only through the base class: the parametric
// surface reaches the grid render, the curve its polyline and the point
// its one pixel, and none of them recurses.
TEST(Graph3DRender, EveryShapeDrawsThroughRenderAt) {
  EngineScreen screen(240, 320);
  struct Case {
    const char16_t *x, *y, *z;
    // Bounds on the lit count; 76800 is the whole 240×320 screen.
    int64_t least, most;
  } cases[] = {
      {u"3cos(u)", u"3sin(u)", u"v-3", 2000, 76800},
      {u"3cos(u)", u"3sin(u)", u"0", 60, 400},
      {u"1", u"2", u"3", 1, 1},
  };
  for (const Case& c : cases) {
    screen.Clear();
    auto parametric = std::make_unique<ParametricGraph3D>();
    ASSERT_TRUE(parametric->Compile(c.x, c.y, c.z));
    // Plotting and drawing go through the base class reference, so RenderAt alone picks the
    // shape's drawing path.
    Graph3D& graph = *parametric;
    ASSERT_TRUE(Plot(graph, 20, 20));
    graph.RenderAt(kDefaultCamera, kDefaultRotation);
    const int64_t lit = screen.CountLit();
    EXPECT_GE(lit, c.least) << parametric->GetShape();
    EXPECT_LE(lit, c.most) << parametric->GetShape();
  }
  // The point is white whatever the graph's colours.
  EXPECT_EQ(screen.Count(0xFFFF), 1);
}

TEST(Graph3DRender, NothingShowsOfAnInvalidDisabledOrUnsizedGraph) {
  EngineScreen screen(240, 320);
  FunctionGraph3D graph;
  graph.RenderAt(kDefaultCamera, kDefaultRotation);
  ASSERT_TRUE(graph.Compile(u"x"));
  graph.RenderAt(kDefaultCamera, kDefaultRotation);  // valid, never sized
  ASSERT_TRUE(Plot(graph, 10, 10));
  graph.SetEnabled(false);
  graph.RenderAt(kDefaultCamera, kDefaultRotation);
  // Three renders and still nothing lit: first invalid, then valid but unsized, then sized but
  // disabled.
  EXPECT_EQ(screen.CountLit(), 0);
  graph.SetEnabled(true);
  graph.RenderAt(kDefaultCamera, kDefaultRotation);
  EXPECT_GT(screen.CountLit(), 1000);
}

// An allocation hook that turns down every size, so each mesh allocation fails while it is
// installed.
bool RefuseAll(std::size_t) { return false; }

TEST(Graph3DRender, ARefusedGridDrawsNothingAndCanBeSizedAgain) {
  EngineScreen screen(240, 320);
  SphericalGraph3D sphere;
  ASSERT_TRUE(sphere.Compile(u"5"));
  // The hook is global, so it is cleared again before the test ends.
  gMeshAllocationHook = RefuseAll;
  EXPECT_FALSE(Plot(sphere, 1000, 1000));
  // Building vertices and faces by hand on the refused grid must still draw nothing.
  sphere.BuildVertices(test::MappingOf(test::Windows()), test::Windows(), 0);
  sphere.BuildFaces();
  sphere.RenderAt(kDefaultCamera, kDefaultRotation);
  EXPECT_EQ(screen.CountLit(), 0);
  ParametricGraph3D curve;
  ASSERT_TRUE(curve.Compile(u"u", u"0", u"0"));
  EXPECT_FALSE(Plot(curve, 20, 20));
  curve.RenderAt(kDefaultCamera, kDefaultRotation);
  EXPECT_EQ(screen.CountLit(), 0);
  gMeshAllocationHook = nullptr;
  ASSERT_TRUE(Plot(sphere, 20, 20));
  sphere.RenderAt(kDefaultCamera, kDefaultRotation);
  EXPECT_GT(screen.CountLit(), 1000);
}

TEST(Graph3DRender, AnUnknownDrawModeKeepsTheLastOne) {
  EngineScreen screen(240, 320);
  FunctionGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"x*y/10"));
  graph.SetDrawMode(DrawMode3DLines);
  ASSERT_TRUE(Plot(graph, 10, 10));
  graph.RenderAt(kDefaultCamera, kDefaultRotation);
  const int64_t lines = screen.CountLit();
  screen.Clear();
  // 7 is not a draw mode; an equal count shows that lines mode was kept.
  graph.SetDrawMode(7);
  graph.RenderAt(kDefaultCamera, kDefaultRotation);
  EXPECT_EQ(screen.CountLit(), lines);
}

// A filled cell whose second triangle has two equal corners draws nothing
// of it.
TEST(Graph3DRender, ADegenerateTriangleDrawsNothing) {
  EngineScreen screen(240, 320);
  struct OneCell : GridMesh3D {
    OneCell() {
      SetGridSize(1, 1);
      vertices_[0].SetModel(-3072, 0, 0);
      vertices_[1].SetModel(3072, 3072, 0);
      vertices_[2].SetModel(-3072, -3072, 0);
      // Vertex 3 becomes a copy of vertex 1, so the cell's second triangle has two equal corners.
      vertices_[3] = vertices_[1];
      transform.position = kDefaultCamera;
    }
  } cell;
  cell.BuildFaces();
  cell.Render();
  EXPECT_GT(screen.CountLit(), 100);
  screen.Clear();
  // Disabling vertex 0 drops the first triangle, leaving only the degenerate one.
  cell.Vertices()[0].enabled = false;  // only [P01, P11, P10] is left
  cell.Render();
  EXPECT_EQ(screen.CountLit(), 0);
}

TEST(CubeMesh3D, FacesPointOutwards) {
  EngineScreen screen(240, 320);
  CubeMesh3D cube;
  ASSERT_EQ(cube.FaceCount(), 6u);
  ASSERT_EQ(cube.VertexCount(), 8u);
  const Face3D& front = cube.Faces()[0];
  ASSERT_EQ(front.VertexCount(), 4u);
  // The front face runs through vertices 1, 2, 3, 0 in that order.
  for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(front.VertexAt(k), &cube.Vertices()[(k + 1) % 4]);  // [1, 2, 3, 0]
  cube.transform.position = {0, 0, -3 * 1024};
  cube.SetColor(1, 0xFF0000);
  cube.Render();
  // A unit normal (1024) pointing straight at the viewer along z.
  EXPECT_EQ(front.normal.z, 1024);
  EXPECT_EQ(front.normal.x, 0);
  // Seen straight on only the front face shows, lit fully: blue × 31 / 32.
  const Box seen = LitBox(screen);
  // Colour 1 of 0xFF0000 reaches the screen as the 565 blue 0x001F.
  EXPECT_EQ(screen.At(120, 160), ScaleColor565(0x001F, 31));
  EXPECT_GT(seen.right - seen.left, 70);

  // The screen offset moves the projected cube.
  screen.Clear();
  // Every lit pixel should move by the offset: 10 right and 7 up.
  cube.screenOffsetX = 10;
  cube.screenOffsetY = -7;
  cube.Render();
  const Box moved = LitBox(screen);
  EXPECT_EQ(moved.left, seen.left + 10);
  EXPECT_EQ(moved.top, seen.top - 7);
}

}  // namespace
}  // namespace qm

#include <gtest/gtest.h>

#include <cmath>

#include "Graph3DTestSupport.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

using test::EnabledCount;
using test::MappingOf;
using test::Plot;
using test::VertexAt;
using test::Windows;

TEST(ParametricGraph3D, TheLettersUsedDecideTheShape) {
  struct Case {
    const char16_t *x, *y, *z;
    int32_t shape;
    char16_t letter;
    uint32_t vertices;
  } cases[] = {
      {u"u", u"v", u"0", ParametricSurface, 0, 441},
      {u"cos(u)", u"sin(u)", u"0", ParametricCurve, u'u', 21},
      {u"0", u"v", u"T", ParametricCurve, u'v', 21},
      {u"1", u"2", u"3", ParametricPoint, 0, 0},
  };
  for (const Case& c : cases) {
    ParametricGraph3D graph;
    ASSERT_TRUE(graph.Compile(c.x, c.y, c.z));
    EXPECT_EQ(graph.GetShape(), c.shape);
    EXPECT_EQ(graph.CurveLetter(), c.letter);
    EXPECT_EQ(graph.FailedExpression(), -1);
    ASSERT_TRUE(Plot(graph, graph.WindowU().count, graph.WindowV().count));
    EXPECT_EQ(graph.VertexCount(), c.vertices) << c.shape;
  }
}

TEST(ParametricGraph3D, CurveAndPointPositions) {
  ParametricGraph3D circle;
  ASSERT_TRUE(circle.Compile(u"cos(u)", u"sin(u)", u"0"));
  ASSERT_TRUE(Plot(circle, 20, 20));
  ASSERT_NE(circle.Curve(), nullptr);
  EXPECT_EQ(circle.Curve()->VertexCount(), 21u);
  EXPECT_EQ(circle.Vertices()[0].model, (Int3{1024, 0, 0}));
  EXPECT_EQ(circle.Vertices()[5].model, (Int3{0, 0, -1024}));  // u = π/2: graph y 1 is model z −1
  EXPECT_EQ(EnabledCount(circle), 21);

  ParametricGraph3D point;
  ASSERT_TRUE(point.Compile(u"1", u"2", u"3"));
  ASSERT_TRUE(Plot(point, 20, 20));
  EXPECT_TRUE(point.Point().enabled);
  EXPECT_EQ(point.Point().model, (Int3{1024, 3072, -2048}));
}

TEST(ParametricGraph3D, TheFirstFailingExpressionIsReported) {
  ParametricGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"u", u"v", u"1"));
  const char16_t* texts[][3] = {{u"(", u"v", u"1"}, {u"u", u"", u"1"}, {u"u", u"v", u"2+*"}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(graph.Compile(texts[k][0], texts[k][1], texts[k][2]));
    EXPECT_EQ(graph.FailedExpression(), k);
    EXPECT_FALSE(graph.IsValid());
    EXPECT_EQ(graph.GetShape(), ParametricSurface);  // the shape of the last success
  }
  EXPECT_NE(graph.ErrorPositionZ(), 0);
}

// z = T: the kept x and y survive a refresh at a new T; a new mapping
// samples everything again.
TEST(ParametricGraph3D, ARefreshKeepsCoordinatesOnlyUnderTheirOwnMapping) {
  ParametricGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"u", u"v", u"T"));
  ASSERT_TRUE(Plot(graph, 4, 4, Windows(), 1.0));
  const Vertex3D& v = VertexAt(graph, 1, 1);  // u = v = π/2
  EXPECT_EQ(v.model, (Int3{1608, 1024, -1608}));
  graph.BuildVertices(MappingOf(Windows()), Windows(), 2.0);
  EXPECT_EQ(v.model, (Int3{1608, 2048, -1608}));
  EXPECT_EQ(graph.LastT(), 2.0);

  const AxisWindows3D zoomed = Windows(-5, 5, -5, 5, -5, 5);
  graph.BuildVertices(MappingOf(zoomed), zoomed, 2.0);
  EXPECT_EQ(v.model, (Int3{3216, 4096, -3216}));
}

// After a refresh a vertex shows exactly when its kept coordinates and its
// new ones both succeeded.
TEST(ParametricGraph3D, ARefreshedVertexShowsWhenBothSamplingsSucceeded) {
  ParametricGraph3D graph;
  // x fails in the column u = π; z fails everywhere at T = 1.
  ASSERT_TRUE(graph.Compile(u"1/(u-3.141592653589793)", u"v", u"1/(T-1)"));
  ASSERT_TRUE(Plot(graph, 20, 20, Windows(-1000, 1000, -1000, 1000, -1000, 1000), 0.0));
  EXPECT_EQ(EnabledCount(graph), 420);
  graph.BuildVertices(MappingOf(Windows(-1000, 1000, -1000, 1000, -1000, 1000)), Windows(-1000, 1000, -1000, 1000, -1000, 1000), 1.0);
  EXPECT_EQ(EnabledCount(graph), 0);
  graph.BuildVertices(MappingOf(Windows(-1000, 1000, -1000, 1000, -1000, 1000)), Windows(-1000, 1000, -1000, 1000, -1000, 1000), 2.0);
  EXPECT_EQ(EnabledCount(graph), 420);
  EXPECT_FALSE(VertexAt(graph, 3, 10).enabled);

  // The same for a curve and a point.
  ParametricGraph3D curve;
  ASSERT_TRUE(curve.Compile(u"u", u"0", u"sqrt(T-u)"));
  ASSERT_TRUE(Plot(curve, 20, 20, Windows(), 10.0));
  EXPECT_EQ(EnabledCount(curve), 21);
  curve.BuildVertices(MappingOf(Windows()), Windows(), 3.0);
  EXPECT_EQ(EnabledCount(curve), 10);  // u ≤ 3
  curve.BuildVertices(MappingOf(Windows()), Windows(), 10.0);
  EXPECT_EQ(EnabledCount(curve), 21);

  ParametricGraph3D point;
  ASSERT_TRUE(point.Compile(u"1", u"ln(T)", u"2"));
  ASSERT_TRUE(Plot(point, 20, 20, Windows(), 1.0));
  point.BuildVertices(MappingOf(Windows()), Windows(), -1.0);
  EXPECT_FALSE(point.Point().enabled);
  point.BuildVertices(MappingOf(Windows()), Windows(), 1.0);
  EXPECT_TRUE(point.Point().enabled);
  EXPECT_EQ(point.Point().model, (Int3{1024, 2048, 0}));
}

TEST(ParametricGraph3D, ANewGridOrCompileForgetsTheKeptSampling) {
  ParametricGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"u", u"v", u"T"));
  ASSERT_TRUE(Plot(graph, 4, 4, Windows(), 1.0));
  ASSERT_TRUE(graph.SetGridSize(2, 2));
  graph.BuildVertices(MappingOf(Windows()), Windows(), 1.0);
  EXPECT_EQ(EnabledCount(graph), 9);
  EXPECT_EQ(VertexAt(graph, 1, 1).model, (Int3{3216, 1024, -3216}));
}

// A compile that changes the shape leaves the graph unsized: the arrays of
// a surface cannot be sampled as a curve.
TEST(ParametricGraph3D, ANewShapeWaitsForItsOwnGrid) {
  ParametricGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"u", u"v", u"0"));
  ASSERT_TRUE(Plot(graph, 30, 30));
  ASSERT_TRUE(graph.Compile(u"u", u"0", u"0"));
  EXPECT_EQ(graph.VertexCount(), 0u);
  graph.BuildVertices(MappingOf(Windows()), Windows(), 0.0);
  graph.BuildFaces();
  EXPECT_EQ(graph.VertexCount(), 0u);
  ASSERT_TRUE(Plot(graph, 30, 30));
  EXPECT_EQ(EnabledCount(graph), 31);
}

TEST(ParametricGraph3D, CurvesCycleBetweenLinesAndPoints) {
  ParametricGraph3D curve;
  ASSERT_TRUE(curve.Compile(u"cos(u)", u"sin(u)", u"0"));
  ASSERT_TRUE(Plot(curve, 20, 20));
  curve.CycleDrawMode();
  EXPECT_EQ(curve.GetDrawMode(), DrawMode3DPoints);  // from filled
  curve.CycleDrawMode();
  EXPECT_EQ(curve.GetDrawMode(), DrawMode3DLines);
  curve.UndoCycle();
  EXPECT_EQ(curve.GetDrawMode(), DrawMode3DPoints);
  curve.UndoCycle();
  EXPECT_EQ(curve.GetDrawMode(), DrawMode3DPoints);

  ParametricGraph3D point;
  ASSERT_TRUE(point.Compile(u"1", u"2", u"3"));
  point.CycleDrawMode();
  EXPECT_EQ(point.GetDrawMode(), DrawMode3DFilled);
}

TEST(AngularGraph3D, ConvertTheRadiusAndParameters) {
  SphericalGraph3D sphere;
  EXPECT_EQ(sphere.GetType(), GraphType3DSpherical);
  EXPECT_EQ(sphere.SecondLetter(), kGlyphPhi);
  EXPECT_EQ(sphere.Theta().max, kTwoPi3D);
  EXPECT_EQ(sphere.Second().max, kPi3D);
  ASSERT_TRUE(sphere.Compile(u"2"));
  ASSERT_TRUE(Plot(sphere, 4, 2));
  // θ steps 90°, φ 90°: θ the elevation, φ the azimuth.
  EXPECT_EQ(VertexAt(sphere, 0, 0).model, (Int3{2048, 0, 0}));
  EXPECT_EQ(VertexAt(sphere, 1, 0).model, (Int3{0, 0, -2048}));  // φ = 90°: graph y
  EXPECT_EQ(VertexAt(sphere, 1, 1).model, (Int3{0, 2048, 0}));   // θ = 90°: graph z

  CylindricalGraph3D cylinder;
  EXPECT_EQ(cylinder.SecondLetter(), kGlyphPsi);
  ASSERT_TRUE(cylinder.Compile(u"2"));
  ASSERT_TRUE(Plot(cylinder, 4, 2));
  EXPECT_EQ(VertexAt(cylinder, 0, 0).model, (Int3{2048, 0, 0}));
  EXPECT_EQ(VertexAt(cylinder, 2, 0).model, (Int3{2048, 6433, 0}));  // z = r × s, s = π
  EXPECT_EQ(VertexAt(cylinder, 1, 1).model, (Int3{0, 3216, -2048}));

  // The letters are bound by name: θ and the second glyph, T third.
  ASSERT_TRUE(cylinder.Compile(std::u16string{kGlyphTheta, u'+', kGlyphPsi, u'+', u'T'}));
  ASSERT_TRUE(Plot(cylinder, 4, 2, Windows(), 1.0));
  EXPECT_EQ(VertexAt(cylinder, 0, 0).model, (Int3{1024, 0, 0}));
}

// r = 1 with the default windows: the columns at θ = 90° and 270° hold one
// model point each, so the cells beside them are triangles in line mode.
TEST(AngularGraph3D, SphereCellsBesideThePolesAreTriangles) {
  SphericalGraph3D sphere;
  ASSERT_TRUE(sphere.Compile(u"1"));
  sphere.SetDrawMode(DrawMode3DLines);
  ASSERT_TRUE(Plot(sphere, 20, 20));
  EXPECT_EQ(sphere.FaceCount(), 400u);
  for (int32_t r = 0; r < 20; ++r) {
    for (int32_t c = 0; c < 20; ++c) {
      const uint8_t shape = sphere.Cells()[r * 20 + c].shape;
      const uint8_t expected = c == 4 || c == 14 ? GridCellP01IsP11 : c == 5 || c == 15 ? GridCellP00IsP10 : GridCellQuad;
      EXPECT_EQ(shape, expected) << r << "," << c;
    }
  }
  sphere.SetDrawMode(DrawMode3DFilled);
  sphere.BuildFaces();
  EXPECT_EQ(sphere.FaceCount(), 800u);
}

}  // namespace
}  // namespace qm

#include <gtest/gtest.h>

#include <string>

#include "Graph3DTestSupport.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"

namespace qm {
namespace {

using test::EnabledCount;
using test::Plot;
using test::VertexAt;
using test::Windows;

TEST(FunctionGraph3D, CompilesAndSamplesTheDefaultGrid) {
  FunctionGraph3D graph;
  EXPECT_EQ(graph.GetType(), GraphType3DFunction);
  EXPECT_EQ(graph.GetDrawMode(), DrawMode3DFilled);
  EXPECT_FALSE(graph.Compile(u""));
  EXPECT_FALSE(graph.Compile(u"x+"));
  EXPECT_FALSE(graph.IsValid());
  const int failed = graph.ErrorPosition();
  EXPECT_FALSE(graph.Compile(u""));
  EXPECT_EQ(graph.ErrorPosition(), failed);  // an empty text keeps the last code

  ASSERT_TRUE(graph.Compile(u"x+y"));
  EXPECT_FALSE(graph.UsesT());
  ASSERT_TRUE(Plot(graph, graph.GetPointsX(), graph.GetPointsY(), Windows(-10, 10, -10, 10, -20, 20)));
  EXPECT_EQ(graph.VertexCount(), 441u);
  EXPECT_EQ(EnabledCount(graph), 441);
  // The first row is y min at model z +10, the last y max at −10; the
  // height is mapped by the z window (scale ½).
  EXPECT_EQ(VertexAt(graph, 0, 0).model, (Int3{-10240, -10240, 10240}));
  EXPECT_EQ(VertexAt(graph, 20, 20).model, (Int3{10240, 10240, -10240}));
  EXPECT_EQ(VertexAt(graph, 5, 15).model, (Int3{5120, 0, 5120}));
}

TEST(FunctionGraph3D, BoxPositionsIgnoreTheWindows) {
  FunctionGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"x"));
  ASSERT_TRUE(Plot(graph, 4, 2, Windows(0, 100, 5, 6)));
  // Columns at −10, −5, 0, 5, 10 units whatever x spans; x itself is the
  // height, 0…100 against the z window −10…10.
  EXPECT_EQ(VertexAt(graph, 0, 1).model[0], -5120);
  EXPECT_EQ(VertexAt(graph, 1, 0).model[2], 0);
  EXPECT_TRUE(VertexAt(graph, 0, 0).enabled);
  EXPECT_EQ(VertexAt(graph, 0, 0).model[1], 0);
  EXPECT_EQ(VertexAt(graph, 0, 4).model[1], 100 * 1024);
}

// Out of range and failed samples disable their vertices and leave the rest.
TEST(FunctionGraph3D, SamplesThatFailOrLieOutOfRangeAreHoles) {
  struct Case {
    const char16_t* text;
    int32_t enabled;
  } cases[] = {
      {u"10^20", 0},        // above 1E12
      {u"2000", 0},         // 2000 beyond ±1000 units
      {u"-2000", 0},
      {u"1000", 441},       // the bound itself is in
      {u"1/x", 420},        // the column x = 0 is missing
      {u"sqrt(x)", 231},    // x < 0 fails
      {u"ln(x*y)", 200},
  };
  for (const Case& c : cases) {
    FunctionGraph3D graph;
    ASSERT_TRUE(graph.Compile(c.text));
    ASSERT_TRUE(Plot(graph, 20, 20));
    EXPECT_EQ(EnabledCount(graph), c.enabled) << std::u16string(c.text).size();
  }
}

// A window far narrower than its values puts the scaled value beyond 32
// bits; the sanitizer build checks that nothing overflows on the way.
TEST(FunctionGraph3D, HugeScalesAndOffsetsAreRefusedWithoutOverflow) {
  FunctionGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"1"));
  ASSERT_TRUE(Plot(graph, 4, 4, Windows(-10, 10, -10, 10, 0, 1e-6)));
  EXPECT_EQ(EnabledCount(graph), 0);
  ASSERT_TRUE(graph.Compile(u"1000000000.25"));
  ASSERT_TRUE(Plot(graph, 4, 4, Windows(-10, 10, -10, 10, 1e9, 1e9 + 1)));
  EXPECT_EQ(EnabledCount(graph), 25);
  EXPECT_EQ(VertexAt(graph, 0, 0).model[1], -5120);
}

TEST(FunctionGraph3D, SamplesTheAllocatedGridNotTheCountsItHoldsNow) {
  FunctionGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"x"));
  graph.SetPointsX(50);
  graph.SetPointsY(1000);
  graph.BuildVertices(test::MappingOf(Windows()), Windows(), 0);  // never sized: nothing
  EXPECT_EQ(graph.VertexCount(), 0u);
  ASSERT_TRUE(Plot(graph, 20, 20));
  graph.SetPointsX(1000);
  graph.BuildVertices(test::MappingOf(Windows()), Windows(), 0);
  EXPECT_EQ(graph.VertexCount(), 441u);
  EXPECT_EQ(VertexAt(graph, 0, 20).model[1], 10240);  // x max at the last column
}

TEST(FunctionGraph3D, TimeIsTheThirdLetter) {
  FunctionGraph3D graph;
  ASSERT_TRUE(graph.Compile(u"x*T"));
  EXPECT_TRUE(graph.UsesT());
  EXPECT_TRUE(graph.IsAnimated());
  graph.SetEnabled(false);
  EXPECT_FALSE(graph.IsAnimated());
  graph.SetEnabled(true);
  ASSERT_TRUE(Plot(graph, 2, 2, Windows(), 0.5));
  EXPECT_EQ(VertexAt(graph, 0, 2).model[1], 5120);
  EXPECT_EQ(gGraphVariableNames[2], u'T');
}

// Every sampling binds all three slots: a point graph drawn after a
// function graph does not read that graph's last y.
TEST(Graph3DLetters, NoGraphReadsALetterAnotherLeft) {
  FunctionGraph3D surface;
  ASSERT_TRUE(surface.Compile(u"y"));
  ASSERT_TRUE(Plot(surface, 2, 2));
  EXPECT_EQ(gGraphVariableValues[1], 10.0);

  ParametricGraph3D point;
  ASSERT_TRUE(point.Compile(u"1", u"2", u"y"));
  ASSERT_EQ(point.GetShape(), ParametricPoint);
  ASSERT_TRUE(Plot(point, 20, 20));
  EXPECT_FALSE(point.Point().enabled);

  ParametricGraph3D curve;
  ASSERT_TRUE(curve.Compile(u"u", u"x", u"0"));
  ASSERT_TRUE(Plot(curve, 20, 20));
  EXPECT_EQ(EnabledCount(curve), 0);
}

}  // namespace
}  // namespace qm

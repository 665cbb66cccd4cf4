// The plot's meshes built on several threads: every mesh cell for cell the
// one a build of one graph after another gives (each graph type, a named
// variable, a distribution, degrees and forced radians, failing samples,
// line faces, the random shades), and a stopped build leaves nothing half
// built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph3d/AngularGraph3D.h"
#include "graph/plot2d/GraphRadiansScope.h"
#include "graph/view3d/MeshBuild.h"
#include "graph/view3d/PlotView3D.h"
#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/variables/VariableTable.h"
#include "tests/graph/graph3d/Graph3DTestSupport.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

// Checks that building 3D meshes on several threads gives the same meshes as plotting each graph
// on its own. Each test makes fresh graph sets from MakeGraphs, builds one set serially through
// Plot and the other through PlotView3D::PrepareGraphs or BuildMeshes, then compares them with
// ExpectSameMesh. std::srand is reseeded with the same value before each build, so both builds
// start from the same rand() state. The fixture installs a variable table holding AB before each
// test and resets it, the forced-radians flag and the settings afterwards.
constexpr unsigned kBuildThreads = 4;

std::u16string Theta() { return std::u16string(1, kGlyphTheta); }

// Enough graphs of every type, and cells enough, for the build to run on its
// threads; some graphs fail in places, one is drawn as lines, one in random
// shades.
std::vector<std::unique_ptr<Graph3D>> MakeGraphs() {
  std::vector<std::unique_ptr<Graph3D>> graphs;
  // Compiles a new function graph, sets its grid and both colors, stores it and returns the stored
  // graph so the caller can chain a fill style or draw mode; the cast holds because the element
  // just pushed is that FunctionGraph3D. A failed compile is only reported, and the graph is still
  // added.
  const auto function = [&](const std::u16string& text, int32_t columns, int32_t rows) -> FunctionGraph3D& {
    auto g = std::make_unique<FunctionGraph3D>();
    EXPECT_TRUE(g->Compile(text)) << std::string(text.begin(), text.end());
    g->SetPointsX(columns);
    g->SetPointsY(rows);
    g->SetColor(1, 0x00A0FF);
    g->SetColor(2, 0xFF2040);
    graphs.push_back(std::move(g));
    return static_cast<FunctionGraph3D&>(*graphs.back());
  };
  function(u"AB*sin(x/2.5)cos(y/3)", 180, 150);
  function(u"20normalpdf(x,0,3)+sqrt(y)", 150, 170).SetFillStyle(FillStyle3DFourColorGradient);
  function(u"4sin(20x)cos(y)+T", 160, 160).SetDrawMode(DrawMode3DLines);
  function(u"ln(x*y)", 170, 140).SetFillStyle(FillStyle3DRandom);
  function(u"x^2/10-y", 140, 180).SetFillStyle(FillStyle3DRandom);

  auto p = std::make_unique<ParametricGraph3D>();
  EXPECT_TRUE(p->Compile(u"(3+cos(v))cos(u)", u"(3+cos(v))sin(u)", u"sin(v)+AB"));
  p->WindowU().count = 150;
  p->WindowV().count = 130;
  graphs.push_back(std::move(p));
  auto s = std::make_unique<SphericalGraph3D>();
  EXPECT_TRUE(s->Compile(u"5+sin(3" + Theta() + u")"));
  s->Theta().count = 160;
  s->Second().count = 150;
  s->SetDrawMode(DrawMode3DLines);
  graphs.push_back(std::move(s));
  auto c = std::make_unique<CylindricalGraph3D>();
  EXPECT_TRUE(c->Compile(u"3+cos(4" + Theta() + u")/2"));
  c->Theta().count = 150;
  c->Second().count = 150;
  graphs.push_back(std::move(c));
  // A curve and a point among the surfaces.
  auto curve = std::make_unique<ParametricGraph3D>();
  EXPECT_TRUE(curve->Compile(u"cos(u)", u"sin(u)", u"u/3"));
  curve->WindowU().count = 400;
  graphs.push_back(std::move(curve));
  return graphs;
}

struct GridCounts {
  int32_t columns, rows;
};

// Function graphs give their X and Y point counts and parametric graphs their U and V window
// counts; any other graph is cast to AngularGraph3D by reference, which throws std::bad_cast for a
// type outside these three.
GridCounts CountsOf(const Graph3D& g) {
  if (const auto* f = dynamic_cast<const FunctionGraph3D*>(&g)) return {f->GetPointsX(), f->GetPointsY()};
  if (const auto* p = dynamic_cast<const ParametricGraph3D*>(&g)) return {p->WindowU().count, p->WindowV().count};
  const auto& a = dynamic_cast<const AngularGraph3D&>(g);
  return {a.Theta().count, a.Second().count};
}

// The counts and grid shape are asserted first, so a mismatch returns before the loops index past
// either mesh.
void ExpectSameMesh(const Graph3D& serial, const Graph3D& parallel) {
  ASSERT_EQ(serial.VertexCount(), parallel.VertexCount());
  ASSERT_EQ(serial.FaceCount(), parallel.FaceCount());
  ASSERT_EQ(serial.Columns(), parallel.Columns());
  ASSERT_EQ(serial.Rows(), parallel.Rows());
  int32_t differing = 0;
  for (uint32_t i = 0; i < serial.VertexCount(); ++i) {
    const Vertex3D& a = serial.Vertices()[i];
    const Vertex3D& b = parallel.Vertices()[i];
    // A disabled vertex is compared only by its flag, so its model position may differ freely.
    if (a.enabled != b.enabled || (a.enabled && a.model != b.model)) ++differing;
  }
  const uint32_t cells = static_cast<uint32_t>(serial.Columns()) * static_cast<uint32_t>(serial.Rows());
  for (uint32_t k = 0; k < cells; ++k) {
    const GridCell& a = serial.Cells()[k];
    const GridCell& b = parallel.Cells()[k];
    if (a.color != b.color || a.shape != b.shape) ++differing;
  }
  // Differences are summed and checked once, so a wrong mesh reports one count rather than a
  // failure per element.
  EXPECT_EQ(differing, 0);
}

class MeshBuildTest : public ::testing::Test {
protected:
  // AB must exist before MakeGraphs compiles the formulas that use it.
  void SetUp() override {
    ResetSettingsToDefaults();
    gRealVariables = &table;
    ASSERT_TRUE(table.SetNumber(u"AB", 1.75));
  }
  void TearDown() override {
    gRealVariables = nullptr;
    gPlot3DRadians = false;
    ResetSettingsToDefaults();
  }
  RealVariableTable table;
};

TEST_F(MeshBuildTest, ThreadsBuildEveryMeshAsOneAfterAnotherDoes) {
  struct Case {
    const char* name;
    int angleMode;
    bool forcedRadians;
  };
  // Degrees are run with and without forced radians, and grads once, all through the global angle
  // mode.
  for (const Case& c : {Case{"degrees", AngleDegrees, false}, Case{"forced radians", AngleDegrees, true},
                        Case{"grads", AngleGrads, false}}) {
    SCOPED_TRACE(c.name);
    gEvalAngleMode = c.angleMode;
    gPlot3DRadians = c.forcedRadians;
    const AxisWindows3D w = Windows();
    std::vector<std::unique_ptr<Graph3D>> serial = MakeGraphs();
    std::srand(7);
    {
      // The serial plots run inside a radians scope taken from gPlot3DRadians, and the scope ends
      // at the closing brace before the parallel build starts.
      GraphRadiansScope radians(gPlot3DRadians);
      for (auto& g : serial) {
        const GridCounts n = CountsOf(*g);
        ASSERT_TRUE(Plot(*g, n.columns, n.rows, w, 0.5));
      }
    }
    std::vector<std::unique_ptr<Graph3D>> parallel = MakeGraphs();
    PlotView3D view;
    view.windows = w;
    view.start = 0.5;
    view.Rewind();
    for (auto& g : parallel) view.graphs.push_back(g.get());
    std::srand(7);
    int stopAsks = 0;
    // The stop callback counts its calls and always answers false, so the build must run to the
    // end.
    ASSERT_TRUE(view.PrepareGraphs([&] {
      ++stopAsks;
      return false;
    }));
    EXPECT_FALSE(view.BuildStopped());
    // The parallel build must leave the global angle mode as this case set it.
    EXPECT_EQ(gEvalAngleMode, c.angleMode);
    for (size_t k = 0; k < serial.size(); ++k) {
      SCOPED_TRACE(k);
      ExpectSameMesh(*serial[k], *parallel[k]);
    }
    // The samples failed in places and held elsewhere, or the test shows
    // nothing.
    EXPECT_GT(EnabledCount(*serial[3]), 0);
    // serial[3] is ln(x*y), undefined where x*y is not positive: some but not all of its vertices
    // must be enabled.
    EXPECT_LT(EnabledCount(*serial[3]), static_cast<int32_t>(serial[3]->VertexCount()));
  }
}

TEST_F(MeshBuildTest, OnAsManyThreadsAsAskedTheMeshesAreTheSame) {
  const AxisWindows3D w = Windows();
  const Mapping3D mapping = MappingOf(w);
  std::vector<std::unique_ptr<Graph3D>> reference = MakeGraphs();
  std::srand(3);
  for (auto& g : reference) {
    const GridCounts n = CountsOf(*g);
    ASSERT_TRUE(Plot(*g, n.columns, n.rows, w));
  }
  // MakeGraphs makes nine graphs, so 16 threads exceeds the job count, while one thread builds
  // every graph in turn.
  for (unsigned threads : {1u, 2u, kBuildThreads, 16u}) {
    SCOPED_TRACE(threads);
    std::vector<std::unique_ptr<Graph3D>> graphs = MakeGraphs();
    std::vector<MeshBuildJob> jobs;
    for (auto& g : graphs) jobs.push_back({g.get(), CountsOf(*g).columns, CountsOf(*g).rows});
    std::srand(3);
    ASSERT_TRUE(BuildMeshes(jobs, [&](Graph3D& g) { g.BuildVertices(mapping, w, 0.0); }, MeshBuildOptions{threads, {}}));
    for (size_t k = 0; k < graphs.size(); ++k) {
      SCOPED_TRACE(k);
      ExpectSameMesh(*reference[k], *graphs[k]);
    }
  }
}

TEST_F(MeshBuildTest, AStoppedBuildLeavesEveryGraphUnsized) {
  std::vector<std::unique_ptr<Graph3D>> graphs = MakeGraphs();
  PlotView3D view;
  for (auto& g : graphs) view.graphs.push_back(g.get());
  int stopAsks = 0;
  // The callback answers true on its first call, so the build stops at its first check and no
  // graph may keep any vertices or faces.
  ASSERT_TRUE(view.PrepareGraphs([&] { return ++stopAsks >= 1; }));
  EXPECT_TRUE(view.BuildStopped());
  for (auto& g : graphs) {
    EXPECT_EQ(g->VertexCount(), 0u);
    EXPECT_EQ(g->FaceCount(), 0u);
  }
  // A plot after it builds in full.
  ASSERT_TRUE(view.PrepareGraphs());
  EXPECT_FALSE(view.BuildStopped());
  for (auto& g : graphs) EXPECT_GT(g->VertexCount(), 0u);
}

}  // namespace
}  // namespace qm::test

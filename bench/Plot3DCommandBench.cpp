// The 3D plot command at the Parts' limits: sixteen surfaces of 1000 × 1000
// cells (four of each type) sized, sampled and faced, as the plot starts.
//   Plot/Serial     the graphs one after another on the calling thread, the
//                   way the plot built them before it used threads (the
//                   reference)
//   Plot/Threads    PlotView3D::PrepareGraphs on all the machine's cores
//                   (the cores counter); bound: 4× faster on 8 cores
// Both report the mesh bytes a grid cell costs (vertices, cells and the
// per-row sample buffers), which the threads must leave as they were.
// Both rows start from graphs without meshes, as the plot does, so neither
// pays for freeing the other's. Wall time (UseRealTime): the threaded row
// runs on every core the process may use (the cores counter; taskset -c 0-7
// for eight), not pinned to one.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/plot2d/GraphRadiansScope.h"
#include "graph/view3d/PlotView3D.h"
#include "math/Glyphs.h"
#include "tests/graph/engine3d/EngineTestSupport.h"
#include "ui/widget/UiSettings.h"

namespace {

constexpr int32_t kCells = 1000;
constexpr int kGraphs = 16;

std::u16string Theta() { return std::u16string(1, qm::kGlyphTheta); }

// Sixteen surfaces, four of each type, each a little different.
std::vector<std::unique_ptr<qm::Graph3D>> MakeGraphs() {
  std::vector<std::unique_ptr<qm::Graph3D>> graphs;
  for (int k = 0; k < kGraphs; ++k) {
    const std::u16string n(1, static_cast<char16_t>(u'1' + k / 4));
    switch (k % 4) {
      case 0: {
        auto f = std::make_unique<qm::FunctionGraph3D>();
        f->Compile(n + u"sin(x/2.5)cos(y/3)");
        f->SetPointsX(kCells);
        f->SetPointsY(kCells);
        graphs.push_back(std::move(f));
        break;
      }
      case 1: {
        auto p = std::make_unique<qm::ParametricGraph3D>();
        p->Compile(u"(3+cos(v))cos(u)", u"(3+cos(v))sin(u)", u"sin(v)+" + n);
        p->WindowU().count = kCells;
        p->WindowV().count = kCells;
        graphs.push_back(std::move(p));
        break;
      }
      case 2: {
        auto s = std::make_unique<qm::SphericalGraph3D>();
        s->Compile(n + u"+sin(3" + Theta() + u")");
        s->Theta().count = kCells;
        s->Second().count = kCells;
        graphs.push_back(std::move(s));
        break;
      }
      default: {
        auto c = std::make_unique<qm::CylindricalGraph3D>();
        c->Compile(n + u"+cos(4" + Theta() + u")/2");
        c->Theta().count = kCells;
        c->Second().count = kCells;
        graphs.push_back(std::move(c));
        break;
      }
    }
    graphs.back()->SetColor(1, 0x00A0FF);
  }
  return graphs;
}

struct Plot {
  Plot() : engine(480, 640), graphs(MakeGraphs()) {
    for (auto& g : graphs) view.graphs.push_back(g.get());
  }
  qm::test::EngineScreen engine;
  qm::PlotView3D view;
  std::vector<std::unique_ptr<qm::Graph3D>> graphs;
};

Plot& ThePlot() {
  static Plot plot;
  return plot;
}

std::pair<int32_t, int32_t> CountsOf(const qm::Graph3D& g) {
  if (const auto* f = dynamic_cast<const qm::FunctionGraph3D*>(&g)) return {f->GetPointsX(), f->GetPointsY()};
  if (const auto* p = dynamic_cast<const qm::ParametricGraph3D*>(&g)) return {p->WindowU().count, p->WindowV().count};
  const auto& a = dynamic_cast<const qm::AngularGraph3D&>(g);
  return {a.Theta().count, a.Second().count};
}

// The build as it ran before threads: each graph sized, sampled through the
// view and faced, in list order.
void PrepareOneAfterAnother(qm::PlotView3D& view) {
  view.UpdateMapping();
  view.PlaceAxes();
  for (qm::Graph3D* graph : view.graphs) {
    const auto [columns, rows] = CountsOf(*graph);
    if (!graph->SetGridSize(columns, rows)) continue;
    view.BuildGraph(*graph);
    graph->BuildFaces();
  }
}

double BytesPerCell(const std::vector<std::unique_ptr<qm::Graph3D>>& graphs) {
  double bytes = 0, cells = 0;
  for (const auto& g : graphs) {
    cells += static_cast<double>(g->Columns()) * g->Rows();
    bytes += static_cast<double>(g->VertexCount()) * sizeof(qm::Vertex3D) +
             static_cast<double>(g->Columns()) * g->Rows() * sizeof(qm::GridCell) + (g->Columns() + 1.0) * 4 * sizeof(double);
  }
  return cells > 0 ? bytes / cells : 0;
}

void DropMeshes(Plot& plot) {
  for (auto& g : plot.graphs) g->SetGridSize(0, 0);
}

// The cores this process may run on, which taskset narrows; the build's own
// thread count follows the machine's.
int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return static_cast<int>(std::thread::hardware_concurrency());
  return CPU_COUNT(&set);
}

void Serial(benchmark::State& state) {
  Plot& plot = ThePlot();
  DropMeshes(plot);
  for (auto _ : state) PrepareOneAfterAnother(plot.view);
  state.counters["bytes_per_cell"] = BytesPerCell(plot.graphs);
}

void Threads(benchmark::State& state) {
  Plot& plot = ThePlot();
  DropMeshes(plot);
  for (auto _ : state) plot.view.PrepareGraphs();
  state.counters["bytes_per_cell"] = BytesPerCell(plot.graphs);
  state.counters["cores"] = UsableCores();
  state.counters["bound"] = 4.0;
}

BENCHMARK(Serial)->Name("Plot/Serial")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Threads)->Name("Plot/Threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

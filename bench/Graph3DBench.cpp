// The 3D graphs' frame costs at 480 × 640, each row beside its reference in
// one run (the ratio bound is the bound counter):
//   Frame/N          an N × N function graph, filled and lit: ComposeRaster,
//                    the colour clear and Render (bound 2× at 20 and 100,
//                    2.5× at 1000), with the allocations of a frame and the
//                    bytes a grid cell costs
//   Animated/200     BuildVertices and Render of a 200 × 200 graph in T,
//                    every frame (bound 4×)
//   Reference/N      a memset of the colour and depth buffers and a plain
//                    float scanline z-buffer fill of the same projected
//                    triangles
//   Sample/200/k     BuildVertices alone for type k, beside SampleInCpp/200/k,
//                    the same formula and mapping as plain C++ (bound 2.5×)
//   ViewFrame        the 3D view's frame with the 20 × 20 graph, axes and
//                    labels (bound 2× of Reference/20)
//   ZoomDragFrame    the view's frame while a zoom drag re-samples the graph
//                    (bound 2× of Reference/20)
//   PopupFrame       the display options' open panel and cube (information)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/FloatScanlineFill.h"
#include "bench/support/FrameHash.h"
#include "bench/support/Graph3DFrameHashes.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "graph/view3d/PlotView3D.h"
#include "math/Glyphs.h"
#include "tests/graph/engine3d/EngineTestSupport.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"

namespace {

constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 640;
constexpr qm::Int3 kCamera{0, 0, -20 * 1024};
constexpr qm::Int3 kRotation{40, -20, 0};

// The back buffer and the engine over it, for the whole run.
struct Screen : qm::test::EngineScreen {
  Screen() : EngineScreen(kWidth, kHeight) {}
  void ClearColour() { std::memset(surface.MutablePixelData(), 0, static_cast<size_t>(kWidth) * kHeight * 2); }
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

qm::AxisWindows3D DefaultWindows() { return qm::AxisWindows3D{}; }

qm::Mapping3D DefaultMapping() {
  qm::Mapping3D m;
  for (int k = 0; k < 3; ++k) qm::AxisMapping(-10, 10, 20, m.scale[k], m.offset[k]);
  return m;
}

// The function graph the row times: static, or in T for the animated rows.
std::unique_ptr<qm::FunctionGraph3D> MakeSurface(int32_t n, bool withTime) {
  auto g = std::make_unique<qm::FunctionGraph3D>();
  g->Compile(withTime ? u"4sin(x/2.5+T)cos(y/3)" : u"4sin(x/2.5)cos(y/3)");
  g->SetColor(1, 0x00A0FF);
  g->SetGridSize(n, n);
  g->BuildVertices(DefaultMapping(), DefaultWindows(), 0.0);
  g->BuildFaces();
  return g;
}

qm::FunctionGraph3D& Surface(int32_t n, bool withTime) {
  static std::unique_ptr<qm::FunctionGraph3D> graph;
  static int32_t size = 0;
  static bool timed = false;
  if (size != n || timed != withTime) {
    graph.reset();
    graph = MakeSurface(n, withTime);
    size = n;
    timed = withTime;
  }
  return *graph;
}

double BytesPerCell(const qm::GridMesh3D& g) {
  const double cells = static_cast<double>(g.Columns()) * g.Rows();
  const double bytes = static_cast<double>(g.VertexCount()) * sizeof(qm::Vertex3D) + cells * sizeof(qm::GridCell) +
                       (g.Columns() + 1.0) * 4 * sizeof(double);
  return bytes / cells;
}

// The rows' surfaces: in T but at T = 0 (the same heights), except the
// 1000 × 1000 one.
bool InT(int64_t n) { return n != 1000; }

// One frame of a row and of its reference, each a call of its own so that
// callgrind can count the instructions of one (bench/frame_instruction_counts.py).
__attribute__((noinline)) void DrawFrame(Screen& screen, qm::FunctionGraph3D& graph) {
  qm::ComposeRaster();
  screen.ClearColour();
  graph.RenderAt(kCamera, kRotation);
}

void Frame(benchmark::State& state) {
  Screen& screen = TheScreen();
  auto& graph = Surface(static_cast<int32_t>(state.range(0)), InT(state.range(0)));
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = qm::bench::AllocationCount();
    DrawFrame(screen, graph);
    allocations += qm::bench::AllocationCount() - before;
  }
  state.counters["bound"] = state.range(0) <= 100 ? 2.0 : 2.5;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["bytes_per_cell"] = BytesPerCell(graph);
}

void Animated(benchmark::State& state) {
  Screen& screen = TheScreen();
  auto& graph = Surface(static_cast<int32_t>(state.range(0)), true);
  const qm::Mapping3D mapping = DefaultMapping();
  const qm::AxisWindows3D windows = DefaultWindows();
  double t = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    qm::ComposeRaster();
    screen.ClearColour();
    const int64_t before = qm::bench::AllocationCount();
    graph.RenderAt(kCamera, kRotation);
    graph.BuildVertices(mapping, windows, t += 0.05);
    allocations += qm::bench::AllocationCount() - before;
  }
  state.counters["bound"] = 4.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// The projected, drawable triangles of the graph's last frame.
std::vector<qm::bench::FloatTriangle> Triangles(const qm::GridMesh3D& graph) {
  std::vector<qm::bench::FloatTriangle> out;
  for (uint32_t f = 0; f < graph.FaceCount(); ++f) {
    uint32_t idx[4];
    uint32_t color = 0;
    if (graph.FaceVertices(f, idx, color) != 3) continue;
    const qm::Vertex3D* v[3] = {&graph.Vertices()[idx[0]], &graph.Vertices()[idx[1]], &graph.Vertices()[idx[2]]};
    bool drawable = true;
    for (const qm::Vertex3D* p : v) drawable = drawable && p->enabled && p->projected;
    if (drawable) out.push_back(qm::bench::TriangleOf(v, qm::ReduceColor(color)));
  }
  return out;
}

__attribute__((noinline)) void DrawReference(Screen& screen, const std::vector<qm::bench::FloatTriangle>& triangles,
                                             std::vector<float>& depth) {
  std::memset(qm::gDepthBuffer.data(), 0, qm::gDepthBuffer.size() * sizeof(uint32_t));
  screen.ClearColour();
  std::fill(depth.begin(), depth.end(), 0.0f);
  for (const auto& t : triangles) qm::bench::FloatScanline(t, depth, screen.surface.MutablePixelData(), kWidth, kHeight);
}

void Reference(benchmark::State& state) {
  Screen& screen = TheScreen();
  auto& graph = Surface(static_cast<int32_t>(state.range(0)), InT(state.range(0)));
  qm::ComposeRaster();
  graph.RenderAt(kCamera, kRotation);
  const std::vector<qm::bench::FloatTriangle> triangles = Triangles(graph);
  std::vector<float> depth(static_cast<size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    DrawReference(screen, triangles, depth);
    benchmark::ClobberMemory();
  }
  state.counters["triangles"] = static_cast<double>(triangles.size());
}

BENCHMARK(Frame)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Animated)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)->Arg(200)->Unit(benchmark::kMicrosecond);

// The frames of a T loop, the view turning a little each frame, beside the
// frames the renderer drew before its fill was last reworked
// (bench/support/Graph3DFrameHashes.h): frames_differing must stay 0. When
// a frame differs the hashes drawn now are printed, to be looked at and
// kept only by a change that means to alter the picture.
void FramesOverT(benchmark::State& state) {
  Screen& screen = TheScreen();
  const int32_t n = static_cast<int32_t>(state.range(0));
  const std::unique_ptr<qm::FunctionGraph3D> graph = MakeSurface(n, true);
  const qm::Mapping3D mapping = DefaultMapping();
  const qm::AxisWindows3D windows = DefaultWindows();
  const int frames = n >= 1000 ? 8 : 60;
  std::vector<uint64_t> hashes;
  for (auto _ : state) {
    hashes.clear();
    for (int k = 0; k < frames; ++k) {
      qm::ComposeRaster();
      screen.ClearColour();
      graph->BuildVertices(mapping, windows, 0.1 * k);
      graph->RenderAt(kCamera, {kRotation[0] + k, kRotation[1] + 3 * k, kRotation[2]});
      hashes.push_back(qm::bench::HashOfPixels(screen.surface.PixelData(), static_cast<size_t>(kWidth) * kHeight));
    }
  }
  const std::string title = "frames of " + std::to_string(n) + " x " + std::to_string(n) + " drawn now";
  state.counters["frames_differing"] = qm::bench::CountDifferingFrames(qm::bench::KeptFrameHashes(n), hashes, title.c_str());
}
BENCHMARK(FramesOverT)->Arg(20)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The 3D view as the plot draws it: the default 20 × 20 graph, the axes and
// the six labels (ViewFrame, bound 2× of Reference/20); the zoom drag's
// frame, which also re-samples every static graph in the dragged windows
// (ZoomDragFrame, bound 2×; its read-out text is left out, this program has
// no font); and the display options' open panel with its turning cube
// (PopupFrame, for information; without the skin's control images).
qm::PlotView3D& TheView() {
  static std::unique_ptr<qm::PlotView3D> view;
  static std::unique_ptr<qm::FunctionGraph3D> graph;
  if (!view) {
    TheScreen();  // the stroke glyphs exist before the labels are built
    view = std::make_unique<qm::PlotView3D>();
    view->SetPosition(0, 36);
    view->SetSize(kWidth, kHeight - 36 - 1);
    view->SetRotation(kRotation[0], kRotation[1], kRotation[2]);
    view->axisMode = qm::AxisMode3DLines;
    graph = std::make_unique<qm::FunctionGraph3D>();
    graph->Compile(u"4sin(x/2.5)cos(y/3)");
    graph->SetColor(1, 0x00A0FF);
    view->graphs.push_back(graph.get());
    view->PrepareGraphs();
  }
  return *view;
}

void ViewFrames(benchmark::State& state, bool zoom) {
  Screen& screen = TheScreen();
  qm::PlotView3D& view = TheView();
  view.dragMode = zoom ? qm::DragMode3DZoomWindow : qm::DragMode3DRotate;
  if (zoom) {
    view.OnPenDown({100, 300});
    view.OnPenMove({100, 300});
    view.OnPenMove({100, 340});
  }
  int64_t allocations = 0;
  for (auto _ : state) {
    qm::ComposeRaster();
    screen.ClearColour();
    const int64_t before = qm::bench::AllocationCount();
    view.Draw();
    allocations += qm::bench::AllocationCount() - before;
  }
  if (zoom) {
    view.OnPenUp({100, 300});
    view.windows = qm::PlotView3D().windows;
    view.PrepareGraphs();
  }
  state.counters["bound"] = 2.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void ViewFrame(benchmark::State& state) { ViewFrames(state, false); }
void ZoomDragFrame(benchmark::State& state) { ViewFrames(state, true); }

void PopupFrame(benchmark::State& state) {
  Screen& screen = TheScreen();
  qm::RenderOptionsPopup popup;
  qm::FunctionGraph3D& graph = Surface(20, true);
  popup.Load(&graph);
  popup.Open();
  for (auto _ : state) {
    qm::ComposeRaster();
    screen.ClearColour();
    popup.Draw(&graph);
  }
  popup.Close();
}

BENCHMARK(ViewFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZoomDragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(PopupFrame)->Unit(benchmark::kMicrosecond);

// The sampled graphs, one of each type, 200 × 200.
std::unique_ptr<qm::Graph3D> MakeSampled(int64_t type) {
  std::unique_ptr<qm::Graph3D> g;
  switch (type) {
    case qm::GraphType3DFunction: {
      auto f = std::make_unique<qm::FunctionGraph3D>();
      f->Compile(u"4sin(x/2.5)cos(y/3)");
      g = std::move(f);
      break;
    }
    case qm::GraphType3DParametric: {
      auto p = std::make_unique<qm::ParametricGraph3D>();
      p->Compile(u"(3+cos(v))cos(u)", u"(3+cos(v))sin(u)", u"sin(v)");
      g = std::move(p);
      break;
    }
    case qm::GraphType3DSpherical: {
      auto s = std::make_unique<qm::SphericalGraph3D>();
      s->Compile(std::u16string{u"5+sin(3"} + qm::kGlyphTheta + u")");
      g = std::move(s);
      break;
    }
    default: {
      auto c = std::make_unique<qm::CylindricalGraph3D>();
      c->Compile(std::u16string{u"3+cos(4"} + qm::kGlyphTheta + u")/2");
      g = std::move(c);
      break;
    }
  }
  g->SetGridSize(200, 200);
  return g;
}

void Sample(benchmark::State& state) {
  auto graph = MakeSampled(state.range(1));
  const qm::Mapping3D mapping = DefaultMapping();
  const qm::AxisWindows3D windows = DefaultWindows();
  for (auto _ : state) {
    graph->BuildVertices(mapping, windows, 0.0);
    benchmark::DoNotOptimize(graph->Vertices());
  }
  state.counters["bound"] = 2.5;
}

// The same formulas and mapping written out: one sample into one model
// position per vertex, failures disabling it.
void SampleInCpp(benchmark::State& state) {
  const int64_t type = state.range(1);
  const int32_t n = 200;
  const qm::Mapping3D mapping = DefaultMapping();
  std::vector<qm::Vertex3D> vertices(static_cast<size_t>(n + 1) * (n + 1));
  const double twoPi = qm::kTwoPi3D;
  for (auto _ : state) {
    qm::Vertex3D* v = vertices.data();
    for (int32_t r = 0; r <= n; ++r) {
      for (int32_t c = 0; c <= n; ++c, ++v) {
        double x = 0, y = 0, z = 0;
        switch (type) {
          case qm::GraphType3DFunction:
            x = -10.0 + c * (20.0 / n);
            y = -10.0 + r * (20.0 / n);
            z = 4 * std::sin(x / 2.5) * std::cos(y / 3);
            break;
          case qm::GraphType3DParametric: {
            const double u = c * (twoPi / n), w = r * (twoPi / n);
            x = (3 + std::cos(w)) * std::cos(u);
            y = (3 + std::cos(w)) * std::sin(u);
            z = std::sin(w);
            break;
          }
          case qm::GraphType3DSpherical: {
            const double theta = c * (twoPi / n), phi = r * (qm::kPi3D / n);
            const double radius = 5 + std::sin(3 * theta);
            x = radius * std::cos(theta) * std::cos(phi);
            y = radius * std::cos(theta) * std::sin(phi);
            z = radius * std::sin(theta);
            break;
          }
          default: {
            const double theta = c * (twoPi / n), s = r * (qm::kPi3D / n);
            const double radius = 3 + std::cos(4 * theta) / 2;
            x = radius * std::cos(theta);
            y = radius * std::sin(theta);
            z = radius * s;
            break;
          }
        }
        qm::Int3 model{};
        v->enabled = qm::ToModel(mapping, x, y, z, model);
        if (v->enabled) v->model = model;
      }
    }
    benchmark::DoNotOptimize(vertices.data());
  }
}

BENCHMARK(Sample)->Args({200, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleInCpp)->Args({200, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(Sample)->Args({200, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleInCpp)->Args({200, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(Sample)->Args({200, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleInCpp)->Args({200, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK(Sample)->Args({200, 3})->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleInCpp)->Args({200, 3})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

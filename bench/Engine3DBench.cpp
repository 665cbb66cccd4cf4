// The 3D engine's frame costs at 480 × 640, each beside its bound in one run:
//   Frame/20       the default 20 × 20 surface transformed, shaded and filled
//                  (bound: 1 ms, the bound_ms counter)
//   Frame/1000     a 1000 × 1000 grid (bound: 150 ms), with the heap
//                  allocations per frame counted and the size of a face shown
//   DepthClear     ComposeRaster against MemsetBothBuffers (bound: 2×)
//   Fill/N         the rasteriser's fill of N × N surfaces against
//                  FloatScanlineFill/N, a plain float z-buffer scanline fill
//                  of the same triangles (bound: 2×)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/FloatScanlineFill.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/TrigTables.h"
#include "tests/graph/engine3d/SurfaceGrid.h"
#include "ui/draw/Draw.h"

namespace {

constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 640;

double Ripple(double x, double y) { return 4.0 * std::sin(x / 2.5) * std::cos(y / 3.0); }

// The back buffer and the engine over it, for the whole run.
struct Screen {
  Screen() : surface(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(kWidth, kHeight);
    qm::SetDrawTarget(&surface);
    qm::BuildTrigTables();
    qm::InitRasterizer(kWidth, kHeight, 1, kWidth);
  }
  qm::KitContext context;
  qm::KitSurface surface;
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

qm::test::SurfaceGrid& Grid(int32_t n) {
  static std::unique_ptr<qm::test::SurfaceGrid> grid;
  static int32_t size = 0;
  if (size != n) {
    grid.reset();
    grid = std::make_unique<qm::test::SurfaceGrid>(n, n, Ripple, 0x00A0FF);
    size = n;
  }
  return *grid;
}

void Frame(benchmark::State& state) {
  TheScreen();
  auto& grid = Grid(static_cast<int32_t>(state.range(0)));
  int64_t allocations = 0;
  for (auto _ : state) {
    qm::ComposeRaster();
    const int64_t before = qm::bench::AllocationCount();
    grid.Render();
    allocations += qm::bench::AllocationCount() - before;
  }
  state.counters["bound_ms"] = state.range(0) <= 20 ? 1.0 : 150.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["faces"] = static_cast<double>(grid.Faces().size());
  state.counters["face_bytes"] = sizeof(qm::Face3D);
}
BENCHMARK(Frame)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void DepthClear(benchmark::State& state) {
  TheScreen();
  for (auto _ : state) {
    qm::ComposeRaster();
    benchmark::DoNotOptimize(qm::gDepthBuffer.data());
  }
}
BENCHMARK(DepthClear)->Unit(benchmark::kMicrosecond);

void MemsetBothBuffers(benchmark::State& state) {
  Screen& screen = TheScreen();
  for (auto _ : state) {
    std::memset(qm::gDepthBuffer.data(), 0, qm::gDepthBuffer.size() * sizeof(uint32_t));
    std::memset(screen.surface.MutablePixelData(), 0, static_cast<size_t>(kWidth) * kHeight * sizeof(uint16_t));
    benchmark::DoNotOptimize(qm::gDepthBuffer.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemsetBothBuffers)->Unit(benchmark::kMicrosecond);

// The faces of an N × N surface, transformed and shaded once; only the fill
// is timed.
qm::test::SurfaceGrid& PreparedGrid(int32_t n) {
  auto& grid = Grid(n);
  qm::ComposeRaster();
  qm::SetRasterMode(qm::kRasterFilled);
  qm::BeginRaster();
  grid.Transform();
  grid.DrawFaces();
  qm::EndRaster();
  return grid;
}

void Fill(benchmark::State& state) {
  TheScreen();
  auto& grid = PreparedGrid(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    std::fill(qm::gDepthBuffer.begin(), qm::gDepthBuffer.end(), 0u);
    qm::BeginRaster();
    for (const qm::Face3D& face : grid.Faces()) qm::RasterizeFace(face, face.shadedColor);
    qm::EndRaster();
  }
}
BENCHMARK(Fill)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FloatScanlineFill(benchmark::State& state) {
  Screen& screen = TheScreen();
  auto& grid = PreparedGrid(static_cast<int32_t>(state.range(0)));
  std::vector<qm::bench::FloatTriangle> triangles;
  triangles.reserve(grid.Faces().size());
  for (const qm::Face3D& face : grid.Faces()) triangles.push_back(qm::bench::TriangleOf(face.Vertices(), face.shadedColor));
  std::vector<float> depth(static_cast<size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    std::fill(depth.begin(), depth.end(), 0.0f);
    for (const qm::bench::FloatTriangle& t : triangles) {
      qm::bench::FloatScanline(t, depth, screen.surface.MutablePixelData(), kWidth, kHeight);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FloatScanlineFill)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

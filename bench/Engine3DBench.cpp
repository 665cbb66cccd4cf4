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

// The textbook fill: float edges from the sorted corners, float depth, a
// float z-buffer, the same pixel centres convention (rows [top, bottom),
// columns [left, right)).
struct FloatTriangle {
  float x[3], y[3], z[3];
  uint16_t color;
};

void FloatScanline(const FloatTriangle& t, std::vector<float>& depth, uint16_t* pixels) {
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return t.y[a] < t.y[b]; });
  const float x0 = t.x[order[0]], y0 = t.y[order[0]], z0 = t.z[order[0]];
  const float x1 = t.x[order[1]], y1 = t.y[order[1]], z1 = t.z[order[1]];
  const float x2 = t.x[order[2]], y2 = t.y[order[2]], z2 = t.z[order[2]];
  if (y2 <= y0) return;
  const int top = std::max(0, static_cast<int>(std::ceil(y0)));
  const int bottom = std::min(kHeight, static_cast<int>(std::ceil(y2)));
  for (int y = top; y < bottom; ++y) {
    const float fy = static_cast<float>(y);
    const float tl = (fy - y0) / (y2 - y0);
    float xa = x0 + (x2 - x0) * tl, za = z0 + (z2 - z0) * tl;
    float xb, zb;
    if (fy < y1) {
      const float ts = (fy - y0) / (y1 - y0);
      xb = x0 + (x1 - x0) * ts;
      zb = z0 + (z1 - z0) * ts;
    } else {
      const float ts = y2 > y1 ? (fy - y1) / (y2 - y1) : 0.0f;
      xb = x1 + (x2 - x1) * ts;
      zb = z1 + (z2 - z1) * ts;
    }
    if (xb < xa) {
      std::swap(xa, xb);
      std::swap(za, zb);
    }
    const int left = std::max(0, static_cast<int>(std::ceil(xa)));
    const int right = std::min(kWidth, static_cast<int>(std::ceil(xb)));
    const float dz = xb > xa ? (zb - za) / (xb - xa) : 0.0f;
    float z = za + (static_cast<float>(left) - xa) * dz;
    float* d = depth.data() + static_cast<size_t>(y) * kWidth;
    uint16_t* p = pixels + static_cast<size_t>(y) * kWidth;
    for (int x = left; x < right; ++x) {
      if (z > d[x]) {
        d[x] = z;
        p[x] = t.color;
      }
      z += dz;
    }
  }
}

void FloatScanlineFill(benchmark::State& state) {
  Screen& screen = TheScreen();
  auto& grid = PreparedGrid(static_cast<int32_t>(state.range(0)));
  std::vector<FloatTriangle> triangles;
  triangles.reserve(grid.Faces().size());
  for (const qm::Face3D& face : grid.Faces()) {
    FloatTriangle t{};
    for (int k = 0; k < 3; ++k) {
      const qm::Vertex3D& v = *face.VertexAt(static_cast<uint32_t>(k));
      t.x[k] = static_cast<float>(v.screenX);
      t.y[k] = static_cast<float>(v.screenY);
      t.z[k] = static_cast<float>(v.depthKey);
    }
    t.color = face.shadedColor;
    triangles.push_back(t);
  }
  std::vector<float> depth(static_cast<size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    std::fill(depth.begin(), depth.end(), 0.0f);
    for (const FloatTriangle& t : triangles) FloatScanline(t, depth, screen.surface.MutablePixelData());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FloatScanlineFill)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

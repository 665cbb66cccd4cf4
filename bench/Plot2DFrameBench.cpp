// One animated frame of the 2D plot on a VGA-wide plot (480 x 640, 481
// sample columns): sampling 16 graphs that use T, shading them, and filling
// histogram bars, each side by side with a plain loop that does the same
// work on the same pixels (the formulas written in C++, rows and pixels
// written straight into memory). "allocs/frame" counts the heap
// allocations one frame makes once the plot is set up; it must be 0.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/PixelConversion.h"
#include "ui/draw/Draw.h"

namespace {

using qm::AxisRecord;
using qm::FunctionGraph2D;

constexpr int kWidth = 480;
constexpr int kHeight = 640;
constexpr double kXScale = kWidth / 20.0;
constexpr double kYScale = kHeight / 20.0;
constexpr int kOriginX = kWidth / 2;
constexpr int kOriginY = kHeight / 2;
const AxisRecord kXAxis{-10.0, 10.0, 0.0, kWidth};

struct Formula {
  const char16_t* text;
  double (*direct)(double x, double t);
};

// \u00DC is the e glyph.
const Formula kFormulas[] = {
    {u"sin(x+T)", [](double x, double t) { return std::sin(x + t); }},
    {u"3cos(2x-T)", [](double x, double t) { return 3 * std::cos(2 * x - t); }},
    {u"x^2/10-T", [](double x, double t) { return std::pow(x, 2.0) / 10 - t; }},
    {u"sqrt(abs(x))*sin(T)", [](double x, double t) { return std::sqrt(std::fabs(x)) * std::sin(t); }},
    {u"x*T/5", [](double x, double t) { return x * t / 5; }},
    {u"\u00DC^(-x^2/4)*5cos(T)",
     [](double x, double t) { return std::pow(2.718281828459045, -std::pow(x, 2.0) / 4) * 5 * std::cos(t); }},
    {u"1/(x-T)", [](double x, double t) { return 1 / (x - t); }},
    {u"sin(x)*cos(T*x)+2", [](double x, double t) { return std::sin(x) * std::cos(t * x) + 2; }},
};
constexpr int kGraphs = 16;

const Formula& FormulaOf(int graph) { return kFormulas[graph % std::size(kFormulas)]; }

std::vector<std::unique_ptr<FunctionGraph2D>> MakeGraphs(int style) {
  std::vector<std::unique_ptr<FunctionGraph2D>> graphs;
  for (int i = 0; i < kGraphs; ++i) {
    auto g = std::make_unique<FunctionGraph2D>();
    g->SetExpression(FormulaOf(i).text);
    g->SetStyle(style);
    g->SetColor(0x00FF00 + static_cast<uint32_t>(i) * 9);
    g->AllocatePoints(kWidth);
    graphs.push_back(std::move(g));
  }
  return graphs;
}

// Time of graph i in a frame: the two copies of a formula run apart.
double TimeOf(int graph, double frame) { return frame * 0.1 + (graph >= 8 ? 1.5 : 0.0); }

void ReportAllocations(benchmark::State& state, int64_t before) {
  const double allocations = static_cast<double>(qm::bench::AllocationCount() - before);
  state.counters["allocs/frame"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
}

void BM_FrameSampling(benchmark::State& state) {
  auto graphs = MakeGraphs(qm::LineStyleLine);
  double frame = 0;
  for (auto& g : graphs) g->ComputePoints(kOriginX, kOriginY, kXScale, kYScale, 0, kWidth, kXAxis, 0);
  const int64_t before = qm::bench::AllocationCount();
  for (auto _ : state) {
    for (int i = 0; i < kGraphs; ++i) {
      graphs[i]->ComputePoints(kOriginX, kOriginY, kXScale, kYScale, 0, kWidth, kXAxis, TimeOf(i, frame));
    }
    benchmark::DoNotOptimize(graphs[0]->GetPoints());
    frame += 1;
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kGraphs * (kWidth + 1));
}

// The same samples and rows, the formulas written in C++.
void BM_FrameSamplingPlainLoop(benchmark::State& state) {
  std::vector<qm::Point> points(static_cast<std::size_t>(kGraphs) * (kWidth + 1));
  double frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kGraphs; ++i) {
      const Formula& f = FormulaOf(i);
      const double t = TimeOf(i, frame);
      qm::Point* out = points.data() + static_cast<std::size_t>(i) * (kWidth + 1);
      const double step = 20.0 / kWidth;
      double x = -10.0;
      for (int c = 0; c <= kWidth; ++c, x += step) {
        const double y = f.direct(x, t);
        if (!std::isfinite(y)) continue;
        const int64_t row = kOriginY - qm::TruncatedOffset(y * kYScale);
        if (row < qm::kHighestKeptRow) continue;
        *out++ = qm::Point{c, qm::SaturatePixel(row)};
      }
    }
    benchmark::DoNotOptimize(points.data());
    frame += 1;
  }
  state.SetItemsProcessed(state.iterations() * kGraphs * (kWidth + 1));
}

struct BackBuffer {
  BackBuffer() : surface(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(kWidth, kHeight);
    qm::SetDrawTarget(&surface);
    qm::SetDrawClipBox(0, 0, kWidth, kHeight);
  }
  ~BackBuffer() { qm::SetDrawTarget(nullptr); }
  qm::KitContext context;
  qm::KitSurface surface;
};

// Bottom shade of 16 graphs: a column run from every point to the bottom.
void BM_FrameShading(benchmark::State& state) {
  BackBuffer buffer;
  auto graphs = MakeGraphs(qm::LineStyleBottomShade);
  for (int i = 0; i < kGraphs; ++i)
    graphs[i]->ComputePoints(kOriginX, kOriginY, kXScale, kYScale, 0, kWidth, kXAxis, TimeOf(i, 0));
  const int64_t before = qm::bench::AllocationCount();
  for (auto _ : state) {
    for (auto& g : graphs) g->Draw(kHeight, kWidth, kHeight, kOriginY);
    benchmark::DoNotOptimize(buffer.surface.PixelData());
  }
  ReportAllocations(state, before);
}

// The same runs written straight into the pixel memory.
void BM_FrameShadingPlainLoop(benchmark::State& state) {
  BackBuffer buffer;
  auto graphs = MakeGraphs(qm::LineStyleBottomShade);
  for (int i = 0; i < kGraphs; ++i)
    graphs[i]->ComputePoints(kOriginX, kOriginY, kXScale, kYScale, 0, kWidth, kXAxis, TimeOf(i, 0));
  uint16_t* pixels = buffer.surface.MutablePixelData();
  for (auto _ : state) {
    for (auto& g : graphs) {
      const uint16_t color = static_cast<uint16_t>(g->GetColor() >> 3);
      for (int k = 0; k < g->GetPointCount(); ++k) {
        const qm::Point p = g->GetPoints()[k];
        if (p.x < 0 || p.x >= kWidth) continue;
        for (int y = std::max(p.y, 0); y < kHeight; ++y) pixels[y * kWidth + p.x] = color;
      }
    }
    benchmark::DoNotOptimize(pixels);
  }
}

// 40 filled histogram bars, 12 pixels wide, up to the full plot height.
void SetUpHistogram(qm::HistogramPlot& h) {
  h.SetUseFrequency(false);
  qm::RealVector values;
  for (int bar = 0; bar < 40; ++bar)
    for (int k = 0; k <= bar % 20; ++k) values.push_back(bar * 0.5 - 10);
  h.SetListValues(values, 0);
  h.Prepare();
  // One unit of x is 24 pixels: a bar every 12, each 24 wide, overlapping as
  // they would.
  h.AllocatePoints(kWidth);
  h.ComputePoints(kOriginX, kHeight, 24.0, 32.0, 0, kWidth, kXAxis, 0);
}

void BM_HistogramFills(benchmark::State& state) {
  BackBuffer buffer;
  qm::HistogramPlot h;
  SetUpHistogram(h);
  const int64_t before = qm::bench::AllocationCount();
  for (auto _ : state) {
    h.Draw(kHeight, kWidth, kHeight, kOriginY);
    benchmark::DoNotOptimize(buffer.surface.PixelData());
  }
  ReportAllocations(state, before);
}

// The same bars filled row by row straight into the pixel memory.
void BM_HistogramFillsPlainLoop(benchmark::State& state) {
  BackBuffer buffer;
  qm::HistogramPlot h;
  SetUpHistogram(h);
  uint16_t* pixels = buffer.surface.MutablePixelData();
  for (auto _ : state) {
    for (int k = 0; k < h.GetPointCount(); ++k) {
      const qm::Point p = h.GetPoints()[k];
      const int right = std::min(p.x + h.GetBarWidth(), kWidth - 1);
      for (int y = std::max(p.y, 0); y <= std::min(h.GetBaseRow(), kHeight - 1); ++y)
        for (int x = std::max(p.x, 0); x <= right; ++x) pixels[y * kWidth + x] = 0x1234;
    }
    benchmark::DoNotOptimize(pixels);
  }
}

}  // namespace

BENCHMARK(BM_FrameSampling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSamplingPlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameShading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameShadingPlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistogramFills)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistogramFillsPlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

// Entering the 2D plot with 16 scatter plots of 2,000 points each fitted
// with the logistic regression: the first Plot (every plot fits), a second
// Plot over the same lists (no plot fits again), the same Plot with
// regression none, and the 16 fits alone. The second Plot should stay
// within 1.2x of the Plot without regressions, the first within 1.2x of
// that Plot plus the fits alone. The fitted curves' own sampling, which a
// Plot without regressions does not do, is measured on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/VgaScreen.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/GraphScreen.h"
#include "math/regressions/Regression.h"
#include "math/variables/VariableTable.h"

namespace {

constexpr int kPlots = 16;
constexpr int kPoints = 2000;

// A logistic curve with a small wobble, so the fit has work to do.
void MakeData(qm::RealVector& x, qm::RealVector& y) {
  for (int i = 0; i < kPoints; ++i) {
    const double xi = 10.0 * i / kPoints;
    x.push_back(xi);
    y.push_back(8.0 / (1.0 + 20.0 * std::exp(-1.1 * xi)) + 0.05 * std::sin(7.0 * xi));
  }
}

qm::ComplexList ToList(const qm::RealVector& values) {
  qm::ComplexList list;
  for (double v : values) list.push_back(qm::Complex{v, 0});
  return list;
}

// The grapher on the VGA screen with its files in a scratch device root,
// the lists in the variable table and 16 scatter plots of them.
struct PlotSetup {
  explicit PlotSetup(int regressionKind) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qm-plot2d-mode-bench";
    std::filesystem::create_directories(root);
    setenv("QUENMORAL_ROOT", root.c_str(), 1);
    MakeData(x, y);
    table.SetList(u"bx", ToList(x));
    table.SetList(u"by", ToList(y));
    qm::gEvalVariables = &table;
    screen = std::make_unique<qm::GraphScreen>(qm::bench::VgaScreen::kWidth, qm::bench::VgaScreen::kHeight, 0, 0,
                                               40, vga.renderer.get());
    for (int i = 0; i < kPlots; ++i) {
      screen->CreateStatPlot(qm::graphscreen::kStatScatter);
      auto& plot = static_cast<qm::ScatterPlot&>(*screen->graphs2D.GetGraph(i));
      plot.SetXListName(u"bx");
      plot.SetYListName(u"by");
      plot.SetRegressionKind(regressionKind);
    }
  }
  ~PlotSetup() {
    screen.reset();
    qm::gEvalVariables = nullptr;
  }
  // The plot's fits forgotten, so that the next Plot fits every plot.
  void ForgetFits() {
    for (int i = 0; i < kPlots; ++i) static_cast<qm::ScatterPlot&>(*screen->graphs2D.GetGraph(i)).ClearRegression();
  }
  bool Plot() {
    screen->Plot2D();
    const bool plotted = screen->IsPlotted();
    screen->ClosePlot2D();
    return plotted;
  }

  qm::bench::VgaScreen vga;
  qm::ComplexVariableTable table;
  qm::RealVector x, y;
  std::unique_ptr<qm::GraphScreen> screen;
};

void BM_FirstPlotWithLogisticFits(benchmark::State& state) {
  PlotSetup setup(qm::RegressionKindLogistic);
  for (auto _ : state) {
    state.PauseTiming();
    setup.ForgetFits();
    state.ResumeTiming();
    if (!setup.Plot()) state.SkipWithError("the plot did not start");
  }
}

void BM_SecondPlotWithLogisticFits(benchmark::State& state) {
  PlotSetup setup(qm::RegressionKindLogistic);
  setup.Plot();
  for (auto _ : state)
    if (!setup.Plot()) state.SkipWithError("the plot did not start");
}

void BM_PlotWithoutRegressions(benchmark::State& state) {
  PlotSetup setup(qm::RegressionKindNone);
  for (auto _ : state)
    if (!setup.Plot()) state.SkipWithError("the plot did not start");
}

// What a Plot with fitted curves does beyond one without: the 16 curves
// sampled across the plot's columns.
void BM_SixteenFittedCurvesSampled(benchmark::State& state) {
  PlotSetup setup(qm::RegressionKindLogistic);
  setup.Plot();
  const qm::PlotView2D& view = *setup.screen->plotView;
  for (auto _ : state) {
    for (int i = 0; i < kPlots; ++i) {
      auto& plot = static_cast<qm::ScatterPlot&>(*setup.screen->graphs2D.GetGraph(i));
      plot.GetFittedCurve().ComputePoints(view.GetPixelMapping(), 0, view.GetWidth(), view.xAxis, 0.0);
    }
  }
}

void BM_SixteenLogisticFitsAlone(benchmark::State& state) {
  qm::RealVector x, y;
  MakeData(x, y);
  for (auto _ : state) {
    for (int i = 0; i < kPlots; ++i) {
      qm::RegressionResult result;
      benchmark::DoNotOptimize(qm::FitRegression(qm::RegressionKindLogistic, result, x, y, -1));
    }
  }
}

BENCHMARK(BM_FirstPlotWithLogisticFits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondPlotWithLogisticFits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotWithoutRegressions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixteenFittedCurvesSampled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixteenLogisticFitsAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

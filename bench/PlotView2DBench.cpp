// The 2D plot area at the VGA plot size (480 x 570 below the tool bar):
// a full animated frame of 16 time graphs with grid, axes, numbers and all
// four finders, and a pan step (layout, recompute, redraw) of 16 graphs.
// Beside them, the limit: a plain loop writing exactly the pixels that the
// frame leaves on the screen.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/PlotView2D.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/GlyphFont.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace {

using namespace qm;

constexpr int32_t kScreenWidth = 480;
constexpr int32_t kScreenHeight = 640;
constexpr int32_t kPlotTop = 36;
constexpr int32_t kPlotHeight = 570;

const char16_t* const kTimeGraphs[] = {
    u"sin(x+T)",     u"cos(x-T)",       u"2sin(x/2+T)",  u"x^2/8-T",      u"T*x/4",           u"3cos(x*T/4)",
    u"sin(2x)+T/2",  u"(x-T)^2/5-4",    u"4-abs(x-T)",   u"sqrt(abs(x))-T", u"x^3/40-T",       u"5sin(x)/(x+T+11)",
    u"cos(x)*T/3",   u"-x/3+sin(T)",    u"2cos(T*x/3)-2", u"(x+T)/(1+x^2)",
};

// The screen, the real VGA font and a plot area as the plot mode sets it up.
class PlotScene {
public:
  explicit PlotScene(bool timeGraphs) : surface_(&context_) {
    context_.SetDisplayOpen(true);
    surface_.CreateSurface(kScreenWidth, kScreenHeight);
    SetDrawTarget(&surface_);
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (pack_.OpenHostFile(build / "app" / "manifold") == kKitOk) {
      renderer_ = std::make_unique<TextRenderer>(&context_, &pack_, u"/vga/Font.png", 0x000000u,
                                                 ApplicationFontCharacters(), -1, 0xFFFFFF);
      renderer_->SetTarget(&surface_);
      SetWidgetResources(renderer_.get(), false, true);
      PlotView2D::SetPlotTextRenderer(renderer_.get());
    }
    for (const char16_t* text : kTimeGraphs) {
      auto graph = std::make_unique<FunctionGraph2D>();
      // The pan scene fixes T, so nothing is animated and every graph moves
      // with the window.
      std::u16string expression;
      for (const char16_t* c = text; *c != 0; ++c) {
        if (*c == u'T' && !timeGraphs) {
          expression += u"(1.5)";
        } else {
          expression += *c;
        }
      }
      if (!graph->SetExpression(expression)) valid_ = false;
      view.graphs.push_back(graph.get());
      graphs_.push_back(std::move(graph));
    }
    view.SetPosition(0, kPlotTop);
    view.SetSize(kScreenWidth, kPlotHeight);
    view.findMinima = view.findMaxima = view.findZeros = view.findIntersections = true;
    view.unbounded = true;
    view.RecomputeAll();
    view.Play();
  }
  ~PlotScene() {
    PlotView2D::SetPlotTextRenderer(nullptr);
    SetDrawTarget(nullptr);
  }
  bool IsReady() const { return renderer_ != nullptr && valid_; }
  void Clear() { surface_.FillArea(nullptr, 0x000000); }
  const KitSurface& Surface() const { return surface_; }

  PlotView2D view;

private:
  KitContext context_;
  KitSurface surface_;
  ResourcePack pack_;
  std::unique_ptr<TextRenderer> renderer_;
  std::vector<std::unique_ptr<Graph2D>> graphs_;
  bool valid_ = true;
};

void BM_AnimatedFrame16Graphs(benchmark::State& state) {
  PlotScene scene(true);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  for (auto _ : state) {
    scene.Clear();
    scene.view.Draw();
  }
}
BENCHMARK(BM_AnimatedFrame16Graphs)->Unit(benchmark::kMillisecond);

void BM_PanStep16Graphs(benchmark::State& state) {
  PlotScene scene(false);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  scene.view.OnPenDown(Point{240, 300});
  int32_t x = 240;
  for (auto _ : state) {
    x = x == 240 ? 250 : 240;
    scene.view.OnPenMove(Point{x, 300});
    scene.Clear();
    scene.view.Draw();
  }
  scene.view.OnPenUp();
}
BENCHMARK(BM_PanStep16Graphs)->Unit(benchmark::kMillisecond);

// The same screen's lit pixels, written one by one into a plain buffer.
void BM_PlainLoopSamePixels(benchmark::State& state) {
  PlotScene scene(true);
  scene.Clear();
  scene.view.Draw();
  const uint16_t* pixels = scene.Surface().PixelData();
  std::vector<std::pair<uint32_t, uint16_t>> lit;
  for (uint32_t i = 0; i < static_cast<uint32_t>(kScreenWidth * kScreenHeight); ++i) {
    if (pixels[i] != 0) lit.emplace_back(i, pixels[i]);
  }
  std::vector<uint16_t> buffer(static_cast<size_t>(kScreenWidth * kScreenHeight));
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), uint16_t{0});
    for (const auto& [index, value] : lit) buffer[index] = value;
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(lit.size());
}
BENCHMARK(BM_PlainLoopSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

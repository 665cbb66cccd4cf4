// The 2D plot area at the VGA plot size (480 x 570 below the tool bar),
// 16 graphs in T with grid, axes, numbers and all four finders, each row
// beside its reference in one run:
//   AnimatedFrame     the first 200 frames of the animation (T from 0 in
//                     steps of 0.1), one frame an iteration (bound 3x of
//                     PlainFrame)
//   PlainFrame        the same frames as one plain loop: the 16 x 481
//                     samples computed by the formulas written in C++, the
//                     buffer cleared and that frame's lit pixels written
//   FrameAt/T         the frame at one T, drawn again and again (bound 1.3x
//                     of FrameAt/0 at every T)
//   FramesOverT       the frames of the T loop and of the later T above,
//                     hashed, beside the hashes drawn before the finders,
//                     the column runs and the crossing checks were reworked
//                     for speed (bench/support/Plot2DFrameHashes.h):
//                     frames_differing must stay 0
//   PanStep16Graphs   a pan step (layout, recompute, redraw) of the graphs
//                     at a fixed T
//   PlainLoopSamePixels  one frame's lit pixels alone, the floor of any frame
// Each frame is a call of its own (noinline), so that callgrind can count the
// instructions of one (bench/frame_instruction_counts.py).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/FrameHash.h"
#include "bench/support/Plot2DFrameHashes.h"
#include "graph/plot2d/FunctionGraph2D.h"
#include "graph/plot2d/PixelConversion.h"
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
constexpr size_t kScreenPixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;
constexpr int32_t kPlotTop = 36;
constexpr int32_t kPlotHeight = 570;
constexpr int kLoopFrames = 200;
constexpr double kTimeStep = 0.1;

struct TimeGraph {
  const char16_t* text;
  double (*direct)(double x, double t);
};

const TimeGraph kTimeGraphs[] = {
    {u"sin(x+T)", [](double x, double t) { return std::sin(x + t); }},
    {u"cos(x-T)", [](double x, double t) { return std::cos(x - t); }},
    {u"2sin(x/2+T)", [](double x, double t) { return 2 * std::sin(x / 2 + t); }},
    {u"x^2/8-T", [](double x, double t) { return x * x / 8 - t; }},
    {u"T*x/4", [](double x, double t) { return t * x / 4; }},
    {u"3cos(x*T/4)", [](double x, double t) { return 3 * std::cos(x * t / 4); }},
    {u"sin(2x)+T/2", [](double x, double t) { return std::sin(2 * x) + t / 2; }},
    {u"(x-T)^2/5-4", [](double x, double t) { return (x - t) * (x - t) / 5 - 4; }},
    {u"4-abs(x-T)", [](double x, double t) { return 4 - std::fabs(x - t); }},
    {u"sqrt(abs(x))-T", [](double x, double t) { return std::sqrt(std::fabs(x)) - t; }},
    {u"x^3/40-T", [](double x, double t) { return x * x * x / 40 - t; }},
    {u"5sin(x)/(x+T+11)", [](double x, double t) { return 5 * std::sin(x) / (x + t + 11); }},
    {u"cos(x)*T/3", [](double x, double t) { return std::cos(x) * t / 3; }},
    {u"-x/3+sin(T)", [](double x, double t) { return -x / 3 + std::sin(t); }},
    {u"2cos(T*x/3)-2", [](double x, double t) { return 2 * std::cos(t * x / 3) - 2; }},
    {u"(x+T)/(1+x^2)", [](double x, double t) { return (x + t) / (1 + x * x); }},
};
constexpr size_t kGraphs = std::size(kTimeGraphs);
constexpr int32_t kColumns = kScreenWidth + 1;

// The later T of FrameAt and FramesOverT: where the curves have moved off,
// steepened or folded into more crossings than pixels.
constexpr double kLaterTimes[] = {20, 50, 100, 200, 500, 1000};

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
    for (const TimeGraph& g : kTimeGraphs) {
      auto graph = std::make_unique<FunctionGraph2D>();
      // The pan scene fixes T, so nothing is animated and every graph moves
      // with the window.
      std::u16string expression;
      for (const char16_t* c = g.text; *c != 0; ++c) {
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
    view.tStep = kTimeStep;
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
  // The next frame is the one at t.
  void GoTo(double t) {
    view.tStart = t;
    view.ResetTime();
  }

  PlotView2D view;

private:
  KitContext context_;
  KitSurface surface_;
  ResourcePack pack_;
  std::unique_ptr<TextRenderer> renderer_;
  std::vector<std::unique_ptr<Graph2D>> graphs_;
  bool valid_ = true;
};

__attribute__((noinline)) void DrawPlotFrame(PlotScene& scene) {
  scene.Clear();
  scene.view.Draw();
}

// The lit pixels of one frame, and the T it was drawn at.
struct LitFrame {
  double t = 0.0;
  std::vector<uint32_t> index;
  std::vector<uint16_t> value;
};

LitFrame LitPixelsOf(const PlotScene& scene, double t) {
  LitFrame lit;
  lit.t = t;
  const uint16_t* pixels = scene.Surface().PixelData();
  for (uint32_t i = 0; i < kScreenPixels; ++i) {
    if (pixels[i] == 0) continue;
    lit.index.push_back(i);
    lit.value.push_back(pixels[i]);
  }
  return lit;
}

// The frame as plain code: every graph's rows computed by its formula in
// C++ and converted as the plot converts them, the buffer cleared, and the
// lit pixels written.
__attribute__((noinline)) void DrawPlainFrame(const LitFrame& lit, const PixelMapping& pixels, double xMin,
                                              double xStep, std::vector<int32_t>& rows, uint16_t* buffer) {
  for (size_t g = 0; g < kGraphs; ++g) {
    int32_t* out = rows.data() + g * kColumns;
    double x = xMin;
    for (int32_t c = 0; c < kColumns; ++c, x += xStep) {
      const double y = kTimeGraphs[g].direct(x, lit.t);
      out[c] = std::isfinite(y) ? pixels.Row(y) : kPixelLimit;
    }
  }
  std::memset(buffer, 0, kScreenPixels * sizeof(uint16_t));
  const size_t count = lit.index.size();
  for (size_t k = 0; k < count; ++k) buffer[lit.index[k]] = lit.value[k];
}

void BM_AnimatedFrame(benchmark::State& state) {
  PlotScene scene(true);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  int frame = 0;
  for (auto _ : state) {
    if (frame++ == kLoopFrames) {
      scene.GoTo(0.0);
      frame = 1;
    }
    DrawPlotFrame(scene);
  }
  state.counters["bound"] = 3.0;
}
BENCHMARK(BM_AnimatedFrame)->Name("AnimatedFrame")->Iterations(kLoopFrames)->Unit(benchmark::kMicrosecond);

void BM_PlainFrame(benchmark::State& state) {
  PlotScene scene(true);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  std::vector<LitFrame> frames;
  for (int k = 0; k < kLoopFrames; ++k) {
    const double t = scene.view.GetTime();
    DrawPlotFrame(scene);
    frames.push_back(LitPixelsOf(scene, t));
  }
  std::vector<int32_t> rows(kGraphs * kColumns);
  std::vector<uint16_t> buffer(kScreenPixels);
  const double xStep = (scene.view.xAxis.maximum - scene.view.xAxis.minimum) / scene.view.xAxis.pixelCount;
  size_t frame = 0;
  for (auto _ : state) {
    DrawPlainFrame(frames[frame], scene.view.GetPixelMapping(), scene.view.xAxis.minimum, xStep, rows,
                   buffer.data());
    benchmark::DoNotOptimize(rows.data());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    frame = frame + 1 == frames.size() ? 0 : frame + 1;
  }
}
BENCHMARK(BM_PlainFrame)->Name("PlainFrame")->Iterations(kLoopFrames)->Unit(benchmark::kMicrosecond);

void BM_FrameAt(benchmark::State& state) {
  PlotScene scene(true);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  const double t = static_cast<double>(state.range(0));
  for (auto _ : state) {
    scene.GoTo(t);
    DrawPlotFrame(scene);
  }
  // The marks whose circles can show, of all a frame finds.
  const Rect plot = scene.view.GetRect();
  auto shown = [&plot](const std::vector<Point>& marks) {
    return static_cast<double>(std::count_if(marks.begin(), marks.end(), [&plot](const Point& p) {
      return p.x > plot.left - 10 && p.x < plot.right + 10 && p.y > plot.top - 10 && p.y < plot.bottom + 10;
    }));
  };
  std::vector<Point> marks;
  scene.view.CollectPointsOfInterest(PointKindIntersection, marks);
  state.counters["crossings"] = shown(marks);
  scene.view.CollectPointsOfInterest(PointKindZero, marks);
  state.counters["zeros"] = shown(marks);
  state.counters["bound"] = 1.3;
}
BENCHMARK(BM_FrameAt)->Name("FrameAt")->Arg(0)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// The frames of the T loop (T accumulated as the animation does), then one
// frame at each later T.
void BM_FramesOverT(benchmark::State& state) {
  PlotScene scene(true);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  std::vector<uint64_t> hashes;
  for (auto _ : state) {
    hashes.clear();
    scene.GoTo(0.0);
    for (int k = 0; k < kLoopFrames; ++k) {
      DrawPlotFrame(scene);
      hashes.push_back(qm::bench::HashOfPixels(scene.Surface().PixelData(), kScreenPixels));
    }
    for (const double t : kLaterTimes) {
      scene.GoTo(t);
      DrawPlotFrame(scene);
      hashes.push_back(qm::bench::HashOfPixels(scene.Surface().PixelData(), kScreenPixels));
    }
  }
  state.counters["frames"] = static_cast<double>(hashes.size());
  state.counters["frames_differing"] =
      qm::bench::CountDifferingFrames(qm::bench::KeptPlot2DFrameHashes(), hashes, "2D frames drawn now");
}
BENCHMARK(BM_FramesOverT)->Name("FramesOverT")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PanStep16Graphs(benchmark::State& state) {
  PlotScene scene(false);
  if (!scene.IsReady()) state.SkipWithError("no skin pack, or a graph did not compile");
  scene.view.OnPenDown(Point{240, 300});
  int32_t x = 240;
  for (auto _ : state) {
    x = x == 240 ? 250 : 240;
    scene.view.OnPenMove(Point{x, 300});
    DrawPlotFrame(scene);
  }
  scene.view.OnPenUp();
}
BENCHMARK(BM_PanStep16Graphs)->Unit(benchmark::kMillisecond);

// The first frame's lit pixels, written one by one into a plain buffer.
void BM_PlainLoopSamePixels(benchmark::State& state) {
  PlotScene scene(true);
  DrawPlotFrame(scene);
  const LitFrame lit = LitPixelsOf(scene, 0.0);
  std::vector<uint16_t> buffer(kScreenPixels);
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), uint16_t{0});
    for (size_t k = 0; k < lit.index.size(); ++k) buffer[lit.index[k]] = lit.value[k];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(lit.index.size());
}
BENCHMARK(BM_PlainLoopSamePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

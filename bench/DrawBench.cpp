// The drawing layer's primitives beside a plain loop that writes the same
// pixels straight into the back buffer, in one run: the grapher shades 16
// graphs column by column and fills boxes through these calls every frame.
// Each "Plain" benchmark is the floor its neighbour is measured against.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/pack/ResourcePackImage.h"

namespace qm {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 640;
constexpr int kGraphs = 16;
constexpr int kColumns = 481;  // a plot's columns, the last one off the screen
constexpr int kAxisRow = 320;
constexpr uint32_t kColor = 0x00C08040;

// A back buffer as the drawing target.
struct BackBuffer {
  KitContext context;
  KitSurface surface{&context};
  BackBuffer() {
    context.SetDisplayOpen(true);
    surface.CreateSurface(kWidth, kHeight);
    SetDrawTarget(&surface);
  }
  ~BackBuffer() { SetDrawTarget(nullptr); }
  uint16_t* Pixels() { return surface.MutablePixelData(); }
};

// The graphs' rows, computed once so that only drawing is timed.
const std::vector<int>& CurveRows() {
  static const std::vector<int> rows = [] {
    std::vector<int> table;
    for (int g = 0; g < kGraphs; ++g)
      for (int c = 0; c < kColumns; ++c)
        table.push_back(kAxisRow + static_cast<int>(250.0 * std::sin(c / 37.0 + g * 0.7)));
    return table;
  }();
  return rows;
}

int CurveRow(int graph, int column) { return CurveRows()[static_cast<size_t>(graph * kColumns + column)]; }

// Runs body(buffer, pixel) on a fresh back buffer as the timed loop.
template <typename Body>
void Timed(benchmark::State& state, Body body) {
  BackBuffer buffer;
  const uint16_t pixel = ReduceColor(kColor);
  for (auto _ : state) {
    body(buffer, pixel);
    benchmark::ClobberMemory();
  }
}

// Rows top to bottom - 1 written across the whole width.
void PlainRows(uint16_t* pixels, uint16_t pixel, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = pixel;
}

// Shading: a vertical line from each graph's curve to the axis, per column.
void ShadeDraw(benchmark::State& state) {
  Timed(state, [](BackBuffer&, uint16_t) {
    for (int g = 0; g < kGraphs; ++g)
      for (int c = 0; c < kColumns; ++c) DrawVLine(c, CurveRow(g, c), kAxisRow, kColor);
  });
}
BENCHMARK(ShadeDraw)->Unit(benchmark::kMicrosecond);

void ShadePlain(benchmark::State& state) {
  Timed(state, [](BackBuffer& buffer, uint16_t pixel) {
    uint16_t* pixels = buffer.Pixels();
    for (int g = 0; g < kGraphs; ++g) {
      for (int c = 0; c < kWidth; ++c) {
        const int a = CurveRow(g, c), low = std::max(0, std::min(a, kAxisRow)),
                  high = std::min(kHeight - 1, std::max(a, kAxisRow));
        for (int y = low; y <= high; ++y) pixels[y * kWidth + c] = pixel;
      }
    }
  });
}
BENCHMARK(ShadePlain)->Unit(benchmark::kMicrosecond);

// Horizontal lines across the whole screen, every row.
void RowsDraw(benchmark::State& state) {
  Timed(state, [](BackBuffer&, uint16_t) {
    for (int y = 0; y < kHeight; ++y) DrawHLine(0, y, kWidth - 1, kColor);
  });
}
BENCHMARK(RowsDraw)->Unit(benchmark::kMicrosecond);

void RowsPlain(benchmark::State& state) {
  Timed(state, [](BackBuffer& buffer, uint16_t pixel) { PlainRows(buffer.Pixels(), pixel, 0, kHeight); });
}
BENCHMARK(RowsPlain)->Unit(benchmark::kMicrosecond);

// A filled 480x570 box (the work area), through DrawBox and through the kit.
constexpr int kBoxTop = 36;
constexpr int kBoxHeight = 570;

void BoxDraw(benchmark::State& state) {
  Timed(state, [](BackBuffer&, uint16_t) { DrawBox(0, kBoxTop, kWidth - 1, kBoxHeight, kColor, 0, kColor); });
}
BENCHMARK(BoxDraw)->Unit(benchmark::kMicrosecond);

void BoxFillArea(benchmark::State& state) {
  const Rect area{0, kBoxTop, kWidth, kBoxTop + kBoxHeight};
  Timed(state, [&](BackBuffer& buffer, uint16_t) { buffer.surface.FillArea(&area, kColor); });
}
BENCHMARK(BoxFillArea)->Unit(benchmark::kMicrosecond);

void BoxPlain(benchmark::State& state) {
  Timed(state, [](BackBuffer& buffer, uint16_t pixel) {
    PlainRows(buffer.Pixels(), pixel, kBoxTop, kBoxTop + kBoxHeight);
  });
}
BENCHMARK(BoxPlain)->Unit(benchmark::kMicrosecond);

// The pixels a call drew, found by drawing once on a clear buffer: the plain
// loops below write exactly these.
template <typename Draw>
std::vector<int> PixelsDrawnBy(Draw draw) {
  BackBuffer buffer;
  draw();
  std::vector<int> offsets;
  const uint16_t* pixels = buffer.Pixels();
  for (int i = 0; i < kWidth * kHeight; ++i)
    if (pixels[i] != 0) offsets.push_back(i);
  return offsets;
}

void WriteAll(uint16_t* pixels, const std::vector<int>& offsets, uint16_t pixel) {
  for (int offset : offsets) pixels[offset] = pixel;
}

// Sloped lines: the curves themselves, a segment per column.
void DrawCurve(int g) {
  for (int c = 1; c < kColumns; ++c) DrawLine(c - 1, CurveRow(g, c - 1), c, CurveRow(g, c), kColor);
}

void CurvesDraw(benchmark::State& state) {
  Timed(state, [](BackBuffer&, uint16_t) {
    for (int g = 0; g < kGraphs; ++g) DrawCurve(g);
  });
}
BENCHMARK(CurvesDraw)->Unit(benchmark::kMicrosecond);

void CurvesPlain(benchmark::State& state) {
  std::vector<std::vector<int>> curves;
  for (int g = 0; g < kGraphs; ++g) curves.push_back(PixelsDrawnBy([g] { DrawCurve(g); }));
  Timed(state, [&](BackBuffer& buffer, uint16_t pixel) {
    for (const std::vector<int>& offsets : curves) WriteAll(buffer.Pixels(), offsets, pixel);
  });
}
BENCHMARK(CurvesPlain)->Unit(benchmark::kMicrosecond);

// Circles, as the statistics plots mark points.
void DrawCircles() {
  for (int i = 0; i < 200; ++i) DrawCircle(20 + (i * 37) % 440, 20 + (i * 53) % 600, 3 + i % 12, kColor);
}

void CirclesDraw(benchmark::State& state) {
  Timed(state, [](BackBuffer&, uint16_t) { DrawCircles(); });
}
BENCHMARK(CirclesDraw)->Unit(benchmark::kMicrosecond);

void CirclesPlain(benchmark::State& state) {
  const std::vector<int> offsets = PixelsDrawnBy(DrawCircles);
  Timed(state, [&](BackBuffer& buffer, uint16_t pixel) { WriteAll(buffer.Pixels(), offsets, pixel); });
}
BENCHMARK(CirclesPlain)->Unit(benchmark::kMicrosecond);

// Image copies: the calculator's key pad image of the VGA skin copied onto
// the back buffer as the shell draws it every frame, beside a memcpy of the
// same rows (no flags, bound 1.5x) and a plain loop that skips the key (the
// colour key alone); the tinted copy of a highlighted sprite for
// information; then a 32 x 32 copy within one back buffer beside the same
// copy from another surface (a copy onto itself reads only its source
// rectangle, not the whole buffer).
struct PadImage {
  KitContext context;
  KitSurface surface{&context};
  ResourcePack pack;
  PadImage() {
    context.SetDisplayOpen(true);
    pack.OpenHostFile(QM_SKIN_PACK);
    LoadImageFromPack(&surface, 0x100, &pack, u"/vga/CalculatorButtonPad.png");
  }
  int Width() const { return surface.GetWidth(); }
  int Height() const { return surface.GetHeight(); }
  int Top() const { return kHeight - Height(); }
};

void CopyPad(benchmark::State& state, uint32_t flags) {
  PadImage pad;
  Timed(state, [&](BackBuffer& buffer, uint16_t) { buffer.surface.CopyRect(0, pad.Top(), pad.surface, nullptr, flags); });
  state.counters["pixels"] = pad.Width() * pad.Height();
}

void PadCopyRect(benchmark::State& state) { CopyPad(state, 0); }
BENCHMARK(PadCopyRect)->Unit(benchmark::kMicrosecond);

void PadMemcpyRows(benchmark::State& state) {
  PadImage pad;
  Timed(state, [&](BackBuffer& buffer, uint16_t) {
    const uint16_t* from = pad.surface.PixelData();
    const int width = pad.Width();
    for (int y = 0; y < pad.Height(); ++y)
      std::memcpy(buffer.Pixels() + (pad.Top() + y) * kWidth, from + y * width, width * sizeof(uint16_t));
  });
  state.counters["pixels"] = pad.Width() * pad.Height();
}
BENCHMARK(PadMemcpyRows)->Unit(benchmark::kMicrosecond);

void PadCopyRectKeyed(benchmark::State& state) { CopyPad(state, kBlitColorKey); }
BENCHMARK(PadCopyRectKeyed)->Unit(benchmark::kMicrosecond);

void PadPlainKeyedLoop(benchmark::State& state) {
  PadImage pad;
  Timed(state, [&](BackBuffer& buffer, uint16_t) {
    const uint16_t* from = pad.surface.PixelData();
    const int width = pad.Width();
    for (int y = 0; y < pad.Height(); ++y) {
      uint16_t* to = buffer.Pixels() + (pad.Top() + y) * kWidth;
      for (int x = 0; x < width; ++x)
        if (from[y * width + x] != 0) to[x] = from[y * width + x];
    }
  });
  state.counters["pixels"] = pad.Width() * pad.Height();
}
BENCHMARK(PadPlainKeyedLoop)->Unit(benchmark::kMicrosecond);

// The tinted sprites (colour key and screen) for information.
void PadCopyRectTinted(benchmark::State& state) {
  PadImage pad;
  KitBlitFx fx;
  fx.color = 0x202020;
  Timed(state, [&](BackBuffer& buffer, uint16_t) {
    buffer.surface.CopyRect(0, pad.Top(), pad.surface, nullptr, kBlitColorKey | kBlitScreen, &fx);
  });
}
BENCHMARK(PadCopyRectTinted)->Unit(benchmark::kMicrosecond);

const Rect kSmallPart{100, 100, 132, 132};

void SmallCopyWithinBuffer(benchmark::State& state) {
  Timed(state, [](BackBuffer& buffer, uint16_t) { buffer.surface.CopyRect(110, 104, buffer.surface, &kSmallPart, 0); });
}
BENCHMARK(SmallCopyWithinBuffer)->Unit(benchmark::kMicrosecond);

void SmallCopyBetweenSurfaces(benchmark::State& state) {
  BackBuffer other;
  Timed(state, [&](BackBuffer& buffer, uint16_t) { buffer.surface.CopyRect(110, 104, other.surface, &kSmallPart, 0); });
}
BENCHMARK(SmallCopyBetweenSurfaces)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm

BENCHMARK_MAIN();

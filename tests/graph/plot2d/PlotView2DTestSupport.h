#pragma once
// A back buffer with the real font of the small skin for the plot area's
// tests, and ways to read back what a frame drew.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "graph/plot2d/PlotView2D.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/GlyphFont.h"
#include "ui/text/TextRenderer.h"

namespace qm::test {

class PlotViewTarget {
public:
  PlotViewTarget(int32_t width, int32_t height) : surface(&context), scratch(&context) {
    context.SetDisplayOpen(true);
    surface.CreateSurface(width, height);
    scratch.CreateSurface(width, height);
    SetDrawTarget(&surface);
    const bool packOpen =
        pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold") == kKitOk;
    EXPECT_TRUE(packOpen) << "the skin pack is built with the project";
    if (packOpen) {
      renderer = std::make_unique<TextRenderer>(&context, &pack_, u"/Font.bmp", 0xFF00FFu,
                                                ApplicationFontCharacters(), -1, 0xFFFFFF);
      renderer->SetTarget(&surface);
      PlotView2D::SetPlotTextRenderer(renderer.get());
    }
  }
  ~PlotViewTarget() {
    PlotView2D::SetPlotTextRenderer(nullptr);
    SetDrawTarget(nullptr);
  }

  // Whether the pixel holds the colour as the surface stores it (RGB565).
  bool Has(int32_t x, int32_t y, uint32_t color) const {
    if (x < 0 || y < 0 || x >= surface.GetWidth() || y >= surface.GetHeight()) return false;
    const auto index = static_cast<size_t>(y) * static_cast<size_t>(surface.GetWidth()) + static_cast<size_t>(x);
    return surface.PixelData()[index] == ReduceColor(color);
  }
  void Clear() { surface.FillArea(nullptr, 0x000000); }
  void Save(const std::string& name) const { surface.SaveImageFileHost(name, kImageFormatPng); }

  // Whether the text, drawn in the renderer's base colour on black at (x, y),
  // matches the pixels of the frame there (the read-outs sit on a black
  // band, so they are compared glyph cell for glyph cell).
  bool ShowsText(std::u16string_view text, int32_t x, int32_t y) {
    if (!renderer) return false;
    scratch.FillArea(nullptr, 0x000000);
    renderer->SetTarget(&scratch);
    renderer->ResetColor();
    renderer->DrawPlainText(text, x, y);
    renderer->SetTarget(&surface);
    const int32_t w = renderer->GetTextWidth(text);
    const int32_t h = renderer->GetLineHeight();
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) {
        uint32_t expected = 0;
        uint32_t actual = 0;
        scratch.ReadPixel(column, row, expected);
        surface.ReadPixel(column, row, actual);
        if (expected != actual) return false;
      }
    }
    return w > 0;
  }

  KitContext context;
  KitSurface surface;
  KitSurface scratch;
  std::unique_ptr<TextRenderer> renderer;

private:
  ResourcePack pack_;
};

// A parameterised case's name from its description: "a pole's zero" is
// "APoleSZero".
inline std::string CaseName(const char* what) {
  std::string name;
  bool upper = true;
  for (const char* p = what; *p != '\0'; ++p) {
    const char c = *p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

// T from start to end in steps, stopping after the end (no loop), from the
// start.
inline void StartBoundedRun(PlotView2D& view, double start, double end, double step) {
  view.tStart = start;
  view.tEnd = end;
  view.tStep = step;
  view.unbounded = false;
  view.loop = false;
  view.ResetTime();
}

// Runs work and ends the whole test run when it has not finished within the
// limit: a loop that never ends must fail, not hang the suite.
inline void FinishesWithin(std::chrono::seconds limit, const char* what, const std::function<void()>& work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not finish within %lld s\n", what, static_cast<long long>(limit.count()));
    std::_Exit(1);
  }
  done.get();
}

}  // namespace qm::test

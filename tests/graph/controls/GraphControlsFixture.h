#pragma once
// The grapher's small controls drawn in this process on a back buffer with
// the real skin of one screen size, with probes of what was drawn: pixels,
// the bounds of a colour in an area, and text compared with the font's own
// drawing. Every global the controls read is put back after each test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/ScratchFolder.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/draw/Draw.h"
#include "ui/graphics/KitBlend.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm::test {

struct SkinCase {
  const char* name;
  int32_t width, height;
  bool largeGraphics;
};

inline const SkinCase kBothSkins[] = {{"Small", 240, 320, true}, {"Vga", 480, 640, true}};

inline std::string SkinCaseName(const ::testing::TestParamInfo<SkinCase>& info) { return info.param.name; }

class GraphControlsTest : public ::testing::TestWithParam<SkinCase> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(skin.Load(GetParam().width, GetParam().height, GetParam().largeGraphics));
    Clear();
  }
  void TearDown() override { InProcessSkin::ResetGlobals(); }

  bool Vga() const { return gVgaSkin; }
  // A small-skin length in the skin in use.
  static int32_t U(int32_t v) { return gVgaSkin ? v << 1 : v; }
  int32_t Width() const { return GetParam().width; }
  int32_t Height() const { return GetParam().height; }

  void Clear() { skin.back.FillArea(nullptr, 0); }
  uint16_t At(int32_t x, int32_t y) const { return skin.back.PixelData()[y * skin.back.GetWidth() + x]; }
  bool Is(int32_t x, int32_t y, uint32_t color) const { return At(x, y) == ReduceColor(color); }
  // The smallest rectangle holding every pixel of the colour in the area;
  // empty when there is none.
  Rect Bounds(const Rect& area, uint32_t color) const {
    Rect out{area.right, area.bottom, area.left, area.top};
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x)
        if (Is(x, y, color)) {
          out.left = std::min(out.left, x);
          out.top = std::min(out.top, y);
          out.right = std::max(out.right, x + 1);
          out.bottom = std::max(out.bottom, y + 1);
        }
    return out.left < out.right ? out : Rect{};
  }
  int32_t Count(const Rect& area, uint32_t color) const {
    int32_t n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x) n += Is(x, y, color) ? 1 : 0;
    return n;
  }
  // Whether the back buffer holds exactly what the font draws for the text
  // at (x, y) over black, cut to maxWidth as the clipped drawing cuts it.
  bool ShowsText(std::u16string_view text, int32_t x, int32_t y, int32_t maxWidth) {
    TextRenderer& font = *skin.skin.Renderer();
    KitSurface expected(&skin.context);
    const int32_t w = std::min(font.GetTextWidth(text) + 2, Width() - x), h = font.GetLineHeight();
    if (w <= 0 || KitFailed(expected.CreateSurface(w, h))) return false;
    expected.FillArea(nullptr, 0);
    font.SetTarget(&expected);
    font.DrawTextClipped(text, 0, 0, maxWidth);
    font.SetTarget(&skin.back);
    for (int32_t j = 0; j < h; ++j)
      for (int32_t i = 0; i < w; ++i)
        if (At(x + i, y + j) != expected.PixelData()[j * w + i]) return false;
    return true;
  }
  // The shot, saved in the test program's work folder to be looked at.
  void Save(const std::string& name) {
    const std::filesystem::path file = TestWorkDirectory() / (name + "-" + GetParam().name + ".png");
    EXPECT_EQ(skin.back.SaveImageFileHost(file, kImageFormatPng), kKitOk) << file;
  }

  InProcessSkin skin;
};

}  // namespace qm::test

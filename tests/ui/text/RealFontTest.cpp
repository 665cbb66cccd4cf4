// Wrapped, marked-up text drawn with the fonts of both skins from the built
// resource pack, saved as PNG beside the test and checked by pixel probes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ui/text/GlyphFont.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/TextRenderer.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"

namespace qm {
namespace {

struct Skin {
  const char* name;
  const char16_t* fontPath;
  uint32_t key;
  int32_t width, height;
};

const Skin kSkins[] = {
    {"small", u"/Font.bmp", 0xFF00FF, 240, 320},
    {"vga", u"/vga/Font.png", 0x000000, 480, 640},
};

const std::u16string kText =
    u"[green]Solve[/] the [yellow]equation[/] x^2+3x-4=0, then [red]check[/] both "
    u"((roots)) in [magenta]magenta[/], [gray]gray[/] and [lightgray]light gray[/].\n"
    u"Glyphs: \u0080 \u0085 \u0087 \u00DB \u00ED \u00E5";

class RealFontTest : public ::testing::TestWithParam<Skin> {
protected:
  void SetUp() override {
    context.SetDisplayOpen(true);
    ASSERT_EQ(pack.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk)
        << "the build writes app/manifold";
    const Skin& skin = GetParam();
    renderer = std::make_unique<TextRenderer>(&context, &pack, skin.fontPath, skin.key,
                                              ApplicationFontCharacters(), -1, 0xFFFFFF);
    ASSERT_EQ(renderer->GetFontStatus(), kKitOk);
    ASSERT_EQ(target.CreateSurface(skin.width, skin.height), kKitOk);
    renderer->SetTarget(&target);
  }

  // The box of the character at index in kText as laid out at (x, y).
  Rect CharacterBox(size_t index, int32_t x, int32_t y, int32_t margin) {
    Rect box{};
    int32_t at = static_cast<int32_t>(index);
    renderer->Layout(kText, x, y, false, &box, &at, nullptr, true, margin, true);
    return box;
  }

  // The brightest pixel in the first column of a character's box, which is
  // the glyph's first ink column (the box itself reaches into the next
  // glyph). White ink multiplied by a colour is that colour, so the brightest
  // pixel of a tinted glyph is the tint itself.
  uint16_t Brightest(Rect box) const {
    box.right = box.left + 1;
    uint16_t best = 0;
    uint32_t bestSum = 0;
    for (int32_t y = std::max(box.top, 0); y < std::min(box.bottom, target.GetHeight()); ++y) {
      for (int32_t x = std::max(box.left, 0); x < std::min(box.right, target.GetWidth()); ++x) {
        const uint16_t p = target.PixelData()[static_cast<size_t>(y * target.GetWidth() + x)];
        const uint32_t sum = (p >> 11) * 2u + ((p >> 5) & 0x3F) + (p & 0x1F) * 2u;
        if (sum > bestSum) {
          bestSum = sum;
          best = p;
        }
      }
    }
    return best;
  }

  KitContext context;
  ResourcePack pack;
  KitSurface target{&context};
  std::unique_ptr<TextRenderer> renderer;
};

TEST_P(RealFontTest, WrappedMarkupComesOutInItsColours) {
  const Skin& skin = GetParam();
  const int32_t x = 4;
  const int32_t y = 6;
  const int32_t margin = 4;
  const int32_t line = renderer->GetLineHeight();
  ASSERT_GT(line, 8);

  const int32_t lines = renderer->DrawMarkupEx(kText, x, y, true, margin, true);
  EXPECT_EQ(lines, renderer->CountLinesEx(kText, x, y, true, margin, true));
  EXPECT_GE(lines, 3) << "the text wraps on a " << skin.width << "-pixel screen";
  const std::filesystem::path shot = std::string("text-") + skin.name + ".png";
  EXPECT_EQ(target.SaveImageFileHost(shot, kImageFormatPng), kKitOk);

  struct Probe {
    std::u16string_view word;
    uint32_t color;
  };
  const Probe probes[] = {
      {u"Solve", 0x00FF00}, {u"the", 0xFFFFFF}, {u"equation", 0x00FFFF}, {u"check", 0x0000FF},
      {u"magenta", 0xFF00FF}, {u"gray]", 0x7D7D7D}, {u"light", 0xC8C8C8},
  };
  for (const Probe& probe : probes) {
    size_t index = kText.find(probe.word);
    if (probe.word == u"gray]") index = kText.find(u"gray[/]");  // the word, not the tag
    ASSERT_NE(index, std::u16string::npos);
    const Rect first = CharacterBox(index, x, y, margin);
    ASSERT_GE(first.left, 0) << std::string(probe.word.begin(), probe.word.end());
    EXPECT_EQ(Brightest(first), ReduceColor(probe.color))
        << skin.name << " " << std::string(probe.word.begin(), probe.word.end());
  }

  // The two parentheses pairs: outer in the text colour, inner in green.
  const size_t outer = kText.find(u"((");
  EXPECT_EQ(Brightest(CharacterBox(outer, x, y, margin)), 0xFFFF);
  EXPECT_EQ(Brightest(CharacterBox(outer + 1, x, y, margin)), ReduceColor(0x00FF00));
  EXPECT_EQ(Brightest(CharacterBox(outer + 7, x, y, margin)), ReduceColor(0x00FF00));
  EXPECT_EQ(Brightest(CharacterBox(outer + 8, x, y, margin)), 0xFFFF);

  // Nothing right of the margin, every wrapped line starts at x, and the
  // line after the explicit break starts with "G".
  for (int32_t row = 0; row < target.GetHeight(); ++row) {
    for (int32_t column = skin.width - margin + 1; column < skin.width; ++column) {
      ASSERT_EQ(target.PixelData()[static_cast<size_t>(row * skin.width + column)], 0)
          << skin.name << " " << column << "," << row;
    }
  }
  const Rect glyphs = CharacterBox(kText.find(u"Glyphs"), x, y, margin);
  EXPECT_EQ(glyphs.left, x);
  EXPECT_EQ(glyphs.top, y + (lines - 1) * line);
  EXPECT_EQ(Brightest(glyphs), 0xFFFF);
  // No ink below the last line.
  const int32_t below = y + lines * line;
  for (int32_t row = below; row < target.GetHeight(); ++row) {
    for (int32_t column = 0; column < skin.width; ++column) {
      ASSERT_EQ(target.PixelData()[static_cast<size_t>(row * skin.width + column)], 0) << row;
    }
  }
}

TEST_P(RealFontTest, ClippedLineEndsInDots) {
  const int32_t max = GetParam().width / 3;
  const std::u16string text = u"A line far too long for a third of the screen";
  renderer->DrawTextClipped(text, 2, 2, max);
  int32_t rightmost = -1;
  for (int32_t row = 0; row < renderer->GetLineHeight() + 2; ++row) {
    for (int32_t column = 0; column < target.GetWidth(); ++column) {
      if (target.PixelData()[static_cast<size_t>(row * target.GetWidth() + column)] != 0) {
        rightmost = std::max(rightmost, column);
      }
    }
  }
  EXPECT_GT(rightmost, max / 2);
  EXPECT_LE(rightmost, 2 + max);
  target.SaveImageFileHost(std::string("clipped-") + GetParam().name + ".png", kImageFormatPng);
}

TEST_P(RealFontTest, AFontMissingFromThePackMeasuresAndDrawsNothing) {
  TextRenderer missing(&context, &pack, u"/NoSuchFont.bmp", GetParam().key, ApplicationFontCharacters(), -1,
                       0xFFFFFF);
  EXPECT_TRUE(KitFailed(missing.GetFontStatus()));
  EXPECT_EQ(missing.GetTextWidth(u"abc"), 0);
  missing.SetTarget(&target);
  EXPECT_EQ(missing.DrawMarkup(u"[red]abc def", 0, 0), 1);
  for (int32_t i = 0; i < target.GetWidth() * target.GetHeight(); ++i) {
    ASSERT_EQ(target.PixelData()[i], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothSkins, RealFontTest, ::testing::ValuesIn(kSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm

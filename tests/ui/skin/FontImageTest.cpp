// Both font images in the marker-row format: a white run per character in
// row 0, white ink below on the key colour, 142 characters each with ink
// (but the space), and cells that keep a gap under the renderer's -1 spacing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/text/GlyphFont.h"
#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"
#include "ui/graphics/ImageDecode.h"
#include "SkinImages.h"

namespace qm {
namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kMagenta = 0xF81F;  // 0xFF00FF reduced to RGB565
constexpr uint16_t kBlack = 0x0000;

std::vector<int> CharacterOrder() {
  const std::u16string s = ApplicationFontCharacters();
  return {s.begin(), s.end()};
}

DecodedImage LoadFont(const char16_t* path) {
  ResourcePack pack;
  DecodedImage img;
  EXPECT_EQ(pack.OpenHostFile(kProgramDir / "manifold"), 0);
  PackEntryReader reader;
  EXPECT_EQ(reader.Open(&pack, path), 0);
  uint32_t size = 0;
  bool compressed = false;
  reader.GetSize(&size, &compressed);
  std::vector<uint8_t> bytes(size);
  reader.Read(bytes.data(), &size);
  reader.Close();
  EXPECT_EQ(KitDecodeImage(bytes.data(), bytes.size(), img), 0);
  return img;
}

struct Glyph {
  int start = 0, width = 0, pre = 0, post = 0;
  bool found = false;
};

// The glyph map the renderer builds: pass 1 finds each glyph's extent from
// its first ink column to the first column with neither ink nor marker;
// pass 2 pairs the k-th white marker run with the k-th character.
struct GlyphMap {
  std::vector<Glyph> glyphs;  // in character order
  int runs = 0;
};

GlyphMap BuildMap(const DecodedImage& img, uint16_t key) {
  const auto order = CharacterOrder();
  auto px = [&](int x, int y) { return img.pixels[static_cast<size_t>(y) * img.width + x]; };
  auto ink = [&](int x) {
    for (int y = 1; y < img.height; ++y)
      if (px(x, y) != key) return true;
    return false;
  };
  GlyphMap map;
  map.glyphs.resize(order.size());
  size_t c = 0;
  bool started = false;
  for (int x = 0; x < img.width && c < order.size(); ++x) {
    const bool marker = px(x, 0) == kWhite;
    if ((order[c] == ' ' && marker) || ink(x)) {
      if (!started) map.glyphs[c].start = x;
      started = true;
    } else if (!marker && started) {
      map.glyphs[c].width = x - map.glyphs[c].start;
      map.glyphs[c].found = true;
      started = false;
      ++c;
    }
  }
  size_t k = 0;
  int runStart = -1;
  for (int x = 0; x <= img.width && k < order.size(); ++x) {
    const bool white = x < img.width && px(x, 0) == kWhite;
    if (white && runStart < 0) {
      runStart = x;
      map.glyphs[k].pre = map.glyphs[k].start - runStart;
    } else if (!white && runStart >= 0) {
      map.glyphs[k].post = x - map.glyphs[k].start - map.glyphs[k].width;
      runStart = -1;
      ++k;
      ++map.runs;
    }
  }
  return map;
}

void CheckFont(const DecodedImage& img, uint16_t key) {
  ASSERT_GT(img.height, 2);
  const GlyphMap map = BuildMap(img, key);
  const auto order = CharacterOrder();
  EXPECT_EQ(map.runs, 142);
  int found = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE("character " + std::to_string(order[i]));
    const Glyph& g = map.glyphs[i];
    found += g.found;
    ASSERT_TRUE(g.found);
    ASSERT_GT(g.width, 0);
    if (order[i] == ' ') continue;
    // Ink ends at least two columns before the glyph does: drawn with the
    // -1 spacing, one blank column stays between neighbours.
    int lastInk = -1;
    for (int x = g.start; x < g.start + g.width; ++x)
      for (int y = 1; y < img.height; ++y)
        if (img.pixels[static_cast<size_t>(y) * img.width + x] != key) lastInk = x;
    ASSERT_GE(lastInk, g.start) << "a glyph without ink makes the map fail";
    EXPECT_LE(lastInk, g.start + g.width - 3);
    EXPECT_EQ(g.post, 0);
  }
  EXPECT_EQ(found, 142);
  // Past the last cell the image ends in a column with neither ink nor marker.
  const int last = img.width - 1;
  EXPECT_NE(img.pixels[last], kWhite);
}

TEST(FontImages, SmallFontIsKeyedOnMagentaWithoutAntiAliasing) {
  const DecodedImage img = LoadFont(u"/Font.bmp");
  EXPECT_EQ(img.height, 13);
  CheckFont(img, kMagenta);
  size_t other = 0;
  for (size_t i = img.width; i < img.pixels.size(); ++i) other += img.pixels[i] != kWhite && img.pixels[i] != kMagenta;
  EXPECT_EQ(other, 0u) << "ink is pure white, paper pure magenta";
}

TEST(FontImages, VgaFontIsKeyedOnBlackAtTwiceTheSize) {
  const DecodedImage img = LoadFont(u"/vga/Font.png");
  EXPECT_EQ(img.height, 25);
  CheckFont(img, kBlack);
}

}  // namespace
}  // namespace qm

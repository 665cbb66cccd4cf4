// The built skin through the toolkit's own loaders: every image as a Sprite
// with its frame count, both fonts through the text renderer, and text drawn
// with them keeping its glyphs apart.
#include <gtest/gtest.h>

#include <string>

#include "SkinImages.h"
#include "ui/pack/ResourcePack.h"
#include "ui/draw/Sprite.h"
#include "ui/text/TextRenderer.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"

namespace qm {
namespace {

class SkinLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(kProgramDir / "manifold"), 0);
  }
  KitContext context_;
  ResourcePack pack_;
};

TEST_F(SkinLoad, EveryImageLoadsAsASpriteOfItsFrames) {
  for (const auto& e : kPackImages) {
    SCOPED_TRACE(e.path);
    const std::string narrow = e.path;
    const std::u16string path(narrow.begin(), narrow.end());
    Sprite sprite(&context_, &pack_, path.c_str(), e.frames);
    EXPECT_EQ(sprite.GetLoadResult(), 0);
    EXPECT_EQ(sprite.GetFrameWidth(), e.width / e.frames);
    EXPECT_EQ(sprite.GetHeight(), e.height);
  }
}

struct FontCase {
  const char16_t* path;
  uint32_t key;
  int lineHeight;
};

TEST_F(SkinLoad, FontsBuildTheirGlyphMapsAndKeepGlyphsApart) {
  for (const FontCase& f : {FontCase{u"/Font.bmp", 0xFF00FF, 13}, FontCase{u"/vga/Font.png", 0x000000, 25}}) {
    SCOPED_TRACE(std::string(f.path, f.path + std::char_traits<char16_t>::length(f.path)));
    TextRenderer text(&context_, &pack_, f.path, f.key, ApplicationFontCharacters(), -1, 0xFFFFFF);
    ASSERT_EQ(text.GetFontStatus(), 0);
    EXPECT_EQ(text.GetLineHeight(), f.lineHeight);
    for (char16_t c : ApplicationFontCharacters()) EXPECT_GT(text.GetGlyphWidth(c), 0) << int(c);

    // Letters drawn side by side leave a dark column between them.
    KitSurface target(&context_);
    ASSERT_EQ(target.CreateSurface(200, 40), 0);
    text.SetTarget(&target);
    const std::u16string sample = u"HIMW0";
    text.DrawPlainText(sample, 4, 4);
    int inkColumns = 0, runs = 0;
    bool inRun = false;
    for (int x = 0; x < target.GetWidth(); ++x) {
      bool ink = false;
      for (int y = 0; y < target.GetHeight(); ++y) ink = ink || target.PixelData()[y * target.GetWidth() + x] != 0;
      inkColumns += ink;
      runs += ink && !inRun;
      inRun = ink;
    }
    EXPECT_EQ(runs, 5) << "each letter its own run of ink columns";
    EXPECT_GT(inkColumns, 0);
    EXPECT_EQ(text.GetTextWidth(sample), text.GetTextWidth(u"HIM") + text.GetTextWidth(u"W0") - 1);
  }
}

}  // namespace
}  // namespace qm

#include <gtest/gtest.h>

#include "tests/ui/font/FontFixture.h"
#include "ui/text/GlyphFont.h"
#include "ui/graphics/KitBlend.h"

namespace qm {
namespace {

using test::FontContext;
using test::LoadFontArt;

// Six cells: the space (no ink), "a" (ink inside its cell, starting one
// column in), "b" (ink running two columns past its cell), "c" (ink starting
// one column before its cell), and "_" twice, of which the later, wider cell
// is the one kept.
//                         col 0         1         2
//                             01234567890123456789012345678
const std::vector<std::string> kTinyArt = {"WWW.WWWWW.WWW....WWW.WW.WWWW.",
                                           ".....##....####.##...##.###..",
                                           ".....#.....#..#.#....##.###..",
                                           "............................."};
constexpr std::u16string_view kTinyCharacters = u" abc__";

std::unique_ptr<GlyphFont> MakeTinyFont(KitStatus* status = nullptr) {
  auto font = std::make_unique<GlyphFont>(&FontContext());
  EXPECT_EQ(LoadFontArt(font->GetImage(), kTinyArt), kKitOk);
  const KitStatus built = font->BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, kGlyphMapUseSpacing, -1);
  if (status != nullptr) *status = built;
  return font;
}

TEST(GlyphMap, CutsGlyphsAndCellsFromTheMarkerRow) {
  KitStatus status = kKitFail;
  const auto font = MakeTinyFont(&status);
  ASSERT_EQ(status, kKitOk);
  EXPECT_EQ(font->GetGlyphHeight(), 3);
  EXPECT_EQ(font->GetSpacing(), -1);
  struct Case {
    char16_t code;
    int32_t start, width, pre, post;
  };
  const Case cases[] = {
      {u' ', 0, 3, 0, 0},   // as wide as its cell
      {u'a', 5, 4, 1, 0},   // from the first ink column to the cell's end
      {u'b', 11, 4, 1, -2}, // ink past the cell: the glyph runs to the ink's end
      {u'c', 16, 4, -1, 0}, // ink before the cell
      {u'_', 24, 4, 0, 0},  // the second cell of a repeated character wins
      {u'z', 0, 0, 0, 0},   // not in the string
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.code));
    EXPECT_EQ(font->GlyphStart(c.code), c.start);
    EXPECT_EQ(font->GlyphWidth(c.code), c.width);
    EXPECT_EQ(font->GlyphPre(c.code), c.pre);
    EXPECT_EQ(font->GlyphPost(c.code), c.post);
  }
}

TEST(GlyphMap, MeasuresByPreWidthPostAndSpacing) {
  const auto font = MakeTinyFont();
  struct Case {
    std::u16string_view text;
    int32_t width;
  };
  const Case cases[] = {
      {u" ", 3},
      {u"a", 4},
      {u"ab", 8},       // 4 + (0 - 1) + 1 + 4
      {u"ba", 6},       // 4 + (-2 - 1) + 1 + 4
      {u"cc", 6},       // 4 + (0 - 1) - 1 + 4
      {u"aza", 8},      // a glyph that is not in the font adds only its pre
      {u"a ", 6},       // 4 - 1 + 0 + 3
      {u"\u0161", 4},   // U+0161 is drawn as its low byte, "a"
      {u"\u015F", 4},   // U+015F: low byte "_"
  };
  for (const Case& c : cases) {
    int32_t width = -99;
    EXPECT_EQ(font->MeasureText(c.text, width), kKitOk);
    EXPECT_EQ(width, c.width) << std::string(c.text.begin(), c.text.end());
  }

  int32_t spacing = 0;
  EXPECT_EQ(font->GetPairSpacing(u'a', u'b', spacing), kKitOk);
  EXPECT_EQ(spacing, 0);
  EXPECT_EQ(font->GetPairSpacing(u'b', u'a', spacing), kKitOk);
  EXPECT_EQ(spacing, -2);
  EXPECT_EQ(font->GetPairSpacing(0, u'a', spacing), kKitInvalidArg);
  EXPECT_EQ(font->GetPairSpacing(u'a', 0, spacing), kKitInvalidArg);
}

TEST(GlyphMap, AnEmptyTextMeasuresZero) {
  const auto font = MakeTinyFont();
  int32_t width = 77;
  EXPECT_EQ(font->MeasureText(u"", width), kKitInvalidArg);
  EXPECT_EQ(width, 0);
}

TEST(GlyphMap, ReportsEachFailure) {
  {
    GlyphFont font(&FontContext());  // no image yet
    EXPECT_EQ(font.BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 1, -1), kKitNoPixels);
    int32_t width = 5;
    EXPECT_EQ(font.MeasureText(u"a", width), kKitNoPixels);
    EXPECT_EQ(width, 0);
  }
  {
    auto font = MakeTinyFont();
    KitLockedPixels locked;
    ASSERT_EQ(font->GetImage().LockPixels(locked), kKitOk);
    EXPECT_EQ(font->BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 1, -1), kKitSurfaceLocked);
    font->GetImage().UnlockPixels();
    EXPECT_EQ(font->BuildGlyphMap(u"", test::kTestKeyColor, 1, -1), kKitInvalidArg);
  }
  {
    KitContext context;
    context.SetDisplayOpen(true);
    GlyphFont font(&context);
    ASSERT_EQ(LoadFontArt(font.GetImage(), kTinyArt), kKitOk);
    context.SetDisplayOpen(false);
    EXPECT_EQ(font.BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 1, -1), kKitDisplayNotOpen);
  }
}

TEST(GlyphMap, OneMarkerRunTooFewLeavesNoMap) {
  std::vector<std::string> art = kTinyArt;
  art[0].replace(24, 4, "....");  // the last cell loses its marker run
  GlyphFont font(&FontContext());
  ASSERT_EQ(LoadFontArt(font.GetImage(), art), kKitOk);
  EXPECT_EQ(font.BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 1, -1), kKitGlyphMismatch);
  EXPECT_FALSE(font.HasGlyphMap());
  int32_t width = 9;
  EXPECT_EQ(font.GetGlyphWidth(u'a', width), kKitNoPixels);
  EXPECT_EQ(width, 0);

  // A map that was built before is freed by a failing rebuild.
  auto built = MakeTinyFont();
  ASSERT_TRUE(built->HasGlyphMap());
  ASSERT_EQ(LoadFontArt(built->GetImage(), art), kKitOk);
  EXPECT_EQ(built->BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 1, -1), kKitGlyphMismatch);
  EXPECT_FALSE(built->HasGlyphMap());
}

TEST(GlyphMap, SpacingIsTakenOnlyUnderItsFlag) {
  GlyphFont font(&FontContext());
  ASSERT_EQ(LoadFontArt(font.GetImage(), kTinyArt), kKitOk);
  ASSERT_EQ(font.BuildGlyphMap(kTinyCharacters, test::kTestKeyColor, 0, -1), kKitOk);
  EXPECT_EQ(font.GetSpacing(), 0);
  int32_t width = 0;
  font.MeasureText(u"ab", width);
  EXPECT_EQ(width, 9);
}

// Glyph pixels come from the first ink column on, rows 1 and below, keyed.
TEST(GlyphText, DrawsGlyphsWithTheKeyAndAlignment) {
  const auto font = MakeTinyFont();
  KitSurface target(&FontContext());
  ASSERT_EQ(target.CreateSurface(30, 6), kKitOk);
  target.FillArea(nullptr, 0x0000FF);
  const uint16_t red = ReduceColor(0x0000FF);
  const auto at = [&](int32_t x, int32_t y) {
    return target.PixelData()[static_cast<size_t>(y) * 30 + static_cast<size_t>(x)];
  };

  ASSERT_EQ(DrawGlyphText(&target, 2, 1, u"ab", *font, kGlyphAlignLeft, 0, nullptr), kKitOk);
  // "a" at pen 0: source columns 5..8, ink in its first two columns.
  EXPECT_EQ(at(2, 1), 0xFFFF);
  EXPECT_EQ(at(3, 1), 0xFFFF);
  EXPECT_EQ(at(3, 2), red);   // key pixel: background shows through
  EXPECT_EQ(at(2, 2), 0xFFFF);
  EXPECT_EQ(at(2, 0), red);   // the marker row is never drawn
  // "b" at pen 4 + (0 - 1) + 1 = 4: columns 6..9 get its ink.
  EXPECT_EQ(at(6, 1), 0xFFFF);
  EXPECT_EQ(at(9, 1), 0xFFFF);
  EXPECT_EQ(at(10, 1), red);

  target.FillArea(nullptr, 0x0000FF);
  ASSERT_EQ(DrawGlyphText(&target, 20, 1, u"ab", *font, kGlyphAlignRight, 0, nullptr), kKitOk);
  EXPECT_EQ(at(12, 1), 0xFFFF);  // 20 - 8
  EXPECT_EQ(at(11, 1), red);
  target.FillArea(nullptr, 0x0000FF);
  ASSERT_EQ(DrawGlyphText(&target, 20, 1, u"ab", *font, kGlyphAlignCenter, 0, nullptr), kKitOk);
  EXPECT_EQ(at(16, 1), 0xFFFF);  // 20 - 4
  EXPECT_EQ(at(15, 1), red);

  // A multiply with a colour tints the white ink.
  target.FillArea(nullptr, 0x000000);
  KitBlitFx fx;
  fx.color = 0x00FF00;
  ASSERT_EQ(DrawGlyphText(&target, 0, 0, u"a", *font, kGlyphAlignLeft, kBlitMultiply, &fx), kKitOk);
  EXPECT_EQ(at(0, 0), ReduceColor(0x00FF00));
  EXPECT_EQ(at(1, 1), 0x0000);

  EXPECT_EQ(DrawGlyphText(nullptr, 0, 0, u"a", *font, 0, 0, nullptr), kKitInvalidArg);
}

}  // namespace
}  // namespace qm

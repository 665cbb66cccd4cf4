/*
 * Tests the kit's 16-bit pixel blending and its surface copies. The blend helpers are first
 * checked against worked values. Those same helpers then serve as the reference when CopyRect is
 * checked for colour keys, tints, opacity, clipping and overlap. An exhaustive test compares every
 * listed flag set with a pixel-by-pixel model. CopyRectTransformed is checked for quarter turns,
 * zoom and degenerate arguments. Colours are given as 24-bit values and passed through ReduceColor
 * so they compare with the 565 pixels that PixelAt reads back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "KitTestSupport.h"

namespace qm {
namespace {

using test::OpenContext;
using test::PixelAt;

// Each row's result is computed when the table is built, so the loop only compares; the what
// string names a failing row.
TEST(KitBlend, ArithmeticTable) {
  struct Case {
    const char* what;
    uint16_t got;
    uint16_t expected;
  };
  const uint16_t white = 0xFFFF;
  const uint16_t grey = ReduceColor(0x808080);  // 16, 32, 16
  // The red row expects 16 << 11, so this colour reduces to 31 in the top five bits only; times
  // grey's 16 that gives 31 * 16 / 31 = 16 there and zero elsewhere.
  const uint16_t red = ReduceColor(0x0000FF);
  // Opacity is clamped: 999 gives the source as 255 does, and -5 gives the destination as 0 does.
  const Case cases[] = {
      // White multiplied by a colour is exactly that colour, black stays black.
      {"white*grey", MultiplyPixel(white, grey), grey},
      {"white*odd", MultiplyPixel(white, ReduceColor(0x3A7F15)), ReduceColor(0x3A7F15)},
      {"black*white", MultiplyPixel(0x0000, white), 0x0000},
      {"x*white", MultiplyPixel(0x1234, white), 0x1234},
      // 16 * 16 / 31 = 8, 32 * 32 / 63 = 16.
      {"grey*grey", MultiplyPixel(grey, grey), static_cast<uint16_t>(8 << 11 | 16 << 5 | 8)},
      {"red*grey", MultiplyPixel(red, grey), static_cast<uint16_t>(16 << 11)},
      // Screen with black leaves the source; with white it gives white.
      {"x screen black", ScreenPixel(0x1234, 0x0000), 0x1234},
      {"x screen white", ScreenPixel(0x1234, white), white},
      // 31 - 15 * 15 / 31 = 24, 63 - 31 * 31 / 63 = 48.
      {"grey screen grey", ScreenPixel(grey, grey), static_cast<uint16_t>(24 << 11 | 48 << 5 | 24)},
      // Opacity: 255 is the source, 0 the destination; 128 of white over
      // black gives 31 * 128 / 255 = 15 and 63 * 128 / 255 = 31.
      {"opaque", MixPixel(0x1234, 0xABCD, 255), 0x1234},
      {"invisible", MixPixel(0x1234, 0xABCD, 0), 0xABCD},
      {"half", MixPixel(white, 0x0000, 128), static_cast<uint16_t>(15 << 11 | 31 << 5 | 15)},
      {"over-range", MixPixel(0x1234, 0xABCD, 999), 0x1234},
      {"negative", MixPixel(0x1234, 0xABCD, -5), 0xABCD},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// A grey 4 × 2 destination and a 2 × 1 source with a black key pixel beside a white one, so each
// copy shows a skipped pixel and a written one side by side.
class BlitTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(dest.CreateSurface(4, 2), kKitOk);
    ASSERT_EQ(source.CreateSurface(2, 1), kKitOk);
    dest.FillArea(nullptr, 0x808080);
    source.WritePixel(0, 0, 0x000000);  // the default key: black
    source.WritePixel(1, 0, 0xFFFFFF);
  }
  KitSurface dest{&OpenContext()};
  KitSurface source{&OpenContext()};
  const uint16_t grey = ReduceColor(0x808080);
};

// Without kBlitColorKey the black pixel is copied as is (row 1, x 0 becomes 0); with the flag, the
// grey beneath shows through.
TEST_F(BlitTest, ColourKeySkipsKeyPixelsOnlyWithTheFlag) {
  dest.CopyRect(0, 0, source, nullptr, kBlitColorKey);
  EXPECT_EQ(PixelAt(dest, 0, 0), grey);
  EXPECT_EQ(PixelAt(dest, 1, 0), 0xFFFF);
  dest.CopyRect(0, 1, source, nullptr, 0);
  EXPECT_EQ(PixelAt(dest, 0, 1), 0x0000);

  // Another key colour, compared after reduction.
  source.SetColorKey(0xFFFFFF);
  // Refilled so earlier copies cannot pass for this one's result. With white as the key, black now
  // lands and white is skipped.
  dest.FillArea(nullptr, 0x808080);
  dest.CopyRect(2, 0, source, nullptr, kBlitColorKey);
  EXPECT_EQ(PixelAt(dest, 2, 0), 0x0000);
  EXPECT_EQ(PixelAt(dest, 3, 0), grey);
}

TEST_F(BlitTest, MultiplyScreenAndOpacity) {
  KitBlitFx fx;
  fx.color = 0x0000FF;
  // White is the identity for multiply, so the white source pixel comes out as exactly fx.color,
  // which is how a white glyph is tinted.
  dest.CopyRect(0, 0, source, nullptr, kBlitColorKey | kBlitMultiply, &fx);
  EXPECT_EQ(PixelAt(dest, 1, 0), ReduceColor(0x0000FF));  // white glyph in the wanted colour
  EXPECT_EQ(PixelAt(dest, 0, 0), grey);

  fx.color = 0x000040;  // screen: the key pixel is still skipped
  dest.CopyRect(0, 1, source, nullptr, kBlitColorKey | kBlitScreen, &fx);
  EXPECT_EQ(PixelAt(dest, 0, 1), grey);
  // Screening with white gives white, so x 1 stays 0xFFFF whatever fx.color is.
  EXPECT_EQ(PixelAt(dest, 1, 1), 0xFFFF);

  fx.opacity = 0;
  // Opacity 0 keeps the destination for both pixels, black included, with no key flag involved.
  dest.CopyRect(2, 0, source, nullptr, kBlitOpacity, &fx);
  EXPECT_EQ(PixelAt(dest, 2, 0), grey);
  EXPECT_EQ(PixelAt(dest, 3, 0), grey);
  fx.opacity = 128;
  dest.CopyRect(2, 1, source, nullptr, kBlitOpacity, &fx);
  // The expected value comes from MixPixel itself, so the copy must blend exactly as the helper
  // does over the grey already there.
  EXPECT_EQ(PixelAt(dest, 3, 1), MixPixel(0xFFFF, grey, 128));
}

TEST_F(BlitTest, CopiesAreClippedOnBothSides) {
  // The clip covers x 1 and 2 only, since right and bottom are exclusive.
  const Rect clip{1, 0, 3, 2};
  dest.SetClipRect(&clip);
  dest.CopyRect(-1, 0, source, nullptr, 0);  // only the white pixel lands, at x 0: clipped
  EXPECT_EQ(PixelAt(dest, 0, 0), grey);
  dest.CopyRect(2, 1, source, nullptr, 0);  // black at x 2 inside, white at x 3 outside
  EXPECT_EQ(PixelAt(dest, 2, 1), 0x0000);
  EXPECT_EQ(PixelAt(dest, 3, 1), grey);
  const Rect partOfSource{1, 0, 5, 9};  // runs past the source: cut to it
  dest.CopyRect(1, 0, source, &partOfSource, 0);
  EXPECT_EQ(PixelAt(dest, 1, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(dest, 2, 0), grey);
  // A placement entirely off the surface with extreme coordinates is not an error and still
  // returns kKitOk.
  EXPECT_EQ(dest.CopyRect(INT32_MAX, INT32_MIN, source, nullptr, 0), kKitOk);

  KitSurface empty(&OpenContext());
  // A surface never created has no pixels, and copying from it is reported as kKitNoPixels.
  EXPECT_EQ(dest.CopyRect(0, 0, empty, nullptr, 0), kKitNoPixels);
}

TEST_F(BlitTest, CopyWithinOneSurfaceHandlesOverlap) {
  KitSurface strip(&OpenContext());
  ASSERT_EQ(strip.CreateSurface(4, 1), kKitOk);
  // Pixels get the 24-bit colours 0x08, 0x10, 0x18 and 0x20.
  for (int i = 0; i < 4; ++i) strip.WritePixel(i, 0, 0x08 * (i + 1));
  const Rect firstThree{0, 0, 3, 1};
  // The copy shifts the first three pixels one step right onto themselves. A plain left-to-right
  // loop would smear 0x08 across all three; the expected 0x08, 0x10, 0x18 show each source pixel
  // was read before it was overwritten.
  strip.CopyRect(1, 0, strip, &firstThree, 0);
  EXPECT_EQ(PixelAt(strip, 1, 0), ReduceColor(0x08));
  EXPECT_EQ(PixelAt(strip, 2, 0), ReduceColor(0x10));
  EXPECT_EQ(PixelAt(strip, 3, 0), ReduceColor(0x18));
}

// Every combination of flags, between two surfaces and within one (overlaps
// in all eight directions), against a model that shades pixel by pixel from
// a copy of the source taken before the copy: the row loops chosen per
// flags must give exactly its pixels, clip and source rectangle included.
uint16_t ModelShade(uint16_t s, uint16_t d, uint16_t key, uint32_t flags, const KitBlitFx& fx) {
  // The key is tested on the untinted source. Multiply wins when both tints are set, and opacity
  // then blends the tinted pixel over the destination.
  if ((flags & kBlitColorKey) && s == key) return d;
  if (flags & kBlitMultiply) {
    s = MultiplyPixel(s, ReduceColor(fx.color));
  } else if (flags & kBlitScreen) {
    s = ScreenPixel(s, ReduceColor(fx.color));
  }
  if (flags & kBlitOpacity) s = MixPixel(s, d, fx.opacity);
  return s;
}

void FillNoise(KitSurface& surface, uint32_t seed) {
  uint16_t* pixels = surface.MutablePixelData();
  const size_t n = static_cast<size_t>(surface.GetWidth()) * static_cast<size_t>(surface.GetHeight());
  for (size_t i = 0; i < n; ++i) {
    // A linear congruential step from a fixed seed, so every run fills the same pixels.
    seed = seed * 1103515245u + 12345u;
    // About a quarter of the pixels are the key (black).
    pixels[i] = (seed >> 30) == 0 ? 0 : static_cast<uint16_t>(seed >> 12);
  }
}

void ModelCopy(std::vector<uint16_t>& dest, int32_t destWidth, const Rect& clip, int32_t x, int32_t y,
               const std::vector<uint16_t>& source, int32_t sourceWidth, int32_t sourceHeight, const Rect& part,
               uint16_t key, uint32_t flags, const KitBlitFx& fx) {
  for (int32_t sy = std::max(part.top, 0); sy < std::min(part.bottom, sourceHeight); ++sy) {
    for (int32_t sx = std::max(part.left, 0); sx < std::min(part.right, sourceWidth); ++sx) {
      // Offsets count from part.left even when it is negative. For placement (5, 1) with part {-2,
      // -1, 7, 4}, source pixel (0, 0) lands at (7, 2).
      const int32_t dx = x + (sx - part.left);
      const int32_t dy = y + (sy - part.top);
      if (dx < clip.left || dx >= clip.right || dy < clip.top || dy >= clip.bottom) continue;
      uint16_t& d = dest[static_cast<size_t>(dy * destWidth + dx)];
      // Reading from the saved copy, never dest, is what models a within-surface copy as one taken
      // before any write.
      d = ModelShade(source[static_cast<size_t>(sy * sourceWidth + sx)], d, key, flags, fx);
    }
  }
}

TEST(CopyRectFlags, EveryCombinationMatchesThePixelModel) {
  // The last set holds both multiply and screen, where the model applies multiply alone.
  const uint32_t flagSets[] = {0,
                               kBlitColorKey,
                               kBlitOpacity,
                               kBlitColorKey | kBlitOpacity,
                               kBlitMultiply,
                               kBlitColorKey | kBlitMultiply,
                               kBlitMultiply | kBlitOpacity,
                               kBlitColorKey | kBlitMultiply | kBlitOpacity,
                               kBlitScreen,
                               kBlitColorKey | kBlitScreen,
                               kBlitColorKey | kBlitScreen | kBlitOpacity,
                               kBlitMultiply | kBlitScreen | kBlitColorKey};
  // Widths around the eight-pixel steps, rectangles cut by the clip and by
  // the source's edges.
  struct Placement {
    int32_t x, y;
    Rect part;
  };
  // Includes a single-pixel part at (9, 4) and a zero-width part {4, 4, 4, 9}, which must change
  // nothing.
  const Placement placements[] = {{0, 0, {0, 0, 23, 9}},   {3, 2, {1, 1, 18, 8}},  {-4, -3, {0, 0, 23, 9}},
                                  {17, 5, {2, 0, 23, 9}},  {5, 1, {-2, -1, 7, 4}}, {2, 3, {15, 2, 30, 12}},
                                  {9, 4, {0, 0, 1, 1}},    {1, 1, {4, 4, 4, 9}},   {8, 1, {5, 5, 20, 12}},
                                  {3, 4, {10, 0, 25, 6}},  {4, 1, {4, 4, 20, 10}}, {3, 3, {3, 0, 20, 8}},
                                  {2, 3, {10, 3, 26, 8}}};
  KitBlitFx fx;
  fx.color = 0x3A7F15;
  fx.opacity = 99;
  // Inside the 31 × 12 destination, so placements such as (-4, -3) and (17, 5) are cut by both the
  // clip and the surface.
  const Rect clip{1, 1, 29, 11};
  for (uint32_t flags : flagSets) {
    for (const Placement& p : placements) {
      for (bool within : {false, true}) {
        KitSurface dest(&OpenContext());
        KitSurface other(&OpenContext());
        ASSERT_EQ(dest.CreateSurface(31, 12), kKitOk);
        ASSERT_EQ(other.CreateSurface(23, 9), kKitOk);
        FillNoise(dest, 7);
        FillNoise(other, 11);
        // When within is true the destination is its own source, which brings in overlapping
        // copies.
        const KitSurface& source = within ? dest : other;
        const std::vector<uint16_t> sourceBefore(source.PixelData(),
                                                 source.PixelData() + source.GetWidth() * source.GetHeight());
        std::vector<uint16_t> expected(dest.PixelData(), dest.PixelData() + 31 * 12);
        ModelCopy(expected, 31, clip, p.x, p.y, sourceBefore, source.GetWidth(), source.GetHeight(), p.part,
                  source.GetColorKey565(), flags, fx);
        // The same clip the model used, set only now so the expected pixels are taken unclipped
        // from dest.
        dest.SetClipRect(&clip);
        ASSERT_EQ(dest.CopyRect(p.x, p.y, source, &p.part, flags, &fx), kKitOk);
        const std::vector<uint16_t> got(dest.PixelData(), dest.PixelData() + 31 * 12);
        EXPECT_EQ(got, expected) << "flags " << flags << " at " << p.x << "," << p.y << (within ? " within" : "");
      }
    }
  }
}

// A 2x2 image with four distinct corners, transformed onto an 8x8 surface.
class TransformTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(image.CreateSurface(2, 2), kKitOk);
    image.WritePixel(0, 0, a);
    image.WritePixel(1, 0, b);
    image.WritePixel(0, 1, c);
    image.WritePixel(1, 1, d);
    ASSERT_EQ(target.CreateSurface(8, 8), kKitOk);
  }
  uint16_t At(int x, int y) const { return PixelAt(target, x, y); }
  // Four corners with distinct channels, so any misplaced pixel shows.
  static constexpr uint32_t a = 0x0000F8, b = 0x00F800, c = 0xF80000, d = 0xF8F8F8;
  KitSurface image{&OpenContext()};
  KitSurface target{&OpenContext()};
  // The central 2 × 2 cells (3..4, 3..4), with right and bottom exclusive.
  const Rect dest{3, 3, 5, 5};
};

TEST_F(TransformTest, QuarterTurnsAndZoom) {
  KitBlitFx fx;
  fx.rotation = 90;  // counter-clockwise: the top-right corner comes to the top-left
  target.CopyRectTransformed(dest, image, nullptr, kBlitRotate, &fx);
  EXPECT_EQ(At(3, 3), ReduceColor(b));
  EXPECT_EQ(At(4, 3), ReduceColor(d));
  EXPECT_EQ(At(3, 4), ReduceColor(a));
  // After the quarter turn, b is top-left, d top-right, a bottom-left and c bottom-right.
  EXPECT_EQ(At(4, 4), ReduceColor(c));

  target.FillArea(nullptr, 0);
  fx.rotation = 180;
  target.CopyRectTransformed(dest, image, nullptr, kBlitRotate, &fx);
  EXPECT_EQ(At(3, 3), ReduceColor(d));
  EXPECT_EQ(At(4, 4), ReduceColor(a));

  target.FillArea(nullptr, 0);
  fx.zoom = 200;  // 4x4 centred on the same centre
  target.CopyRectTransformed(dest, image, nullptr, kBlitZoom, &fx);
  // Each source pixel becomes a 2 × 2 block: a covers (2..3, 2..3), b begins at (4, 2), and (1, 1)
  // and (6, 6) stay black.
  EXPECT_EQ(At(2, 2), ReduceColor(a));
  EXPECT_EQ(At(3, 3), ReduceColor(a));
  EXPECT_EQ(At(5, 2), ReduceColor(b));
  EXPECT_EQ(At(2, 5), ReduceColor(c));
  EXPECT_EQ(At(5, 5), ReduceColor(d));
  EXPECT_EQ(At(1, 1), 0);
  EXPECT_EQ(At(6, 6), 0);
}

TEST_F(TransformTest, KeyOpacityAndDegenerateZoom) {
  image.WritePixel(0, 0, 0x000000);
  target.FillArea(nullptr, 0x808080);
  KitBlitFx fx;
  fx.opacity = 255;
  fx.zoom = 100;
  fx.rotation = 360;
  target.CopyRectTransformed(dest, image, nullptr, kBlitColorKey | kBlitOpacity | kBlitRotate | kBlitZoom, &fx);
  // Opacity 255, zoom 100 and rotation 360 act as identities here, so only the key acts: black
  // corner a is skipped and grey remains.
  EXPECT_EQ(At(3, 3), ReduceColor(0x808080));
  EXPECT_EQ(At(4, 3), ReduceColor(b));
  fx.zoom = 0;
  // Zero and negative zoom return kKitOk; what they draw is not checked.
  EXPECT_EQ(target.CopyRectTransformed(dest, image, nullptr, kBlitZoom, &fx), kKitOk);
  fx.zoom = -50;
  EXPECT_EQ(target.CopyRectTransformed(dest, image, nullptr, kBlitZoom, &fx), kKitOk);
  fx.zoom = 100;
  fx.rotation = 45;  // any angle draws something around the centre
  target.FillArea(nullptr, 0);
  target.CopyRectTransformed(dest, image, nullptr, kBlitRotate, &fx);
  // At 45 degrees no exact pixel is pinned; the OR only proves something non-black reached the
  // black centre.
  EXPECT_NE(At(3, 3) | At(4, 3) | At(3, 4) | At(4, 4), 0);
}

}  // namespace
}  // namespace qm

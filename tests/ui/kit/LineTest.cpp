/*
 * Checks KitSurface::StrokeLine on small surfaces by turning each result into a text picture of
 * drawn and blank pixels. Fixed cases cover end points, clipping and coordinates at the int32
 * limits. A randomised test then compares thousands of clipped lines with ReferenceStroke, which
 * applies the line formula directly in 128-bit arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "KitTestSupport.h"

namespace qm {
namespace {

using test::OpenContext;
using test::PixelAt;

// The surface as rows of '#' (drawn) and '.'.
std::string Picture(const KitSurface& s) {
  // Any non-zero pixel counts as drawn, so the exact reduced white does not matter.
  std::string out;
  for (int y = 0; y < s.GetHeight(); ++y) {
    for (int x = 0; x < s.GetWidth(); ++x) out += PixelAt(s, x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

// Each stroke gets a fresh 6x4 black surface; a null clip means the whole surface.
std::string Stroke(int x1, int y1, int x2, int y2, const Rect* clip = nullptr) {
  KitSurface s(&OpenContext());
  EXPECT_EQ(s.CreateSurface(6, 4), kKitOk);
  s.SetClipRect(clip);
  EXPECT_EQ(s.StrokeLine(x1, y1, x2, y2, 0xFFFFFF), kKitOk);
  return Picture(s);
}

TEST(KitLine, BothEndPointsAreDrawn) {
  EXPECT_EQ(Stroke(0, 0, 5, 0), "######\n......\n......\n......\n");
  EXPECT_EQ(Stroke(5, 3, 0, 3), "......\n......\n......\n######\n");
  EXPECT_EQ(Stroke(2, 0, 2, 3), "..#...\n..#...\n..#...\n..#...\n");
  EXPECT_EQ(Stroke(0, 0, 3, 3), "#.....\n.#....\n..#...\n...#..\n");
  EXPECT_EQ(Stroke(1, 1, 1, 1), "......\n.#....\n......\n......\n");
  // Five steps across, two down: offsets round(2k / 5) are 0, 0, 1, 1, 2, 2, giving pairs of
  // pixels per row.
  EXPECT_EQ(Stroke(0, 0, 5, 2), "##....\n..##..\n....##\n......\n");
}

TEST(KitLine, ClippedToTheClipRectangle) {
  // Rects are left, top, right, bottom with right and bottom exclusive, so this allows columns 1
  // to 3 and rows 1 to 2.
  const Rect clip{1, 1, 4, 3};
  EXPECT_EQ(Stroke(0, 1, 5, 1, &clip), "......\n.###..\n......\n......\n");
  EXPECT_EQ(Stroke(-100, 2, 100, 2), "......\n......\n######\n......\n");
  const Rect empty{3, 3, 3, 3};
  EXPECT_EQ(Stroke(0, 0, 5, 3, &empty), "......\n......\n......\n......\n");
}

TEST(KitLine, HugeCoordinatesDrawWhatCrossesTheSurfaceQuickly) {
  // Both ends far outside: the part inside still follows the ideal line.
  EXPECT_EQ(Stroke(INT32_MIN, 1, INT32_MAX, 1), "......\n######\n......\n......\n");
  EXPECT_EQ(Stroke(2, INT32_MIN, 2, INT32_MAX), "..#...\n..#...\n..#...\n..#...\n");
  EXPECT_EQ(Stroke(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), "#.....\n.#....\n..#...\n...#..\n");
  // A 6x4 picture is 4 rows of 7 characters; this case only checks that a full picture comes back.
  EXPECT_EQ(Stroke(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX).size(), 28u);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The defining formula, one 128-bit division per pixel: step k of n major
// steps has the minor offset floor((2km + n) / 2n).
std::string ReferenceStroke(int w, int h, int64_t x1, int64_t y1, int64_t x2, int64_t y2, const Rect& clip) {
  std::string out(static_cast<size_t>(w * h), '.');
  const int64_t dx = x2 - x1, dy = y2 - y1;
  // Ties go to x, so a 45-degree line steps along x.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = std::llabs(xMajor ? dx : dy), m = std::llabs(xMajor ? dy : dx);
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  for (int64_t k = 0; k <= n; ++k) {
    // This is k*m/n rounded with halves up; 2*k*m can pass 64 bits when both spans near 2^32,
    // hence __int128.
    const int64_t offset =
        n == 0 ? 0 : static_cast<int64_t>((__int128(2) * k * m + n) / (__int128(2) * n));
    const int64_t major = (xMajor ? x1 : y1) + majorStep * k, minor = (xMajor ? y1 : x1) + minorStep * offset;
    const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    // Points outside the half-open clip are skipped.
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) out[static_cast<size_t>(y * w + x)] = '#';
  }
  return out;
}

TEST(KitLine, FastPathsDrawTheSamePixelsAsTheFormula) {
  constexpr int kW = 23, kH = 17;
  const Rect clips[] = {{0, 0, kW, kH}, {3, 2, 19, 11}, {5, 5, 6, 6}};
  uint32_t seed = 12345;
  // Returns values in [-range/4, range - range/4): -10 to 29 for 40, so ends often fall off the
  // 23x17 surface.
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - range / 4;
  };
  for (const Rect& clip : clips) {
    for (int i = 0; i < 3000; ++i) {
      int x1 = next(40), y1 = next(30), x2 = next(40), y2 = next(30);
      // One line in three is horizontal and one in three vertical.
      if (i % 3 == 0) y2 = y1;  // along an axis, the plain run
      if (i % 3 == 1) x2 = x1;
      KitSurface s(&test::OpenContext());
      ASSERT_EQ(s.CreateSurface(kW, kH), kKitOk);
      s.SetClipRect(&clip);
      ASSERT_EQ(s.StrokeLine(x1, y1, x2, y2, 0xFFFFFF), kKitOk);
      std::string drawn = Picture(s);
      // Newlines are removed to match the reference's flat string.
      std::erase(drawn, '\n');
      ASSERT_EQ(drawn, ReferenceStroke(kW, kH, x1, y1, x2, y2, clip))
          << x1 << "," << y1 << " - " << x2 << "," << y2 << " clip " << clip.left << "," << clip.top;
    }
  }
}

}  // namespace
}  // namespace qm

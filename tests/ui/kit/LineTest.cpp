#include <gtest/gtest.h>

#include <string>

#include "KitTestSupport.h"

namespace qm {
namespace {

using test::OpenContext;
using test::PixelAt;

// The surface as rows of '#' (drawn) and '.'.
std::string Picture(const KitSurface& s) {
  std::string out;
  for (int y = 0; y < s.GetHeight(); ++y) {
    for (int x = 0; x < s.GetWidth(); ++x) out += PixelAt(s, x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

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
  EXPECT_EQ(Stroke(0, 0, 5, 2), "##....\n..##..\n....##\n......\n");
}

TEST(KitLine, ClippedToTheClipRectangle) {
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
  EXPECT_EQ(Stroke(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX).size(), 28u);
}

}  // namespace
}  // namespace qm

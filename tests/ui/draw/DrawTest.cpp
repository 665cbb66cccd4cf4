/*
 * Checks the drawing layer against a small in-memory target: the global clip and target switching,
 * single pixels, lines, boxes, frames, circles, column runs, line clipping and a few helpers. Each
 * DrawTarget makes itself the current draw target when built, so a test draws into the newest
 * target unless it calls SetDrawTarget itself. Fast paths are checked by drawing the same shape a
 * plainer way into a second target and comparing the two text pictures. Clip rectangles are left,
 * top, right, bottom, with the right and bottom edges exclusive.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "DrawTestSupport.h"
#include "ui/draw/ColumnRuns.h"
#include "ui/draw/DrawHelpers.h"

namespace qm {
namespace {

using test::DrawTarget;

TEST(DrawTarget, ClipGlobalsFollowTheCalls) {
  DrawTarget t(8, 6);
  // An 8 by 6 target starts with a clip of the whole surface, {0, 0, 8, 6}.
  EXPECT_TRUE(RectEquals(gDrawClip, Rect{0, 0, 8, 6}));
  // SetDrawClipBox takes x, y, width and height. Here (1, 2, 3, 2) becomes the edges 1, 2, 1 + 3 =
  // 4 and 2 + 2 = 4, and the surface's own clip is set to match.
  SetDrawClipBox(1, 2, 3, 2);
  EXPECT_TRUE(RectEquals(gDrawClip, Rect{1, 2, 4, 4}));
  EXPECT_TRUE(RectEquals(t.surface.GetClipRect(), Rect{1, 2, 4, 4}));
  ResetDrawClip();  // the target's clip goes, gDrawClip stays
  EXPECT_TRUE(RectEquals(t.surface.GetClipRect(), Rect{0, 0, 8, 6}));
  EXPECT_TRUE(RectEquals(gDrawClip, Rect{1, 2, 4, 4}));
  SetDrawClip(Rect{2, 2, 3, 3});
  // Setting a target, even the same surface again, replaces the clip made by SetDrawClip with the
  // full surface.
  SetDrawTarget(&t.surface);  // a new target starts without a clip
  EXPECT_TRUE(RectEquals(gDrawClip, Rect{0, 0, 8, 6}));
  EXPECT_EQ(GetTargetWidth(), 8);
  EXPECT_EQ(GetTargetHeight(), 6);

  int32_t xPitch = 0, yPitch = 0;
  // The pitches count 16-bit pixels, not bytes. One step across is 1 and one row down is the width
  // 8, so (3, 2) sits at index 2 * 8 + 3 = 19.
  uint16_t* pixels = LockDrawTarget(xPitch, yPitch);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(xPitch, 1);
  EXPECT_EQ(yPitch, 8);
  pixels[2 * yPitch + 3 * xPitch] = 0xFFFF;
  UnlockDrawTarget();
  EXPECT_EQ(t.At(3, 2), 0xFFFF);

  // With no target, locking returns null and DrawPixel reports kKitNoPixels. The shape calls that
  // return nothing must simply come back.
  SetDrawTarget(nullptr);
  EXPECT_EQ(LockDrawTarget(xPitch, yPitch), nullptr);
  EXPECT_EQ(DrawPixel(0, 0, 0xFFFFFF), kKitNoPixels);
  DrawBox(0, 0, 4, 4, 0xFFFFFF, 1, 0xFFFFFF);  // no target: nothing happens
  DrawCircle(1, 1, 1, 0xFFFFFF);
}

TEST(DrawPrimitives, PixelsAndLinesStayInsideTheClip) {
  DrawTarget t(6, 4);
  SetDrawClipBox(1, 1, 4, 2);
  // The clip box (1, 1, 4, 2) is {1, 1, 5, 3}, so (0, 0) is dropped and (-5, 99) lies off the
  // surface altogether.
  DrawPixel(0, 0, 0xFFFFFF);
  DrawPixel(2, 1, 0xFFFFFF);
  DrawPixel(-5, 99, 0xFFFFFF);
  // DrawHLineAcross spans row 2 from the clip's left edge to its right edge. The blue vertical
  // line drawn after it at x = 4 overwrites its last pixel, which gives ".###+." on that row.
  DrawHLineAcross(2, 0xFFFFFF);
  DrawVLine(4, 0, 3, 0x0000FF);
  EXPECT_EQ(t.Picture(), "......\n..#.+.\n.###+.\n......\n");
  ResetDrawClip();
  // Both end points are drawn: (0, 3) to (5, 3) lights all six pixels, and DrawHLine(0, 0, 1)
  // lights x = 0 and x = 1.
  DrawLineBetween(Point{0, 3}, Point{5, 3}, 0xFFFFFF);
  DrawHLine(0, 0, 1, 0xFFFFFF);
  EXPECT_EQ(t.Picture(), "##....\n..#.+.\n.###+.\n######\n");
}

TEST(DrawPrimitives, BoxesAndFrames) {
  struct Case {
    const char* what;
    int width;
    uint32_t fill;
    const char* picture;
  };
  // The rings cover columns and rows x to x + w, here 1 to 4. The fill alone covers rows y to y +
  // h - 1, so "fill only" stops at row 3. The table also expects ring width 3 to give the same
  // single ring as width 1.
  const Case cases[] = {
      {"one ring, filled", 1, 0x0000FF,
       "......\n.####.\n.#++#.\n.#++#.\n.####.\n......\n"},
      {"two rings, no fill", 2, kNoFill,
       "......\n.####.\n.####.\n.####.\n.####.\n......\n"},
      {"width 3 is one ring", 3, kNoFill,
       "......\n.####.\n.#..#.\n.#..#.\n.####.\n......\n"},
      {"fill only", 0, 0xFFFFFF,
       "......\n.####.\n.####.\n.####.\n......\n......\n"},
  };
  for (const Case& c : cases) {
    DrawTarget t(6, 6);
    DrawBox(1, 1, 3, 3, 0xFFFFFF, c.width, c.fill);
    EXPECT_EQ(t.Picture(), c.picture) << c.what;
  }
  // Two rings around a larger box leave the inside untouched.
  DrawTarget big(8, 8);
  // Two rings around a 5 by 5 box span pixels 1 to 6, which leaves a hole at columns and rows 3
  // and 4.
  DrawFrame(1, 1, 5, 5, 0xFFFFFF, 2);
  EXPECT_EQ(big.Picture(),
            "........\n.######.\n.######.\n.##..##.\n.##..##.\n.######.\n.######.\n........\n");
  DrawTarget rect(6, 6);
  DrawBoxRect(Rect{1, 1, 4, 4}, 0xFFFFFF, 1, kNoFill);
  EXPECT_EQ(rect.Picture(), "......\n.####.\n.#..#.\n.#..#.\n.####.\n......\n");
  // A fill far larger than the target walks only the visible rows.
  DrawBox(INT32_MIN / 2, INT32_MIN / 2, INT32_MAX, INT32_MAX, 0xFFFFFF, 0, 0x0000FF);
  // Pixels hold the colour reduced to 16 bits, so the check compares against ReduceColor rather
  // than the 24-bit value.
  EXPECT_EQ(rect.At(0, 0), ReduceColor(0x0000FF));
}

// The fill is defined as one line per row; the area fill that stands in for
// it must cover exactly those pixels, whatever the box's sign and clip.
TEST(DrawPrimitives, BoxFillsAreTheRowsOfLinesTheyStandFor) {
  uint32_t seed = 99;
  // A fixed linear congruential step keeps all cases the same on every run. Subtracting range / 3
  // gives -10 to 19 for a range of 30, so boxes often start off the target or have a negative
  // size.
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - range / 3;
  };
  for (int i = 0; i < 2000; ++i) {
    const int x = next(30), y = next(30), w = next(30), h = next(30);
    // Each clip edge falls between -1 and 18 on the left and top and between 6 and 25 on the right
    // and bottom. A clip can therefore reach past the surface or have its left edge beyond its
    // right.
    const Rect clip{next(20) + 5, next(20) + 5, next(20) + 12, next(20) + 12};
    DrawTarget box(20, 20), rows(20, 20);
    SetDrawTarget(&box.surface);
    SetDrawClip(clip);
    // A ring width of 0 and a ring colour of 0 leave only the fill to compare.
    DrawBox(x, y, w, h, 0, 0, 0xFFFFFF);
    SetDrawTarget(&rows.surface);
    SetDrawClip(clip);
    // This is the reference: one line per row from y to y + h - 1, each spanning x to x + w. A
    // negative h draws no rows, so the box must draw nothing either.
    for (int row = y; row < y + h; ++row) DrawLine(x, row, x + w, row, 0xFFFFFF);
    ASSERT_EQ(box.Picture(), rows.Picture()) << x << "," << y << " " << w << "x" << h;
  }
}

// The column runs stand for vertical lines: the same pixels, whatever the
// run's order, length and clip; a locked target draws nothing.
TEST(DrawPrimitives, ColumnRunsAreTheVerticalLinesTheyStandFor) {
  uint32_t seed = 7;
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - range / 3;
  };
  for (int i = 0; i < 500; ++i) {
    const Rect clip{next(20) + 5, next(20) + 5, next(20) + 12, next(20) + 12};
    struct Run {
      int x, y1, y2;
    };
    std::vector<Run> list;
    // The last run always ends at INT32_MIN / 2, far above the target, and the runs take y1 and y2
    // in either order.
    for (int k = 0; k < 8; ++k) list.push_back({next(30), next(30), k == 7 ? INT32_MIN / 2 : next(30)});
    DrawTarget runs(20, 20), lines(20, 20);
    SetDrawTarget(&runs.surface);
    SetDrawClip(clip);
    {
      // The ColumnRuns object lives only inside this block, so it is gone before the target
      // switches to the reference surface.
      const ColumnRuns column(0xFFFFFF);
      for (const Run& r : list) column.Draw(r.x, r.y1, r.y2);
    }
    SetDrawTarget(&lines.surface);
    SetDrawClip(clip);
    for (const Run& r : list) DrawVLine(r.x, r.y1, r.y2, 0xFFFFFF);
    ASSERT_EQ(runs.Picture(), lines.Picture()) << i;
  }
  DrawTarget locked(4, 4);
  // While the test holds the surface's pixel lock, column runs must leave the picture black.
  KitLockedPixels lock;
  ASSERT_EQ(locked.surface.LockPixels(lock), kKitOk);
  ColumnRuns(0xFFFFFF).Draw(1, 0, 3);
  locked.surface.UnlockPixels();
  EXPECT_EQ(locked.Picture(), "....\n....\n....\n....\n");
}

TEST(DrawPrimitives, Circles) {
  struct Case {
    int r;
    const char* picture;
  };
  // A negative radius draws nothing, and radius 0 draws just the centre pixel.
  const Case cases[] = {
      {-1, ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
      {0, ".......\n.......\n.......\n...#...\n.......\n.......\n.......\n"},
      {1, ".......\n.......\n...#...\n..#.#..\n...#...\n.......\n.......\n"},
      // i = 1: j = (int)(sqrt(8) + 0.5) = 3, i = 2: j = (int)(sqrt(5) + 0.5) = 2.
      {3, "..###..\n.#...#.\n#.....#\n#.....#\n#.....#\n.#...#.\n..###..\n"},
  };
  for (const Case& c : cases) {
    DrawTarget t(7, 7);
    DrawCircle(3, 3, c.r, 0xFFFFFF);
    EXPECT_EQ(t.Picture(), c.picture) << c.r;
  }
  // A huge circle whose outline crosses the target draws just that part, at once.
  DrawTarget t(7, 7);
  // The centre sits 2000000000 rows below row 3, so the top of the outline lands on row 3 and is
  // flat across all seven columns.
  DrawCircle(3, 2000000003, 2000000000, 0xFFFFFF);
  EXPECT_EQ(t.Picture(), ".......\n.......\n.......\n#######\n.......\n.......\n.......\n");
  // Adding the radius to the centre does not fit in 32 bits here. The test asks only that the call
  // returns.
  DrawCircle(INT32_MAX, INT32_MIN, INT32_MAX, 0xFFFFFF);

  // A circle wholly inside the clip is written without clipping; drawn a
  // quarter at a time, each quarter clipped, it is the same outline.
  for (int r = 0; r <= 40; ++r) {
    DrawTarget whole(90, 90), quarters(90, 90);
    SetDrawTarget(&whole.surface);
    DrawCircle(45, 44, r, 0xFFFFFF);
    SetDrawTarget(&quarters.surface);
    // The quarters split at the centre column 45 and row 44. Because right and bottom edges are
    // exclusive, each pixel belongs to exactly one quarter, and together they cover the 90 by 90
    // target.
    for (const Rect& part : {Rect{0, 0, 45, 44}, Rect{45, 0, 90, 44}, Rect{0, 44, 45, 90}, Rect{45, 44, 90, 90}}) {
      SetDrawClip(part);
      DrawCircle(45, 44, r, 0xFFFFFF);
    }
    ASSERT_EQ(whole.Picture(), quarters.Picture()) << r;
  }
}

// ClipLine clips in place against gDrawClip. It returns 0 for a rejected segment, with the
// coordinates as passed, 1 for one already inside, and 2 for one that was clipped.
TEST(DrawClipLine, CohenSutherlandCases) {
  DrawTarget t(10, 10);
  // The exclusive edge 10 makes 9 the last column and row. In "edge then side", the slope of -1
  // reaches x = 9 at y = 1 before it reaches the top.
  gDrawClip = Rect{0, 0, 10, 10};
  struct Case {
    const char* what;
    int32_t x1, y1, x2, y2;
    int result;
    int32_t ex1, ey1, ex2, ey2;
  };
  const Case cases[] = {
      {"both left", -5, 1, -1, 8, 0, -5, 1, -1, 8},
      {"both below", 2, 10, 8, 30, 0, 2, 10, 8, 30},
      {"inside", 1, 2, 8, 9, 1, 1, 2, 8, 9},
      {"into the row bottom - 1", 5, 5, 5, 20, 2, 5, 5, 5, 9},
      {"across from left to right", -10, 4, 20, 4, 2, 0, 4, 9, 4},
      {"above, moved to the top", 2, -4, 2, 3, 2, 2, 0, 2, 3},
      {"diagonal through a corner region", -5, -5, 5, 5, 2, 0, 0, 5, 5},
      // Passes outside the window's corner: rejected after clipping.
      {"misses the corner", -3, 1, 1, -3, 0, -3, 1, 1, -3},
      {"edge then side", 5, 5, 30, -20, 2, 5, 5, 9, 1},
  };
  for (const Case& c : cases) {
    int32_t x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipLine(x1, y1, x2, y2), c.result) << c.what;
    EXPECT_EQ(x1, c.ex1) << c.what;
    EXPECT_EQ(y1, c.ey1) << c.what;
    EXPECT_EQ(x2, c.ex2) << c.what;
    EXPECT_EQ(y2, c.ey2) << c.what;
  }
  // Products beyond 32 bits stay exact.
  int32_t x1 = INT32_MIN, y1 = INT32_MIN, x2 = INT32_MAX, y2 = INT32_MAX;
  EXPECT_EQ(ClipLine(x1, y1, x2, y2), 2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 0);
  EXPECT_EQ(x2, 9);
  EXPECT_EQ(y2, 9);
}

TEST(DrawHelpers, SmallHelpers) {
  // MakeSquareAround widens the point by the size on each side: 5 - 2 = 3 and 5 + 2 = 7 across, 6
  // - 2 = 4 and 6 + 2 = 8 down.
  EXPECT_TRUE(RectEquals(MakeSquareAround(Point{5, 6}, 2), Rect{3, 4, 7, 8}));
  EXPECT_FALSE(RectEquals(Rect{0, 0, 1, 1}, Rect{0, 0, 1, 2}));
  // LessUnsigned compares as unsigned, so -1 counts as the largest value.
  EXPECT_TRUE(LessUnsigned(1, -1));
  EXPECT_FALSE(LessUnsigned(-1, 1));
  // When the low bound is above the high bound the result is 0. Otherwise both bounds are
  // included, as the 200 draws and RandomInRange(9, 9) show.
  EXPECT_EQ(RandomInRange(5, 4), 0);
  std::srand(7);
  for (int i = 0; i < 200; ++i) {
    const int32_t v = RandomInRange(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 3);
  }
  EXPECT_EQ(RandomInRange(9, 9), 9);
  RandomInRange(INT32_MIN, INT32_MAX);  // a span of 2^32 does not overflow
}

}  // namespace
}  // namespace qm

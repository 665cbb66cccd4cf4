/*
 * Tests for depth-tested lines and points, and for faces drawn in outline and point modes. A pixel
 * is replaced only by a strictly greater depth key, so an equal key keeps the first drawing. Depth
 * steps in whole keys per pixel and is computed from the unclipped endpoints. The raster clip
 * bounds every write, and any unprojected vertex skips its primitive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/Face3D.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::ScreenVertex;

// Each line gets its own frame because drawing only takes effect while a frame is open.
void Line(const Vertex3D& a, const Vertex3D& b, uint16_t color = 0xFFFF) {
  BeginRaster();
  DrawDepthLine(a, b, color);
  EndRaster();
}

TEST(RasterLine, DrawsBothEndsAlongTheMajorAxis) {
  EngineScreen screen(32, 32);
  struct Case {
    Point a, b;
    int64_t pixels;
  };
  // The pixel count is the larger of |dx| and |dy| plus one, in either direction. For example,
  // (2,3)→(12,7) has dx 10, giving 11 pixels.
  const Case cases[] = {{{2, 3}, {12, 7}, 11}, {{12, 7}, {2, 3}, 11},  {{5, 1}, {8, 20}, 20},
                        {{5, 5}, {5, 5}, 1},   {{0, 31}, {31, 0}, 32}, {{3, 9}, {3, 2}, 8}};
  for (const Case& c : cases) {
    screen.Clear();
    Line(ScreenVertex(c.a.x, c.a.y), ScreenVertex(c.b.x, c.b.y));
    EXPECT_EQ(screen.CountLit(), c.pixels) << c.a.x << "," << c.a.y;
    EXPECT_NE(screen.At(c.a.x, c.a.y), 0);
    EXPECT_NE(screen.At(c.b.x, c.b.y), 0);
  }
}

TEST(RasterLine, DepthStepsInWholeKeysPerPixel) {
  EngineScreen screen(64, 16);
  // 1000 → 2000 over 10 columns: 100 a pixel; drawn either way round.
  Line(ScreenVertex(10, 5, 1000), ScreenVertex(20, 5, 2000));
  EXPECT_EQ(screen.DepthAt(10, 5), 1000u);
  EXPECT_EQ(screen.DepthAt(13, 5), 1300u);
  EXPECT_EQ(screen.DepthAt(20, 5), 2000u);
  Line(ScreenVertex(40, 6, 2000), ScreenVertex(30, 6, 1000));
  EXPECT_EQ(screen.DepthAt(30, 6), 1000u);
  EXPECT_EQ(screen.DepthAt(33, 6), 1300u);
  // 7 keys over 3 pixels truncate to 2 a pixel.
  Line(ScreenVertex(50, 1, 10), ScreenVertex(53, 1, 17));
  // The step is 7/3, truncated to 2, so the end pixel gets 10 + 3·2 = 16 rather than the
  // endpoint's 17.
  EXPECT_EQ(screen.DepthAt(53, 1), 16u);

  // The depth test: a farther line behind leaves the nearer one.
  Line(ScreenVertex(10, 5, 500), ScreenVertex(20, 5, 500), 0x001F);
  // Key 500 is below the 1500 already stored there, so the white line stays.
  EXPECT_EQ(screen.At(15, 5), 0xFFFF);
}

TEST(RasterLine, ClippingKeepsTheUnclippedDepth) {
  EngineScreen screen(64, 16);
  SetRasterClip(Rect{10, 0, 40, 16});
  // The draw clip is set to match the raster clip.
  SetDrawClip(GetRasterClip());
  // From x = −90 (key 0) to x = 110 (key 2000): 10 a pixel everywhere.
  Line(ScreenVertex(-90, 4, 0), ScreenVertex(110, 4, 2000));
  EXPECT_EQ(screen.RowExtent(4), (std::pair<int32_t, int32_t>{10, 39}));
  EXPECT_EQ(screen.DepthAt(10, 4), 1000u);
  // 200 columns carry 2000 keys, so x = 10 lies 100 pixels from the start and holds 1000; x = 39
  // holds 1290. The right edge, 40, is exclusive.
  EXPECT_EQ(screen.DepthAt(39, 4), 1290u);
  // Reversed, the same keys.
  Line(ScreenVertex(110, 5, 2000), ScreenVertex(-90, 5, 0));
  EXPECT_EQ(screen.DepthAt(10, 5), 1000u);
  EXPECT_EQ(screen.DepthAt(39, 5), 1290u);

  // Millions of pixels long: the step needs more than 32 bits to compute.
  Line(ScreenVertex(-3000000, 8, 0), ScreenVertex(3000000, 8, 3000000 * 2));
  // Six million pixels carry six million keys, one per pixel. Column 10 is 3,000,010 pixels from
  // the start, which is its key.
  EXPECT_EQ(screen.DepthAt(10, 8), 3000010u);
  EXPECT_EQ(screen.RowCount(8), 30);
  ResetDrawClip();
}

TEST(RasterLine, ALineNeverLeavesTheRasterClip) {
  EngineScreen screen(32, 32);
  SetRasterClip(Rect{4, 4, 20, 20});
  SetDrawClip(Rect{0, 0, 32, 32});  // wider than the raster clip
  Line(ScreenVertex(0, 0), ScreenVertex(31, 31));
  // Only the diagonal's pixels 4…19 lie inside the raster clip, 16 in all; the wider draw clip
  // does not widen it.
  EXPECT_EQ(screen.CountLit(), 16);
  EXPECT_EQ(screen.At(3, 3), 0);
  EXPECT_NE(screen.At(4, 4), 0);
  EXPECT_NE(screen.At(19, 19), 0);
  ResetDrawClip();
}

TEST(RasterLine, UnprojectedEndsSkipTheLine) {
  EngineScreen screen(32, 32);
  Vertex3D a = ScreenVertex(1, 1), b = ScreenVertex(20, 20);
  b.projected = false;
  Line(a, b);
  // The unprojected vertex blocks the line whichever end it is.
  Line(b, a);
  EXPECT_EQ(screen.CountLit(), 0);
}

TEST(RasterPoint, PlotsInsideTheClipWithTheDepthTest) {
  EngineScreen screen(32, 32);
  SetRasterClip(Rect{0, 20, 32, 30});
  Vertex3D v = ScreenVertex(5, 25, 100);
  v.color = 0x1234;
  BeginRaster();
  PlotDepthPoint(v);
  Vertex3D farther = ScreenVertex(5, 25, 99);
  // Key 99 is lower than the 100 already there, so the point is rejected.
  PlotDepthPoint(farther);
  // Rows 19 and 30 fall just outside the clip's rows 20…29, and −1 and 40 fall off the screen.
  for (int y : {19, 30, -1, 40}) {
    Vertex3D outside = ScreenVertex(6, y);
    PlotDepthPoint(outside);
  }
  Vertex3D hidden = ScreenVertex(7, 25);
  hidden.projected = false;
  PlotDepthPoint(hidden);
  EndRaster();
  EXPECT_EQ(screen.At(5, 25), 0x1234);
  EXPECT_EQ(screen.DepthAt(5, 25), 100u);
  EXPECT_EQ(screen.CountLit(), 1);
}

// Every way of drawing a face respects a clip of rows 20…299.
TEST(RasterClip, FacesLinesAndPointsStayInsideTheRows) {
  EngineScreen screen(240, 320);
  std::vector<Vertex3D> corners{ScreenVertex(-40, -40), ScreenVertex(300, 5), ScreenVertex(200, 360),
                                ScreenVertex(10, 310)};
  Face3D face;
  for (Vertex3D& v : corners) face.AddVertex(&v);
  SetRasterClip(Rect{0, 20, 240, 300});
  for (int32_t mode : {kRasterFilled, kRasterOutlines, kRasterPoints}) {
    screen.Clear();
    SetRasterMode(mode);
    BeginRaster();
    RasterizeFace(face, 0xFFFF);
    EndRaster();
    int64_t outside = 0;
    for (int32_t y = 0; y < 320; ++y) {
      if (y < 20 || y >= 300) outside += screen.RowCount(y);
    }
    EXPECT_EQ(outside, 0) << mode;
    // All four corners lie outside the clipped rows, so points mode may light nothing. For that
    // mode the check is only that nothing leaks out.
    EXPECT_GT(screen.CountLit(), mode == kRasterPoints ? -1 : 100) << mode;
  }
  // Outlines and points in full, unclipped.
  ResetRasterClip();
  screen.Clear();
  std::vector<Vertex3D> small{ScreenVertex(10, 10), ScreenVertex(20, 10), ScreenVertex(20, 20)};
  Face3D triangle;
  for (Vertex3D& v : small) triangle.AddVertex(&v);
  SetRasterMode(kRasterOutlines);
  BeginRaster();
  RasterizeFace(triangle, 0xF800);
  EndRaster();
  // Each edge lights 11 pixels, but the second shares one corner and the third shares two.
  EXPECT_EQ(screen.Count(0xF800), 11 + 10 + 9);  // three edges sharing their corners
  screen.Clear();
  SetRasterMode(kRasterPoints);
  BeginRaster();
  RasterizeFace(triangle, 0x07E0);
  EndRaster();
  EXPECT_EQ(screen.Count(0x07E0), 3);
  // Points mode also stores the face colour in each vertex it plots.
  EXPECT_EQ(small[1].color, 0x07E0);
  // The mode is set back to filled so that later drawing does not inherit the points mode.
  SetRasterMode(kRasterFilled);
}

}  // namespace
}  // namespace qm

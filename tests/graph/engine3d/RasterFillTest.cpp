#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/Face3D.h"
#include "graph/engine3d/Polyline3D.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::ScreenPolygon;
using test::ScreenVertex;

std::vector<int32_t> RowCounts(const EngineScreen& s, int32_t from, int32_t to) {
  std::vector<int32_t> rows;
  for (int32_t y = from; y <= to; ++y) rows.push_back(s.RowCount(y));
  return rows;
}

TEST(RasterFill, SmallTrianglesFollowTheFillConvention) {
  EngineScreen screen(16, 16);
  struct Case {
    const char* what;
    std::vector<Point> points;
    int64_t pixels;
    std::vector<int32_t> rows;  // counts of rows 0…5
  };
  const Case cases[] = {
      {"flat top fills its top row", {{0, 0}, {4, 0}, {0, 4}}, 10, {4, 3, 2, 1, 0, 0}},
      {"the other winding", {{0, 0}, {0, 4}, {4, 0}}, 10, {4, 3, 2, 1, 0, 0}},
      {"pointed top skips the apex", {{2, 0}, {4, 4}, {0, 4}}, 6, {0, 1, 2, 3, 0, 0}},
      {"flat bottom row is never filled", {{0, 0}, {4, 4}, {0, 4}}, 6, {0, 1, 2, 3, 0, 0}},
      {"square", {{1, 1}, {5, 1}, {5, 5}, {1, 5}}, 16, {0, 4, 4, 4, 4, 0}},
      {"one row draws nothing", {{0, 2}, {9, 2}, {5, 2}}, 0, {0, 0, 0, 0, 0, 0}},
      {"two points", {{0, 0}, {4, 4}}, 0, {0, 0, 0, 0, 0, 0}},
      {"one point", {{3, 3}}, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    screen.Clear();
    ScreenPolygon(c.points).Fill();
    EXPECT_EQ(screen.CountLit(), c.pixels) << c.what;
    EXPECT_EQ(RowCounts(screen, 0, 5), c.rows) << c.what;
  }
  // The starting point of the outline does not matter.
  screen.Clear();
  ScreenPolygon({{4, 0}, {0, 4}, {0, 0}}).Fill();
  EXPECT_EQ(RowCounts(screen, 0, 5), (std::vector<int32_t>{4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(screen.RowExtent(0), (std::pair<int32_t, int32_t>{0, 3}));
}

// Triangles of a grid whose inner points are jittered tile the grid's
// rectangle exactly: each pixel of [left, right) × [top, bottom) is painted
// once, whatever the slopes, the winding and the diagonal of each cell.
TEST(RasterFill, SharedEdgesLeaveNoGapAndNoOverlap) {
  constexpr int32_t kCell = 17, kCells = 8, kLeft = 10, kTop = 7;
  constexpr int32_t kRight = kLeft + kCell * kCells, kBottom = kTop + kCell * kCells;
  EngineScreen screen(kRight + 10, kBottom + 10);
  std::mt19937 random(29);
  std::uniform_int_distribution<int32_t> jitter(-4, 4);
  std::vector<int32_t> coverage(static_cast<size_t>(screen.Width() * screen.Height()));
  for (int round = 0; round < 12; ++round) {
    std::vector<Point> grid((kCells + 1) * (kCells + 1));
    for (int32_t r = 0; r <= kCells; ++r) {
      for (int32_t c = 0; c <= kCells; ++c) {
        const bool inner = r > 0 && r < kCells && c > 0 && c < kCells;
        grid[static_cast<size_t>(r * (kCells + 1) + c)] = {kLeft + c * kCell + (inner ? jitter(random) : 0),
                                                           kTop + r * kCell + (inner ? jitter(random) : 0)};
      }
    }
    std::fill(coverage.begin(), coverage.end(), 0);
    for (int32_t r = 0; r < kCells; ++r) {
      for (int32_t c = 0; c < kCells; ++c) {
        const Point p00 = grid[static_cast<size_t>(r * (kCells + 1) + c)];
        const Point p01 = grid[static_cast<size_t>(r * (kCells + 1) + c + 1)];
        const Point p10 = grid[static_cast<size_t>((r + 1) * (kCells + 1) + c)];
        const Point p11 = grid[static_cast<size_t>((r + 1) * (kCells + 1) + c + 1)];
        std::vector<std::vector<Point>> triangles;
        if ((r + c + round) % 2 == 0) {
          triangles = {{p00, p01, p10}, {p01, p11, p10}};
        } else {
          triangles = {{p00, p01, p11}, {p00, p11, p10}};
        }
        for (auto& t : triangles) {
          // A valid tiling: no triangle folded over its neighbour.
          const int64_t area = int64_t{t[1].x - t[0].x} * (t[2].y - t[0].y) - int64_t{t[2].x - t[0].x} * (t[1].y - t[0].y);
          ASSERT_GT(area, 0);
          if ((r * 3 + c + round) % 3 == 0) std::swap(t[1], t[2]);  // either winding
          // Each triangle alone, so that overlaps show up as counts of two.
          screen.Clear();
          ScreenPolygon(t).Fill();
          for (int32_t y = 0; y < screen.Height(); ++y) {
            for (int32_t x = 0; x < screen.Width(); ++x) {
              if (screen.At(x, y) != 0) ++coverage[static_cast<size_t>(y * screen.Width() + x)];
            }
          }
        }
      }
    }
    int wrong = 0;
    for (int32_t y = 0; y < screen.Height(); ++y) {
      for (int32_t x = 0; x < screen.Width(); ++x) {
        const int expected = x >= kLeft && x < kRight && y >= kTop && y < kBottom ? 1 : 0;
        if (coverage[static_cast<size_t>(y * screen.Width() + x)] != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "round " << round;
  }
}

// A vertex just in front of the camera throws one corner far off screen:
// the x step of the long edge needs more than 32 bits.
TEST(RasterFill, EdgesSpanningThousandsOfPixelsStepExactly) {
  EngineScreen screen(240, 320);
  ScreenPolygon({{120, 160}, {2677, 400}, {100, 400}}).Fill();
  EXPECT_EQ(screen.CountLit(), 19591);
  EXPECT_EQ(screen.RowExtent(200), (std::pair<int32_t, int32_t>{116, 239}));
  EXPECT_EQ(screen.RowCount(160), 0);  // the apex row
  EXPECT_EQ(screen.RowExtent(319), (std::pair<int32_t, int32_t>{106, 239}));

  // Far beyond: a million pixels across, both ways, still fills sensibly.
  screen.Clear();
  ScreenPolygon({{120, 10}, {2000000, 300}, {-2000000, 300}}).Fill();
  EXPECT_EQ(screen.RowExtent(100), (std::pair<int32_t, int32_t>{0, 239}));
  EXPECT_EQ(screen.RowCount(10), 0);
  EXPECT_EQ(screen.RowCount(11), 240);
  EXPECT_EQ(screen.RowCount(300), 0);
}

TEST(RasterFill, ClipBoundsEveryWrite) {
  EngineScreen screen(240, 320);
  const std::vector<Point> cover{{-500, -500}, {800, -500}, {800, 900}, {-500, 900}};
  SetRasterClip(Rect{0, 20, 240, 300});
  ScreenPolygon(cover).Fill();
  EXPECT_EQ(screen.CountLit(), 240 * 280);
  EXPECT_EQ(screen.RowCount(19), 0);
  EXPECT_EQ(screen.RowCount(20), 240);
  EXPECT_EQ(screen.RowCount(299), 240);
  EXPECT_EQ(screen.RowCount(300), 0);

  // A clip beyond the buffers is clamped to them; an inverted one draws nothing.
  screen.Clear();
  SetRasterClip(Rect{-100, -100, 1000, 1000});
  EXPECT_EQ(GetRasterClip().right, 240);
  EXPECT_EQ(GetRasterClip().bottom, 320);
  ScreenPolygon(cover).Fill();
  EXPECT_EQ(screen.CountLit(), 240 * 320);
  screen.Clear();
  SetRasterClip(Rect{200, 20, 100, 300});
  ScreenPolygon(cover).Fill();
  SetRasterClip(Rect{0, 300, 240, 20});
  ScreenPolygon(cover).Fill();
  EXPECT_EQ(screen.CountLit(), 0);
  ResetRasterClip();
  EXPECT_EQ(GetRasterClip().bottom, 320);
}

TEST(RasterFill, DepthIsInterpolatedAndTested) {
  EngineScreen screen(64, 32);
  // Keys 1000 on the left edge and 2000 on the right, 50 pixels apart: 20 a pixel.
  ScreenPolygon({{0, 0}, {50, 0}, {50, 20}, {0, 20}}, {1000, 2000, 2000, 1000}).Fill(0x001F);
  EXPECT_EQ(screen.DepthAt(0, 5), 1000u);
  EXPECT_EQ(screen.DepthAt(10, 5), 1200u);
  EXPECT_EQ(screen.DepthAt(49, 19), 1980u);
  EXPECT_EQ(screen.DepthAt(50, 5), 0u);

  // A farther face drawn later leaves the nearer; a nearer one covers it;
  // an equal key keeps what was first drawn.
  ScreenPolygon({{0, 0}, {64, 0}, {64, 32}, {0, 32}}, {1100, 1100, 1100, 1100}).Fill(0x07E0);
  EXPECT_EQ(screen.At(2, 3), 0x07E0);   // 1040 was farther than 1100
  EXPECT_EQ(screen.At(30, 3), 0x001F);  // 1600 stays
  EXPECT_EQ(screen.At(55, 3), 0x07E0);  // empty before
  ScreenPolygon({{0, 0}, {64, 0}, {64, 32}, {0, 32}}, {1600, 1600, 1600, 1600}).Fill(0xF800);
  EXPECT_EQ(screen.At(30, 3), 0x001F);  // equal key: the first drawn stays
  EXPECT_EQ(screen.At(29, 3), 0xF800);  // 1580 was farther
}

TEST(RasterFill, RefusesFacesBeyondTenVertices) {
  EngineScreen screen(64, 64);
  std::vector<Vertex3D> ring;
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2 * 3.14159265358979 / 11;
    ring.push_back(ScreenVertex(32 + static_cast<int32_t>(25 * std::cos(a)), 32 + static_cast<int32_t>(25 * std::sin(a))));
  }
  Polyline3D eleven;  // a polyline's list grows past ten
  for (Vertex3D& v : ring) eleven.AddVertex(&v);
  Face3D ten;
  for (int i = 0; i < 10; ++i) ten.AddVertex(&ring[static_cast<size_t>(i)]);
  BeginRaster();
  RasterizeFace(eleven, 0xFFFF);
  EXPECT_EQ(screen.CountLit(), 0);
  RasterizeFace(ten, 0xFFFF);
  EndRaster();
  EXPECT_GT(screen.CountLit(), 1500);
}

TEST(RasterFill, NothingWithoutAnOpenFrame) {
  EngineScreen screen(32, 32);
  ScreenPolygon square({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  RasterizeFace(square.face, 0xFFFF);
  EXPECT_FALSE(RasterFrameOpen());
  EXPECT_EQ(screen.CountLit(), 0);
}

}  // namespace
}  // namespace qm

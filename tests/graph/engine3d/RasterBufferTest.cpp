#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/Face3D.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::ScreenVertex;

struct Square {
  Square(int32_t x, int32_t y, int32_t size, uint32_t key) {
    corners = {ScreenVertex(x, y, key), ScreenVertex(x + size, y, key), ScreenVertex(x + size, y + size, key),
               ScreenVertex(x, y + size, key)};
    for (Vertex3D& v : corners) face.AddVertex(&v);
  }
  void Draw(uint16_t color) {
    SetRasterMode(kRasterFilled);
    BeginRaster();
    RasterizeFace(face, color);
    EndRaster();
  }
  std::vector<Vertex3D> corners;
  Face3D face;
};

TEST(RasterBuffer, RowContiguousTargetsAreDrawnDirectly) {
  EngineScreen screen(32, 24);
  EXPECT_TRUE(gRasterPixels.empty());
  EXPECT_EQ(gDepthBuffer.size(), 32u * 24u);
  Square(2, 2, 10, 500).Draw(0x07E0);
  EXPECT_EQ(screen.At(5, 5), 0x07E0);  // visible in the frame it is drawn
  ComposeRaster();                     // only clears the depth
  EXPECT_EQ(screen.At(5, 5), 0x07E0);
  EXPECT_EQ(screen.DepthAt(5, 5), 0u);
}

TEST(RasterBuffer, OtherTargetsGetTheSceneAtComposition) {
  EngineScreen screen(32, 24, /*ownBuffer=*/true);
  ASSERT_EQ(gRasterPixels.size(), 32u * 24u);
  screen.surface.FillArea(nullptr, 0x0000FF);  // what the frame drew before the scene
  const uint16_t red = 0xF800;
  Square(2, 2, 10, 500).Draw(0x07E0);
  Square(14, 2, 10, 500).Draw(0x0000);  // black: not shown in this mode
  EXPECT_EQ(screen.At(5, 5), red);      // nothing yet on the back buffer
  EXPECT_EQ(gRasterPixels[5 * 32 + 5], 0x07E0);

  SetRasterClip(Rect{0, 0, 8, 24});  // composition copies only inside the clip
  ComposeRaster();
  EXPECT_EQ(screen.At(5, 5), 0x07E0);
  EXPECT_EQ(screen.At(9, 5), red);
  EXPECT_EQ(screen.At(16, 5), red);
  EXPECT_EQ(screen.DepthAt(5, 5), 0u);
  for (uint16_t p : gRasterPixels) ASSERT_EQ(p, 0);  // empty again

  ResetRasterClip();
  Square(2, 2, 10, 500).Draw(0x001F);
  ComposeRaster();
  EXPECT_EQ(screen.At(9, 5), 0x001F);
}

TEST(RasterBuffer, AFrameThatCannotLockItsTargetDrawsNothing) {
  EngineScreen screen(32, 24);
  KitLockedPixels held;
  ASSERT_EQ(screen.surface.LockPixels(held), kKitOk);  // someone else holds the lock
  BeginRaster();
  EXPECT_FALSE(RasterFrameOpen());
  EndRaster();
  EXPECT_TRUE(screen.surface.IsLocked());  // and it is not released by us
  screen.surface.UnlockPixels();
  BeginRaster();
  EXPECT_TRUE(RasterFrameOpen());
  EXPECT_TRUE(screen.surface.IsLocked());
  BeginRaster();  // a second begin restarts the frame instead of failing
  EXPECT_TRUE(RasterFrameOpen());
  EndRaster();
  EXPECT_FALSE(screen.surface.IsLocked());
  EXPECT_EQ(screen.CountLit(), 0);
}

TEST(RasterBuffer, ATargetOfAnotherSizeIsNotDrawnOn) {
  EngineScreen screen(32, 24);
  KitSurface other(&screen.context);
  other.CreateSurface(16, 16);
  SetDrawTarget(&other);
  Square(2, 2, 10, 500).Draw(0xFFFF);
  SetDrawTarget(nullptr);
  Square(2, 2, 10, 500).Draw(0xFFFF);
  SetDrawTarget(&screen.surface);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(other.PixelData()[y * 16 + x], 0);
  }
  EXPECT_EQ(screen.CountLit(), 0);
  EXPECT_EQ(screen.DepthAt(5, 5), 0u);
}

TEST(RasterBuffer, FreedOrUnusableRasteriserDrawsNothing) {
  EngineScreen screen(32, 24);
  FreeRasterizer();
  EXPECT_TRUE(gDepthBuffer.empty());
  Square(2, 2, 10, 500).Draw(0xFFFF);
  ComposeRaster();
  EXPECT_EQ(screen.CountLit(), 0);
  InitRasterizer(0, 24, 1, 0);
  Square(2, 2, 10, 500).Draw(0xFFFF);
  EXPECT_EQ(screen.CountLit(), 0);
  InitRasterizer(32, 24, 1, 32);
  Square(2, 2, 10, 500).Draw(0xFFFF);
  EXPECT_EQ(screen.CountLit(), 100);
}

}  // namespace
}  // namespace qm

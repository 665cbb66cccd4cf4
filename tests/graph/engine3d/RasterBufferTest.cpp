#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/Face3D.h"

namespace qm {
namespace {

using test::EngineScreen;

void DrawSquare(int32_t x, int32_t y, int32_t size, uint32_t key, uint16_t color) {
  test::ScreenPolygon({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, {key, key, key, key}).Fill(color);
}

TEST(RasterBuffer, RowContiguousTargetsAreDrawnDirectly) {
  EngineScreen screen(32, 24);
  EXPECT_TRUE(gRasterPixels.empty());
  EXPECT_EQ(gDepthBuffer.size(), 32u * 24u);
  DrawSquare(2, 2, 10, 500, 0x07E0);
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
  DrawSquare(2, 2, 10, 500, 0x07E0);
  DrawSquare(14, 2, 10, 500, 0x0000);  // black: not shown in this mode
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
  DrawSquare(2, 2, 10, 500, 0x001F);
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
  DrawSquare(2, 2, 10, 500, 0xFFFF);
  SetDrawTarget(nullptr);
  DrawSquare(2, 2, 10, 500, 0xFFFF);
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
  DrawSquare(2, 2, 10, 500, 0xFFFF);
  ComposeRaster();
  EXPECT_EQ(screen.CountLit(), 0);
  InitRasterizer(0, 24, 1, 0);
  DrawSquare(2, 2, 10, 500, 0xFFFF);
  EXPECT_EQ(screen.CountLit(), 0);
  InitRasterizer(32, 24, 1, 32);
  DrawSquare(2, 2, 10, 500, 0xFFFF);
  EXPECT_EQ(screen.CountLit(), 100);
}

}  // namespace
}  // namespace qm

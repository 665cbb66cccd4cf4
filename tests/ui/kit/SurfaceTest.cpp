/*
 * Checks KitSurface's basic rules: colour reduction to 16-bit pixels, the need for an open
 * display, locking, size limits, display ownership, clipping, filled rectangles and saving as PNG.
 * Surfaces come from the shared open context in KitTestSupport, and results are read straight from
 * the pixel buffer through PixelAt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "KitTestSupport.h"
#include "ui/graphics/PngCodec.h"

namespace qm {
namespace {

using test::OpenContext;
using test::PixelAt;

TEST(KitColor, ReductionTruncatesAndReadBackShifts) {
  struct Case {
    uint32_t color;
    uint16_t pixel;
    uint32_t readBack;
  };
  // Colours are 0x00BBGGRR with red in the low byte, pixels RGB565 with red on top: 0x7D7D7D gives
  // 125 >> 3 = 15 and 125 >> 2 = 31, so 15 << 11 | 31 << 5 | 15 = 0x7BEF, read back as 0x78, 0x7C,
  // 0x78.
  const Case cases[] = {
      {0x000000, 0x0000, 0x000000},
      {0xFFFFFF, 0xFFFF, 0xF8FCF8},
      {0x0000FF, 0xF800, 0x0000F8},  // red is the low byte
      {0x00FF00, 0x07E0, 0x00FC00},
      {0xFF0000, 0x001F, 0xF80000},
      {0x070307, 0x0000, 0x000000},  // below one step: dropped, not rounded
      {0x080408, 0x0821, 0x080408},  // the darkest colour that is not black
      {0x7D7D7D, 0x7BEF, 0x787C78},
      {0xFF123456, 0x51A2, 0x103450},  // the top byte is ignored
  };
  // For 0xFF123456: red 0x56 >> 3 = 10, green 0x34 >> 2 = 13, blue 0x12 >> 3 = 2, so 0x5000 |
  // 0x1A0 | 2 = 0x51A2.
  for (const Case& c : cases) {
    EXPECT_EQ(ReduceColor(c.color), c.pixel) << std::hex << c.color;
    // Read-back shifts each field up and leaves the low bits zero, so white returns as 0xF8FCF8.
    EXPECT_EQ(ExpandPixel(c.pixel), c.readBack) << std::hex << c.color;
  }
}

TEST(KitSurface, PixelsNeedAnOpenDisplay) {
  // A context whose display was never opened.
  KitContext closed;
  KitSurface surface(&closed);
  EXPECT_EQ(surface.CreateSurface(4, 4), kKitDisplayNotOpen);
  // A surface with no context cannot create pixels either.
  KitSurface orphan;
  EXPECT_EQ(orphan.CreateSurface(4, 4), kKitDisplayNotOpen);
  EXPECT_EQ(orphan.FillArea(nullptr, 0xFFFFFF), kKitNoPixels);
  EXPECT_EQ(orphan.WritePixel(0, 0, 0xFFFFFF), kKitNoPixels);
  KitLockedPixels lock;
  EXPECT_EQ(orphan.LockPixels(lock), kKitNoPixels);
  // A failed lock leaves the pointer null.
  EXPECT_EQ(lock.pixels, nullptr);
}

TEST(KitSurface, CreateGivesBlackPixelsAndLockGivesPitches) {
  KitSurface surface(&OpenContext());
  ASSERT_EQ(surface.CreateSurface(5, 3), kKitOk);
  EXPECT_EQ(surface.GetWidth(), 5);
  EXPECT_EQ(surface.GetHeight(), 3);
  KitLockedPixels lock;
  ASSERT_EQ(surface.LockPixels(lock), kKitOk);
  // 2 bytes per pixel and 5 * 2 = 10 bytes per row, with no padding.
  EXPECT_EQ(lock.xPitch, 2);
  EXPECT_EQ(lock.yPitch, 10);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(lock.pixels[i], 0);
  // Pixel (2,1) is written through the lock and must survive the unlock.
  lock.pixels[1 * 5 + 2] = 0x1234;
  // While locked nothing else may write, nor lock again.
  KitLockedPixels again;
  EXPECT_EQ(surface.LockPixels(again), kKitSurfaceLocked);
  EXPECT_EQ(surface.FillArea(nullptr, 0xFFFFFF), kKitSurfaceLocked);
  EXPECT_EQ(surface.WritePixel(0, 0, 0xFFFFFF), kKitSurfaceLocked);
  // Releasing the pixels is refused while locked too.
  EXPECT_EQ(surface.ReleasePixels(), kKitSurfaceLocked);
  EXPECT_EQ(surface.UnlockPixels(), kKitOk);
  // A second unlock reports that nothing is locked.
  EXPECT_EQ(surface.UnlockPixels(), kKitSurfaceNotLocked);
  EXPECT_EQ(PixelAt(surface, 2, 1), 0x1234);
}

TEST(KitSurface, SizesOutsideTheLimitsAreRefused) {
  KitSurface surface(&OpenContext());
  EXPECT_EQ(surface.CreateSurface(0, 4), kKitInvalidArg);
  EXPECT_EQ(surface.CreateSurface(4, -1), kKitInvalidArg);
  // 2^20 by 2^20 is over the size limit.
  EXPECT_EQ(surface.CreateSurface(1 << 20, 1 << 20), kKitInvalidArg);
  // Failed creates leave the surface without pixels.
  EXPECT_FALSE(surface.HasPixels());
}

TEST(KitSurface, DisplayOwnedSurfaceCannotBeReleasedOrReloaded) {
  KitSurface surface(&OpenContext());
  ASSERT_EQ(surface.CreateSurface(2, 2), kKitOk);
  surface.SetDisplayOwned(true);
  EXPECT_EQ(surface.ReleasePixels(), kKitDisplayOwned);
  const uint8_t junk[4] = {1, 2, 3, 4};
  // Loading is refused with kKitDisplayOwned even for junk bytes, and the pixels stay.
  EXPECT_EQ(surface.LoadImageBytes(junk, sizeof junk, 0), kKitDisplayOwned);
  EXPECT_TRUE(surface.HasPixels());
}

// Fills a 6x4 surface under a clip and returns which pixels were written.
std::vector<int> FillUnderClip(const Rect* clip) {
  KitSurface surface(&OpenContext());
  EXPECT_EQ(surface.CreateSurface(6, 4), kKitOk);
  surface.SetClipRect(clip);
  // A null area fills whatever the clip allows.
  surface.FillArea(nullptr, 0xFFFFFF);
  // A pixel left of the surface must land nowhere.
  surface.WritePixel(-1, 0, 0xFFFFFF);
  std::vector<int> written;
  for (int y = 0; y < 4; ++y) {
    // Pixels not written stay 0 because new surfaces are black.
    for (int x = 0; x < 6; ++x) written.push_back(PixelAt(surface, x, y) != 0);
  }
  return written;
}

TEST(KitSurface, ClipIsIntersectedWithTheSurface) {
  const Rect inside{1, 1, 3, 2};
  EXPECT_EQ(FillUnderClip(&inside), (std::vector<int>{0, 0, 0, 0, 0, 0,  //
                                                       0, 1, 1, 0, 0, 0,  //
                                                       0, 0, 0, 0, 0, 0,  //
                                                       0, 0, 0, 0, 0, 0}));
  // Clipped to the surface this leaves columns 4 and 5, rows 0 and 1.
  const Rect overhanging{4, -5, 100, 2};
  EXPECT_EQ(FillUnderClip(&overhanging), (std::vector<int>{0, 0, 0, 0, 1, 1,  //
                                                            0, 0, 0, 0, 1, 1,  //
                                                            0, 0, 0, 0, 0, 0,  //
                                                            0, 0, 0, 0, 0, 0}));
  const std::vector<int> nothing(24, 0);
  // Zero width, right before left and wholly outside all write nothing.
  const Rect empty{2, 2, 2, 3};
  const Rect inverted{5, 3, 1, 1};
  const Rect outside{10, 10, 20, 20};
  EXPECT_EQ(FillUnderClip(&empty), nothing);
  EXPECT_EQ(FillUnderClip(&inverted), nothing);
  EXPECT_EQ(FillUnderClip(&outside), nothing);
  EXPECT_EQ(FillUnderClip(nullptr), std::vector<int>(24, 1));

  KitSurface surface(&OpenContext());
  ASSERT_EQ(surface.CreateSurface(6, 4), kKitOk);
  surface.SetClipRect(&inverted);
  const Rect reported = surface.GetClipRect();
  // An inverted clip is reported as empty, not reordered.
  EXPECT_GE(reported.left, reported.right);
  surface.SetClipRect(nullptr);
  const Rect whole = surface.GetClipRect();
  // Clearing the clip gives back the whole surface.
  EXPECT_EQ(whole.right, 6);
  EXPECT_EQ(whole.bottom, 4);
}

TEST(KitSurface, FillAreaTakesTheRectangleInsideTheClip) {
  KitSurface surface(&OpenContext());
  ASSERT_EQ(surface.CreateSurface(4, 4), kKitOk);
  // Intersected with the 4x4 surface this leaves columns 0 to 1, rows 2 to 3; 0x0000FF is pure
  // red, pixel 0xF800.
  const Rect area{-3, 2, 2, 9};
  ASSERT_EQ(surface.FillArea(&area, 0x0000FF), kKitOk);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(PixelAt(surface, x, y), (x < 2 && y >= 2) ? 0xF800 : 0) << x << "," << y;
    }
  }
}

TEST(KitSurface, SavesAnEightBitRgbPngThatReadsBack) {
  KitSurface surface(&OpenContext());
  ASSERT_EQ(surface.CreateSurface(3, 2), kKitOk);
  surface.WritePixel(0, 0, 0x0000FF);
  surface.WritePixel(1, 0, 0x00FF00);
  surface.WritePixel(2, 0, 0xFF0000);
  surface.WritePixel(0, 1, 0xFFFFFF);
  surface.WritePixel(1, 1, 0x7D7D7D);
  const std::filesystem::path file = "saved.png";
  // A host path, not a device path.
  ASSERT_EQ(surface.SaveImageFileHost(file, kImageFormatPng), kKitOk);

  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 33u);
  // IHDR: bit depth 8, colour type 2 (RGB).
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 2);
  DecodedImage image;
  ASSERT_EQ(DecodePng(bytes.data(), bytes.size(), image), kKitOk);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  // Every surface pixel must come back exactly, including the unwritten black one at (2,1).
  for (int i = 0; i < 6; ++i) EXPECT_EQ(image.pixels[i], surface.PixelData()[i]) << i;

  // Format value 1 is refused as an invalid argument.
  EXPECT_EQ(surface.SaveImageFileHost(file, 1), kKitInvalidArg);
  KitSurface empty(&OpenContext());
  EXPECT_EQ(empty.SaveImageFileHost(file, kImageFormatPng), kKitNoPixels);
  // A missing parent folder reports a write failure.
  EXPECT_EQ(surface.SaveImageFileHost("no-such-folder/x.png", kImageFormatPng), kKitWriteFailed);
}

}  // namespace
}  // namespace qm

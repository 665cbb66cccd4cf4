/*
 * Checks LoadImageFromPack, which opens a pack entry and decodes it into a KitSurface. A stored
 * BMP and a compressed PNG must decode to the expected reduced colours, each refusal must give its
 * own result code, and a crafted entry size must be refused. The fixture opens the context's
 * display because a surface on a closed display is refused, and after every load no stream may be
 * left open on the pack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "PackFixtures.h"
#include "ui/pack/ResourcePackImage.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/PngCodec.h"

namespace qm {
namespace {

// A 2x1 24-bit BMP: red then a grey with low bits set.
std::vector<uint8_t> TinyBmp() {
  // 62 bytes: a 54-byte header, then one row of two 3-byte pixels padded to 8 bytes. With a height
  // of 1, the row order doesn't matter.
  std::vector<uint8_t> b(62, 0);
  b[0] = 'B';
  b[1] = 'M';
  test::PutU32(b, 2, 62);
  test::PutU32(b, 10, 54);  // pixel data offset
  test::PutU32(b, 14, 40);  // header size
  test::PutU32(b, 18, 2);   // width
  test::PutU32(b, 22, 1);   // height
  b[26] = 1;                // planes
  b[28] = 24;               // bits per pixel
  // 0x7D is 0111 1101, so its low bits are lost when colours are reduced; that is why the checks
  // compare against ReduceColor rather than raw values.
  const uint8_t pixels[] = {0x00, 0x00, 0xFF, 0x7D, 0x7D, 0x7D};  // blue, green, red order
  std::copy(std::begin(pixels), std::end(pixels), b.begin() + 54);
  return b;
}

class PackImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    context.SetDisplayOpen(true);
    KitSurface source(&context);
    ASSERT_EQ(source.CreateSurface(3, 2), kKitOk);
    // Pixel 5, the last of the 3x2 image, is the one checked after decoding.
    source.FillArea(nullptr, 0x00FF00);
    std::vector<uint8_t> png;
    ASSERT_EQ(EncodePng(3, 2, source.PixelData(), png), kKitOk);
    PackWriter writer;
    ASSERT_EQ(writer.AddFile("/Tiny.bmp", TinyBmp(), false), kKitOk);
    ASSERT_EQ(writer.AddFile("/vga/Tiny.png", png, true), kKitOk);
    ASSERT_EQ(writer.AddFile("/junk.png", test::Bytes("not an image"), true), kKitOk);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(writer.Build(bytes), kKitOk);
    ASSERT_EQ(pack.OpenHostFile(test::WritePackBytes(bytes, "images.pack")), kKitOk);
  }
  KitContext context;
  ResourcePack pack;
};

TEST_F(PackImageTest, StoredAndCompressedImagesDecode) {
  KitSurface bmp(&context);
  ASSERT_EQ(LoadImageFromPack(&bmp, 0x100, &pack, u"/Tiny.bmp"), kKitOk);
  ASSERT_EQ(bmp.GetWidth(), 2);
  // The pixel stored as 00 00 FF in BGR order is compared with 0x0000FF, so these colour values
  // hold red in the low byte.
  EXPECT_EQ(bmp.PixelData()[0], ReduceColor(0x0000FF));
  EXPECT_EQ(bmp.PixelData()[1], ReduceColor(0x7D7D7D));
  KitSurface png(&context);
  ASSERT_EQ(LoadImageFromPack(&png, 0x100, &pack, u"/vga/Tiny.png"), kKitOk);
  EXPECT_EQ(png.GetWidth(), 3);
  EXPECT_EQ(png.GetHeight(), 2);
  EXPECT_EQ(png.PixelData()[5], ReduceColor(0x00FF00));
  // Each load closes the reader it opened.
  EXPECT_EQ(pack.GetOpenStreamCount(), 0);
}

TEST_F(PackImageTest, ResultCodes) {
  KitSurface surface(&context);
  EXPECT_EQ(LoadImageFromPack(&surface, 0, nullptr, u"/Tiny.bmp"), kKitInvalidArg);
  EXPECT_EQ(LoadImageFromPack(&surface, 0, &pack, nullptr), kKitInvalidArg);
  EXPECT_EQ(LoadImageFromPack(&surface, 0, &pack, u"/tiny.bmp"), kPackPathNotFound);
  // A compressed entry that isn't an image fails to decode and leaves the surface without pixels.
  EXPECT_EQ(LoadImageFromPack(&surface, 0, &pack, u"/junk.png"), kKitBadImage);
  EXPECT_FALSE(surface.HasPixels());
  EXPECT_EQ(pack.GetOpenStreamCount(), 0);

  KitContext closed;
  KitSurface noDisplay(&closed);
  EXPECT_EQ(LoadImageFromPack(&noDisplay, 0, &pack, u"/Tiny.bmp"), kKitDisplayNotOpen);

  KitSurface locked(&context);
  ASSERT_EQ(locked.CreateSurface(1, 1), kKitOk);
  KitLockedPixels lock;
  ASSERT_EQ(locked.LockPixels(lock), kKitOk);
  EXPECT_EQ(LoadImageFromPack(&locked, 0, &pack, u"/Tiny.bmp"), kKitSurfaceLocked);
  locked.UnlockPixels();

  KitSurface backBuffer(&context);
  ASSERT_EQ(backBuffer.CreateSurface(1, 1), kKitOk);
  backBuffer.SetDisplayOwned(true);
  EXPECT_EQ(LoadImageFromPack(&backBuffer, 0, &pack, u"/Tiny.bmp"), kKitDisplayOwned);

  PackEntryReader reader;
  // A reader that was never opened is refused before any decoding.
  EXPECT_EQ(LoadImageFromPackEntry(&surface, 0, &reader), kPackStreamNotOpen);
  pack.Close();
  EXPECT_EQ(LoadImageFromPack(&surface, 0, &pack, u"/Tiny.bmp"), kPackNotMapped);
}

TEST_F(PackImageTest, ACompressedEntryClaimingAHugeSizeIsRefusedBeforeAllocating) {
  PackWriter writer;
  ASSERT_EQ(writer.AddFile("/i", test::Bytes("tiny"), true), kKitOk);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(writer.Build(bytes), kKitOk);
  // Offset 20 is the size word of the only entry: 12 header bytes, 4 for the root node (count,
  // length byte, '/'), then 0xFFFF, the length byte and 'i'. The claimed size becomes 0xFFFFFFF0
  // while the stored data stays a few bytes.
  test::PutU32(bytes, 12 + 4 + 4, 0xFFFFFFF0u);
  ResourcePack crafted;
  ASSERT_EQ(crafted.OpenHostFile(test::WritePackBytes(bytes, "huge.pack")), kKitOk);
  KitSurface surface(&context);
  EXPECT_EQ(LoadImageFromPack(&surface, 0, &crafted, u"/i"), kPackCorruptData);
}

}  // namespace
}  // namespace qm

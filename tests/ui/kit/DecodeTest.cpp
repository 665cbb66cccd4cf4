/*
 * Checks that KitDecodeImage turns BMP, PNG and JPEG bytes into packed 16-bit pixels, and that
 * short, damaged or unrecognised input comes back as kKitBadImage. Test images come from the
 * ImageFixtures builders, so each case knows its source colours and compares against PackRgb8 of
 * them, composited onto black where there is alpha. The last test goes through KitSurface instead,
 * loading and saving by device-style paths that resolve under a host folder named by an
 * environment variable, which it sets first and clears at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ImageFixtures.h"
#include "KitTestSupport.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/PngCodec.h"

namespace qm {
namespace {

using test::MakeBmp;
using test::OpenContext;
using test::PixelAt;
using test::Rgb;

// Four pixels chosen so that truncation shows: every channel has low bits set.
const std::vector<Rgb> kPixels = {{0xFF, 0x07, 0x0F}, {0x0C, 0xFE, 0x81}, {0x7D, 0x7D, 0x7D}, {0x08, 0x04, 0x08}};

// The expected value is whatever PackRgb8 makes of the three channels, so these tests follow that
// packing rather than fixing bit patterns here.
uint16_t Expected(const Rgb& c) { return PackRgb8(c.r, c.g, c.b); }

// Compares in source order, so the decoder must hand back rows top to bottom whatever the file's
// row order; on a mismatch the pixel index is printed.
void ExpectPixels(const DecodedImage& image, const std::vector<Rgb>& pixels) {
  ASSERT_EQ(image.pixels.size(), pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(image.pixels[i], Expected(pixels[i])) << i;
}

TEST(KitDecode, BmpDepthsAndRowOrders) {
  struct Case {
    const char* what;
    int height;
    int bits;
  };
  // A negative height marks a top-down BMP, and both orders must give the same top-to-bottom
  // pixels; the 32-bit case carries a zero fourth byte per pixel that must be skipped.
  for (const Case& c : {Case{"24 bottom-up", 2, 24}, Case{"24 top-down", -2, 24}, Case{"32", 2, 32}}) {
    DecodedImage image;
    const auto bmp = MakeBmp(2, c.height, c.bits, kPixels);
    ASSERT_EQ(KitDecodeImage(bmp.data(), bmp.size(), image), kKitOk) << c.what;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    ExpectPixels(image, kPixels);
  }
  // RGB565 bit fields come back bit for bit.
  const std::vector<Rgb> exact = {{0xF8, 0x04, 0x08}, {0x08, 0xFC, 0x80}, {0x78, 0x7C, 0x78}, {0, 0, 0}};
  DecodedImage image;
  // Each channel here is a multiple of its RGB565 step (8, 4, 8), so MakeBmp's packing and the
  // decoder's unpacking lose nothing and the comparison is exact.
  const auto bmp16 = MakeBmp(2, 2, 16, exact);
  ASSERT_EQ(KitDecodeImage(bmp16.data(), bmp16.size(), image), kKitOk);
  ExpectPixels(image, exact);

  const std::vector<Rgb> palette = {{0, 0, 0}, {0xFF, 0x00, 0xFF}, {0x12, 0x34, 0x56}};
  // A 3x1 top-down 8-bit image whose indices run 2, 1, 0, so the decoded row is the palette
  // reversed; no direct pixels are passed.
  const auto bmp8 = MakeBmp(3, -1, 8, {}, palette, {2, 1, 0});
  ASSERT_EQ(KitDecodeImage(bmp8.data(), bmp8.size(), image), kKitOk);
  ExpectPixels(image, {palette[2], palette[1], palette[0]});
}

TEST(KitDecode, BrokenBmpsAreRefusedWithoutReadingPastTheData) {
  const auto good = MakeBmp(2, 2, 24, kPixels);
  DecodedImage image;
  // Every proper prefix of a valid file, from zero bytes to one short of the end, must be refused
  // and leave no pixels behind.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    EXPECT_EQ(KitDecodeImage(good.data(), cut, image), kKitBadImage) << cut;
    EXPECT_TRUE(image.pixels.empty());
  }
  auto huge = good;
  // In MakeBmp's layout the 14-byte file header and the 4-byte header size put the width at bytes
  // 18 to 21; setting its low and high bytes makes it far too large.
  huge[18] = 0xFF;  // width 255 * 2^24
  huge[21] = 0x7F;
  EXPECT_EQ(KitDecodeImage(huge.data(), huge.size(), image), kKitBadImage);
  auto rle = good;
  // Byte 30 is the compression field, after width, height, planes and bit count.
  rle[30] = 1;  // run-length compression
  EXPECT_EQ(KitDecodeImage(rle.data(), rle.size(), image), kKitBadImage);
  // A palette index beyond the palette reads as black.
  const auto bmp8 = MakeBmp(1, 1, 8, {}, {{0xFF, 0xFF, 0xFF}}, {7});
  ASSERT_EQ(KitDecodeImage(bmp8.data(), bmp8.size(), image), kKitOk);
  EXPECT_EQ(image.pixels[0], 0);
}

TEST(KitDecode, PngTruncatesAndCompositesTransparencyOntoBlack) {
  // Pixels 0 and 1 are kPixels[0] and kPixels[1] fully opaque; pixel 2 is white at alpha 0 and
  // pixel 3 white at alpha 0x80.
  const std::vector<uint8_t> rgba = {0xFF, 0x07, 0x0F, 0xFF, 0x0C, 0xFE, 0x81, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x80};
  const auto png = test::MakeRgbaPng(2, 2, rgba);
  DecodedImage image;
  ASSERT_EQ(KitDecodeImage(png.data(), png.size(), image), kKitOk);
  ASSERT_EQ(image.width, 2);
  EXPECT_EQ(image.pixels[0], Expected(kPixels[0]));
  EXPECT_EQ(image.pixels[1], Expected(kPixels[1]));
  EXPECT_EQ(image.pixels[2], 0x0000);  // fully transparent: the colour key
  // White at alpha 0x80 over black: 255 * 128 / 255 gives 0x80 in each channel.
  EXPECT_EQ(image.pixels[3], PackRgb8(0x80, 0x80, 0x80));

  // Cuts: empty, the 8-byte signature alone, inside IHDR, mid-file and inside the last chunks.
  for (size_t cut : {size_t{0}, size_t{8}, size_t{20}, png.size() / 2, png.size() - 13}) {
    EXPECT_EQ(KitDecodeImage(png.data(), cut, image), kKitBadImage) << cut;
  }
  auto damaged = png;
  // Flipping bits mid-file breaks a chunk's CRC or the compressed data.
  damaged[damaged.size() / 2 + 8] ^= 0x55;
  EXPECT_EQ(KitDecodeImage(damaged.data(), damaged.size(), image), kKitBadImage);
}

// The same visible pixels in every layout decode alike: grey and RGB, with
// and without alpha, as the simplified writer makes them (marked sRGB) and
// as the skin's are written (no colour-space chunk, read row by row),
// interlaced or not; alpha is composited onto black.
TEST(KitDecode, PngLayoutsGiveTheSamePixels) {
  // 37 x 2: rows of two sixteen-pixel steps and five pixels more.
  constexpr int kWidth = 37;
  std::vector<Rgb> rgb = {kPixels[0], kPixels[1], kPixels[2], kPixels[3], {0x00, 0x00, 0x00}, {0xF8, 0xFC, 0xF8}};
  // A linear congruential generator with a fixed seed fills the two rows after the six chosen
  // colours, so the data is the same on every run.
  for (uint32_t seed = 3; rgb.size() < 2 * kWidth;) {
    seed = seed * 1103515245u + 12345u;
    rgb.push_back({static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8)});
  }
  // Seven alphas cycle over the 74 pixels: opaque, half, zero, a low value and one step below
  // opaque.
  const uint8_t alphas[] = {0xFF, 0x80, 0x00, 0xFF, 0xFF, 0x33, 0xFE};
  enum Writer { kSimplified, kPlain, kPlainInterlaced };
  struct Layout {
    const char* what;
    int channels;
    Writer writer;
  };
  const Layout layouts[] = {{"grey", 1, kSimplified},         {"grey+alpha", 2, kSimplified},
                            {"RGB", 3, kSimplified},          {"RGBA", 4, kSimplified},
                            {"plain RGB", 3, kPlain},         {"plain RGBA", 4, kPlain},
                            {"interlaced RGB", 3, kPlainInterlaced}, {"interlaced RGBA", 4, kPlainInterlaced}};
  for (const Layout& layout : layouts) {
    const bool grey = layout.channels < 3;
    // Grey+alpha and RGBA, the 2- and 4-channel layouts, are the ones with alpha.
    const bool withAlpha = layout.channels % 2 == 0;
    std::vector<uint8_t> samples;
    std::vector<uint16_t> expected;
    for (size_t i = 0; i < rgb.size(); ++i) {
      // Grey layouts take green as the grey level and expect it in all three channels.
      const Rgb c = grey ? Rgb{rgb[i].g, rgb[i].g, rgb[i].g} : rgb[i];
      if (grey) {
        samples.push_back(c.r);
      } else {
        samples.insert(samples.end(), {c.r, c.g, c.b});
      }
      const uint32_t a = withAlpha ? alphas[i % std::size(alphas)] : 0xFF;
      if (withAlpha) samples.push_back(static_cast<uint8_t>(a));
      // The colour scaled by alpha onto black: kPixels[1] red 0x0C at alpha 0x80 gives 12 * 128 /
      // 255 = 6; opaque pixels pass unchanged.
      expected.push_back(PackRgb8(c.r * a / 255, c.g * a / 255, c.b * a / 255));
    }
    const auto png = layout.writer == kSimplified
                         ? test::MakePng(kWidth, 2, layout.channels, samples)
                         : test::MakePlainPng(kWidth, 2, layout.channels, samples, layout.writer == kPlainInterlaced);
    DecodedImage image;
    ASSERT_EQ(KitDecodeImage(png.data(), png.size(), image), kKitOk) << layout.what;
    EXPECT_EQ(image.width, kWidth) << layout.what;
    EXPECT_EQ(image.height, 2) << layout.what;
    EXPECT_EQ(image.pixels, expected) << layout.what;
  }
}

// A plain image read row by row is refused as the others are when it is cut
// short or damaged (the chunks' CRCs guard it), and reports nothing on stderr.
TEST(KitDecode, BrokenPlainPngsAreRefused) {
  std::vector<uint8_t> samples;
  // A 16x16 RGB image filled with a byte ramp that wraps, so the compressed data is not trivial.
  for (int i = 0; i < 16 * 16 * 3; ++i) samples.push_back(static_cast<uint8_t>(i * 37));
  const auto png = test::MakePlainPng(16, 16, 3, samples);
  DecodedImage image;
  ASSERT_EQ(KitDecodeImage(png.data(), png.size(), image), kKitOk);
  // Stderr is captured around the failing decodes so that any message printed by libpng or the
  // decoder makes the final check fail.
  testing::internal::CaptureStderr();
  // 8 is the signature alone and 33 ends right after IHDR (8 + 25 bytes); size - 13 stops inside
  // the last IDAT CRC before the 12-byte IEND, and size - 1 drops IEND's last CRC byte.
  for (size_t cut : {size_t{8}, size_t{33}, size_t{40}, png.size() / 2, png.size() - 13, png.size() - 1}) {
    EXPECT_EQ(KitDecodeImage(png.data(), cut, image), kKitBadImage) << cut;
  }
  // Byte 20 is the first height byte in IHDR, and size - 16 is the first byte of the last IDAT
  // CRC; each flip must be caught.
  for (size_t at : {size_t{20}, png.size() / 2, png.size() - 16}) {
    auto damaged = png;
    damaged[at] ^= 0x55;
    EXPECT_EQ(KitDecodeImage(damaged.data(), damaged.size(), image), kKitBadImage) << at;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(KitDecode, JpegDecodesNearItsColour) {
  // 16x8 is a whole number of 8x8 blocks.
  const auto jpeg = test::MakeFlatJpeg(16, 8, {0xC0, 0x40, 0x20});
  DecodedImage image;
  ASSERT_EQ(KitDecodeImage(jpeg.data(), jpeg.size(), image), kKitOk);
  EXPECT_EQ(image.width, 16);
  EXPECT_EQ(image.height, 8);
  for (uint16_t pixel : image.pixels) {
    // Each 565 field may differ by one step from the truncated source because JPEG is lossy even
    // at quality 100: red 0xC0 >> 3 = 24, green 0x40 >> 2 = 16, blue 0x20 >> 3 = 4.
    EXPECT_NEAR(pixel >> 11, 0xC0 >> 3, 1);
    EXPECT_NEAR((pixel >> 5) & 0x3F, 0x40 >> 2, 1);
    EXPECT_NEAR(pixel & 0x1F, 0x20 >> 3, 1);
  }
  // Ten bytes cannot hold the headers a decode needs.
  EXPECT_EQ(KitDecodeImage(jpeg.data(), 10, image), kKitBadImage);
  // A cut-off scan decodes whatever is there instead of failing or crashing.
  EXPECT_EQ(KitDecodeImage(jpeg.data(), jpeg.size() - 2, image), kKitOk);
}

TEST(KitDecode, FormatIsTakenFromTheContentNotTheName) {
  // Content that is not BMP, PNG or JPEG is refused whatever it claims to be.
  const uint8_t text[] = "GIF89a not supported";
  DecodedImage image;
  EXPECT_EQ(KitDecodeImage(text, sizeof text, image), kKitBadImage);
  // A null pointer with zero length is refused as well.
  EXPECT_EQ(KitDecodeImage(nullptr, 0, image), kKitBadImage);

  const std::filesystem::path root = std::filesystem::absolute("device");
  // Device paths resolve under this host folder; the overwrite flag replaces any value left by an
  // earlier test.
  setenv("QUENMORAL_ROOT", root.c_str(), 1);
  const std::filesystem::path folder = root / "Program Files" / "Quenmoral";
  std::filesystem::create_directories(folder);
  const auto bmp = MakeBmp(2, 2, 24, kPixels);
  // BMP bytes under a .png name, so the load has to go by content.
  std::ofstream(folder / "Looks.png", std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()),
                                                                static_cast<std::streamsize>(bmp.size()));
  KitSurface surface(&OpenContext());
  // A bare file name is looked up in the program folder under the root.
  ASSERT_EQ(surface.LoadImageFile(u"Looks.png", 1), kKitOk);
  // Pixel (1,1) of the 2x2 image is the fourth colour, bottom right.
  EXPECT_EQ(PixelAt(surface, 1, 1), Expected(kPixels[3]));
  // A full backslash device path reaches the same file.
  ASSERT_EQ(surface.LoadImageFile(u"\\Program Files\\Quenmoral\\Looks.png", 1), kKitOk);
  KitSurface other(&OpenContext());
  EXPECT_EQ(other.LoadImageFile(u"Missing.png", 1), kKitFileMissing);
  EXPECT_EQ(other.LoadImageFile(u"..\\..\\etc\\passwd", 1), kKitFileMissing);
  EXPECT_FALSE(other.HasPixels());

  // Saving through a system path lands under the device root.
  std::filesystem::create_directories(root / "My Documents");
  // The device path maps under the root, which is why My Documents was created there first.
  ASSERT_EQ(surface.SaveImageFile(u"\\My Documents\\shot0.png", kImageFormatPng), kKitOk);
  EXPECT_TRUE(std::filesystem::exists(root / "My Documents" / "shot0.png"));
  // Cleared so later tests do not inherit the mapping.
  unsetenv("QUENMORAL_ROOT");
}

}  // namespace
}  // namespace qm

// Writes a starting corpus for the fuzzers: small PNG and BMP images and a
// pack holding them stored and compressed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ui/pack/PackWriter.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitPath.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/PngCodec.h"

namespace {

// Builds an uncompressed 24-bit BMP: a 54-byte header (14-byte file header plus 40-byte info
// header), then rows padded to a multiple of 4 bytes.
std::vector<uint8_t> Bmp24(int width, int height) {
  // Example: width 3 gives 9 bytes of pixels, rounded up to a 12-byte stride; a 3x2 image is then
  // 54 + 24 = 78 bytes.
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> b(54 + stride * static_cast<uint32_t>(height), 0);
  auto put = [&](size_t at, uint32_t v) {
    // Header fields are little-endian, lowest byte first.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<uint32_t>(b.size()));
  put(10, 54);
  put(14, 40);
  put(18, static_cast<uint32_t>(width));
  put(22, static_cast<uint32_t>(height));
  b[26] = 1;
  b[28] = 24;
  // Fills pixels and row padding alike with a varied byte pattern.
  for (size_t i = 54; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 37);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  // Takes an image directory and a pack directory; returns 2 on bad arguments and 1 when a file
  // cannot be written.
  if (argc != 3) return 2;
  const std::filesystem::path images = argv[1];
  const std::filesystem::path packs = argv[2];
  std::filesystem::create_directories(images);
  std::filesystem::create_directories(packs);
  qm::KitContext context;
  context.SetDisplayOpen(true);
  qm::KitSurface surface(&context);
  surface.CreateSurface(5, 3);
  surface.WritePixel(1, 1, 0x123456);
  std::vector<uint8_t> png;
  qm::EncodePng(5, 3, surface.PixelData(), png);
  const std::vector<uint8_t> bmp = Bmp24(3, 2);
  if (qm::KitWriteFileAtomically(images / "seed.png", png) != qm::kKitOk) return 1;
  if (qm::KitWriteFileAtomically(images / "seed.bmp", bmp) != qm::kKitOk) return 1;
  qm::PackWriter writer;
  // Covers a stored entry at the root and compressed ones one and two folders deep.
  writer.AddFile("/Seed.bmp", bmp, false);
  writer.AddFile("/vga/Seed.png", png, true);
  writer.AddFile("/vga/deeper/text", std::vector<uint8_t>(300, 'a'), true);
  return writer.WriteHostFile(packs / "seed.pack") == qm::kKitOk ? 0 : 1;
}

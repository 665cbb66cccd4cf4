// The built skin: "manifold" and the loose landscape images opened with the
// real pack reader and image decoder, checked against the sizes and frame
// counts the controls' layouts need.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/pack/PackEntryReader.h"
#include "ui/pack/ResourcePack.h"
#include "ui/graphics/ImageDecode.h"
#include "SkinImages.h"
#include "tests/ScratchFolder.h"

namespace qm {
namespace {

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

class SkinPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pack_ = new ResourcePack;
    ASSERT_EQ(pack_->OpenHostFile(kProgramDir / "manifold"), 0) << "the build writes app/manifold";
  }
  static void TearDownTestSuite() {
    pack_->Close();
    delete pack_;
    pack_ = nullptr;
  }

  // The entry's bytes, and whether the pack stores it compressed.
  static std::vector<uint8_t> Entry(const std::string& path, bool* compressed = nullptr) {
    PackEntryReader reader;
    const std::u16string wide = Wide(path);
    EXPECT_EQ(reader.Open(pack_, wide.c_str()), 0) << path;
    uint32_t size = 0;
    bool packed = false;
    EXPECT_EQ(reader.GetSize(&size, &packed), 0) << path;
    std::vector<uint8_t> bytes(size);
    uint32_t got = size;
    EXPECT_EQ(reader.Read(bytes.data(), &got), 0) << path;
    EXPECT_EQ(got, size) << path;
    if (compressed) *compressed = packed;
    return bytes;
  }

  static DecodedImage Image(const std::string& path) {
    const auto bytes = Entry(path);
    DecodedImage img;
    EXPECT_EQ(KitDecodeImage(bytes.data(), bytes.size(), img), 0) << path;
    return img;
  }

  static inline ResourcePack* pack_ = nullptr;
};

std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FrameHasOpaquePixel(const DecodedImage& img, int frame, int frames) {
  const int w = img.width / frames;
  for (int y = 0; y < img.height; ++y)
    for (int x = frame * w; x < (frame + 1) * w; ++x)
      if (img.pixels[static_cast<size_t>(y) * img.width + x] != 0) return true;
  return false;
}

TEST_F(SkinPack, HoldsEveryImageAtItsSizeWithWholeFrames) {
  bool stored = false, compressed = false;
  for (const auto& e : kPackImages) {
    SCOPED_TRACE(e.path);
    bool packed = false;
    Entry(e.path, &packed);
    (packed ? compressed : stored) = true;
    const DecodedImage img = Image(e.path);
    EXPECT_EQ(img.width, e.width);
    EXPECT_EQ(img.height, e.height);
    EXPECT_EQ(img.width % e.frames, 0);
  }
  // Both read paths of the reader are used by the real skin.
  EXPECT_TRUE(stored);
  EXPECT_TRUE(compressed);
}

TEST_F(SkinPack, PathsAreExactBytes) {
  const PackNode* node = nullptr;
  EXPECT_NE(FindPackEntry("/TextBox.bmp", pack_->GetRoot(), node), 0);  // the small one is "Textbox"
  EXPECT_NE(FindPackEntry("/vga/Textbox.png", pack_->GetRoot(), node), 0);
  EXPECT_NE(FindPackEntry("/vga/Divider.png", pack_->GetRoot(), node), 0);  // one divider for both skins
  EXPECT_EQ(FindPackEntry("/vga/ScrollBar.png", pack_->GetRoot(), node), 0);
}

TEST_F(SkinPack, LooseLandscapeImagesLieBesideTheProgram) {
  for (const auto& e : kLooseImages) {
    SCOPED_TRACE(e.path);
    const auto bytes = ReadFile(kProgramDir / e.path);
    DecodedImage img;
    ASSERT_EQ(KitDecodeImage(bytes.data(), bytes.size(), img), 0);
    EXPECT_EQ(img.width, e.width);
    EXPECT_EQ(img.height, e.height);
    EXPECT_EQ(img.width % e.frames, 0);
    for (int f = 0; f < e.frames; ++f) EXPECT_TRUE(FrameHasOpaquePixel(img, f, e.frames)) << "frame " << f;
  }
}

TEST_F(SkinPack, LayoutsFitTheirImages) {
  for (const char* dir : {"/", "/vga/"}) {
    SCOPED_TRACE(dir);
    const bool vga = std::string(dir) == "/vga/";
    const std::string ext = vga ? ".png" : ".bmp";
    const int s = vga ? 2 : 1, screen = 240 * s;
    const DecodedImage cell = Image(std::string(dir) + "SmallButton" + ext);
    EXPECT_EQ(12 * (cell.width / 3), screen) << "twelve tool-bar cells fill the width";
    const DecodedImage close = Image(std::string(dir) + "CloseButton" + ext);
    EXPECT_EQ(close.width / 2, cell.width / 3);
    EXPECT_EQ(close.height, cell.height);
    // Icons are drawn at (2, 2), (5, 4) on VGA, inside the cell.
    const DecodedImage icons = Image(std::string(dir) + "ImageList" + ext);
    EXPECT_LE(icons.width / 39 + 2 * (vga ? 5 : 2), cell.width / 3);
    EXPECT_LE(icons.height + 2 * (vga ? 4 : 2), cell.height);
    EXPECT_LE(Image(std::string(dir) + "Button" + ext).width / 2, 60 * s);
    const int tabs = Image(std::string(dir) + "TabControlLeft" + ext).width +
                     5 * Image(std::string(dir) + "TabControlButton" + ext).width +
                     Image(std::string(dir) + "TabControlRight" + ext).width;
    EXPECT_EQ(tabs, screen);
    EXPECT_EQ(Image(std::string(dir) + "TabControlCircuit" + ext).width,
              Image(std::string(dir) + "TabControlButton" + ext).width);
    EXPECT_LE(Image(std::string(dir) + "MenuSystemIconList" + ext).width / 4, vga ? 44 : 20);
  }
  // Slider thumbs sit inside their tracks: a horizontal one at twice the
  // cross offset (1, 2 on VGA), a vertical one at the offset (2, 4).
  EXPECT_LE(Image("/Slider.bmp").height + 2 * 2, Image("/SlideBar.bmp").height);
  EXPECT_LE(Image("/vga/Slider.png").height + 2 * 4, Image("/vga/ScrollBar.png").height);
  EXPECT_LE(Image("/VerticalSlider.bmp").width + 2 * 2, Image("/VerticalSlideBar.bmp").width);
  EXPECT_LE(Image("/vga/VerticalSlider.png").width + 2 * 4, Image("/vga/VerticalScrollBar.png").width);
  EXPECT_EQ(Image("/vga/VerticalScrollBar.png").height, 640);

  // Key-pad highlights step from key to key by their own size: key width + 7
  // by key height - 5 on the small pads, + 16 by - 9 on the VGA ones.
  const DecodedImage pad = Image("/CalculatorButtonPad.bmp"), lit = Image("/ButtonPadCircuits.bmp");
  EXPECT_EQ(lit.width - 7, (pad.width - 6) / 7);
  EXPECT_EQ(lit.height + 5, (pad.height - 1) / 6);
  const DecodedImage wide = Image("/CalculatorButtonPad480.bmp");
  EXPECT_EQ(lit.width - 7, (wide.width - 6) / 14);
  // The small landscape pad (9 x 4, side margin 21) has the portrait pad's
  // key size, so the portrait highlight lights its keys.
  const DecodedImage smallLandscape = Image("/CalculatorButtonPad320.bmp");
  EXPECT_EQ(lit.width - 7, (smallLandscape.width - 21) / 9);
  EXPECT_EQ(lit.height + 5, (smallLandscape.height - 1) / 4);
  const DecodedImage vgaPad = Image("/vga/CalculatorButtonPad.png"), vgaLit = Image("/vga/ButtonPadCircuits.png");
  EXPECT_EQ(vgaLit.width - 16, (vgaPad.width - 12) / 7);
  EXPECT_EQ(vgaLit.height + 9, (vgaPad.height - 8) / 6);
  const auto landscapeBytes = ReadFile(kProgramDir / "Landscape/CalculatorButtonPad.png");
  const auto landscapeLitBytes = ReadFile(kProgramDir / "ButtonPadCircuits.png");
  DecodedImage landscape, landscapeLit;
  ASSERT_EQ(KitDecodeImage(landscapeBytes.data(), landscapeBytes.size(), landscape), 0);
  ASSERT_EQ(KitDecodeImage(landscapeLitBytes.data(), landscapeLitBytes.size(), landscapeLit), 0);
  EXPECT_EQ(landscapeLit.width - 16, (landscape.width - 42) / 9);
  EXPECT_EQ(landscapeLit.height + 9, (landscape.height - 8) / 4);
  // Keyboards: 11 keys at a pitch of 21 (42), 6 rows.
  EXPECT_GE(Image("/Keyboard.bmp").width, 11 * 21);
  EXPECT_GE(Image("/Keyboard.bmp").height, 6 * 21);
  EXPECT_GE(Image("/vga/Keyboard.png").height, 6 * 42);
}

TEST_F(SkinPack, EveryFrameShowsSomething) {
  for (const auto& e : kPackImages) {
    SCOPED_TRACE(e.path);
    const DecodedImage img = Image(e.path);
    for (int f = 0; f < e.frames; ++f) {
      const bool unusedIcon = std::string(e.path).find("/ImageList") != std::string::npos &&
                              (f == 10 || f == 11 || f == 12 || f == 24 || f == 25);
      if (!unusedIcon) {
        EXPECT_TRUE(FrameHasOpaquePixel(img, f, e.frames)) << "frame " << f;
      }
    }
  }
}

// Black is every sprite's colour key: any pixel that reduces to RGB565 0 is
// not drawn. Images that fill their area (pads, keyboards, bars, splash
// pictures) must therefore have no such pixel at all.
TEST_F(SkinPack, SolidImagesHaveNoKeyPixels) {
  for (const char* path : {"/CalculatorButtonPad.bmp", "/CalculatorButtonPad480.bmp", "/CalculatorButtonPad320.bmp",
                           "/vga/CalculatorButtonPad.png", "/Keyboard.bmp", "/Keyboard480.bmp", "/vga/Keyboard.png",
                           "/vga/Keyboard480.png", "/MainMenu.bmp", "/MainMenu480.bmp", "/MainMenu320.bmp",
                           "/vga/MainMenu.png", "/Divider.bmp", "/Quenmoral.jpg", "/QuenmoralVga.jpg"}) {
    SCOPED_TRACE(path);
    const DecodedImage img = Image(path);
    size_t keyed = 0;
    for (uint16_t p : img.pixels) keyed += p == 0;
    EXPECT_EQ(keyed, 0u);
  }
}

// In the BMP files themselves, a pixel is either exactly the key or clearly
// above it: a dark pixel meant to show never falls into the key.
TEST_F(SkinPack, BmpPixelsAreTheKeyOrVisible) {
  for (const auto& e : kPackImages) {
    const std::string path = e.path;
    if (path.size() < 4 || path.substr(path.size() - 4) != ".bmp" || path == "/Font.bmp") continue;
    SCOPED_TRACE(path);
    const auto bytes = Entry(path);
    ASSERT_GE(bytes.size(), 54u);
    const uint32_t offset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | bytes[13] << 24;
    ASSERT_EQ(bytes[28], 24) << "24-bit pixels";
    const size_t row = (static_cast<size_t>(e.width) * 3 + 3) & ~size_t{3};
    ASSERT_GE(bytes.size(), offset + row * e.height);
    size_t bad = 0;
    for (int y = 0; y < e.height; ++y)
      for (int x = 0; x < e.width; ++x) {
        const uint8_t* p = &bytes[offset + y * row + x * 3];  // blue, green, red
        const bool key = p[2] < 8 && p[1] < 4 && p[0] < 8;
        bad += key && (p[0] | p[1] | p[2]) != 0;
      }
    EXPECT_EQ(bad, 0u);
  }
}

// Drawing and packing again from the same sources gives the same pack, byte
// for byte.
TEST(SkinBuild, IsDeterministic) {
  namespace fs = std::filesystem;
  const fs::path bin(QM_BINARY_DIR), src(QM_SOURCE_DIR);
  const test::ScratchFolder scratch("qm-skin-redraw");
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path work = scratch.Path();
  auto quoted = [](const fs::path& p) { return "'" + p.string() + "'"; };
  const std::string draw = quoted(bin / "skin" / "qm_skin_art") + " " + quoted(src / "skin/font/glyphs.txt") + " " +
                           quoted(work / "pack") + " " + quoted(work / "program") + " " + quoted(work / "sheet.png") +
                           " " + quoted(work / "manifest.txt");
  ASSERT_EQ(std::system(draw.c_str()), 0);
  const std::string pack =
      quoted(bin / "ui" / "qm_packwriter") + " " + quoted(work / "manifold") + " " + quoted(work / "manifest.txt");
  ASSERT_EQ(std::system(pack.c_str()), 0);
  EXPECT_TRUE(ReadFile(work / "manifold") == ReadFile(kProgramDir / "manifold"));
  for (const auto& e : kLooseImages) {
    EXPECT_TRUE(ReadFile(work / "program" / e.path) == ReadFile(kProgramDir / e.path)) << e.path;
  }
}

}  // namespace
}  // namespace qm

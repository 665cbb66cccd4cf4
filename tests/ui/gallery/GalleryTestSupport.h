#pragma once
// Runs the gallery program headless in one skin and checks its shots
// against the skin itself: the test opens the same pack, so a probe asks
// which frame of a control's image a shot shows, or whether a label's text
// is drawn exactly as the font draws it, rather than comparing with colours
// copied from the art.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/frame/ProcessSupport.h"
#include "tests/ui/gallery/app/GalleryScreen.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/GlyphFont.h"
#include "ui/text/TextRenderer.h"

namespace qm::test {

struct GallerySkinCase {
  const char* screen;  // QUENMORAL_SCREEN
  int32_t width, height;
  bool vga;
};

inline const GallerySkinCase kGallerySkins[] = {{"240x320", 240, 320, false}, {"480x640", 480, 640, true}};

// How well a shot shows one frame of an image at (x, y): the share of the
// frame's opaque pixels that the shot has exactly.
struct FrameMatch {
  int32_t frame = -1;
  double share = 0;
};

class GalleryTest : public ::testing::TestWithParam<GallerySkinCase> {
protected:
  void SetUp() override {
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    const bool vga = GetParam().vga;
    font_ = std::make_unique<TextRenderer>(&context_, &pack_, vga ? u"/vga/Font.png" : u"/Font.bmp",
                                           vga ? 0x000000u : 0xFF00FFu, ApplicationFontCharacters(), -1, 0xFFFFFF);
    ASSERT_EQ(font_->GetFontStatus(), kKitOk);
  }

  int32_t Unit() const { return GetParam().vga ? 2 : 1; }
  int32_t Width() const { return GetParam().width; }

#ifdef QM_GALLERY_APP
  // The gallery run with a script; the shots it names lie in Dir().
  AppRun Run(const std::string& name, const std::string& script) {
    return RunScripted(QM_GALLERY_APP, name + "-" + GetParam().screen, script,
                       {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {"simple-controls"});
  }
#endif
  static DecodedImage Shot(const AppRun& run, const char* file) {
    std::optional<DecodedImage> image = ReadShot(run.dir / file);
    EXPECT_TRUE(image) << file;
    return image ? *image : DecodedImage{};
  }

  // An image of the skin by its small and VGA paths.
  Sprite& Image(const char16_t* smallPath, const char16_t* vgaPath, int32_t frames) {
    images_.push_back(std::make_unique<Sprite>(&context_, &pack_, GetParam().vga ? vgaPath : smallPath, frames));
    EXPECT_EQ(images_.back()->GetLoadResult(), kKitOk);
    return *images_.back();
  }

  static FrameMatch MatchFrame(const DecodedImage& shot, int32_t x, int32_t y, const Sprite& image, int32_t frame) {
    const KitSurface* surface = image.GetSurface();
    const int32_t frameWidth = image.GetFrameWidth();
    int64_t opaque = 0, same = 0;
    for (int32_t j = 0; j < image.GetHeight(); ++j) {
      for (int32_t i = 0; i < frameWidth; ++i) {
        const uint16_t pixel = surface->PixelData()[j * surface->GetWidth() + frame * frameWidth + i];
        if (pixel == 0) continue;  // the colour key
        ++opaque;
        const int32_t sx = x + i, sy = y + j;
        if (sx < shot.width && sy < shot.height && shot.pixels[static_cast<size_t>(sy * shot.width + sx)] == pixel)
          ++same;
      }
    }
    return FrameMatch{frame, opaque ? static_cast<double>(same) / static_cast<double>(opaque) : 0};
  }
  // The frame the shot shows best at (x, y).
  static FrameMatch BestFrame(const DecodedImage& shot, int32_t x, int32_t y, const Sprite& image) {
    FrameMatch best;
    for (int32_t f = 0; f < image.GetFrameCount(); ++f) {
      const FrameMatch m = MatchFrame(shot, x, y, image, f);
      if (m.share > best.share) best = m;
    }
    return best;
  }
  // The frame shown at (x, y), or -1 when no frame is clearly there (a
  // caption may cover a part of it).
  static int32_t ShownFrame(const DecodedImage& shot, int32_t x, int32_t y, const Sprite& image) {
    const FrameMatch best = BestFrame(shot, x, y, image);
    return best.share >= 0.75 ? best.frame : -1;
  }

  // How a text is expected to look: cut to maxWidth when it is set, in a
  // colour over a background, compared on the shot's rows firstRow to
  // endRow - 1 only (what lies outside may be covered by something drawn
  // later; endRow 0: to the line's end).
  struct TextLook {
    int32_t maxWidth = 0;
    uint32_t color = 0xFFFFFF;
    uint32_t background = gallery::kGalleryBackground;
    int32_t firstRow = 0;
    int32_t endRow = 0;
    // Only the text's own pixels are compared, for text over a picture
    // (a selected row's bar) rather than a plain background.
    bool inkOnly = false;
  };

  // Whether the shot holds exactly what the font draws for the text at
  // (x, y) over the gallery's background, cut to maxWidth when it is set,
  // in the top rows of its line only when rows is set; in another colour or
  // over another background when those are given.
  bool ShowsText(const DecodedImage& shot, int32_t x, int32_t y, std::u16string_view text, int32_t maxWidth = 0,
                 int32_t rows = 0, uint32_t color = 0xFFFFFF, uint32_t background = gallery::kGalleryBackground) {
    TextLook look;
    look.maxWidth = maxWidth;
    look.endRow = rows > 0 ? y + rows : 0;
    look.color = color;
    look.background = background;
    return ShowsTextLike(shot, x, y, text, look);
  }
  bool ShowsTextLike(const DecodedImage& shot, int32_t x, int32_t y, std::u16string_view text, const TextLook& look) {
    // As wide as the rest of the screen, so that text lays out against the
    // same right edge as on the screen.
    KitSurface expected(&context_);
    const int32_t room = shot.width - x, h = font_->GetLineHeight();
    const int32_t w = std::min(font_->GetTextWidth(text) + 2, room);
    if (w <= 0 || y + h > shot.height || KitFailed(expected.CreateSurface(room, h))) return false;
    expected.FillArea(nullptr, look.background);
    const uint16_t backgroundPixel = expected.PixelData()[0];
    font_->SetTarget(&expected);
    font_->SetColor(look.color);
    if (look.maxWidth > 0) {
      font_->DrawTextClipped(text, 0, 0, look.maxWidth);
    } else {
      font_->DrawMarkup(text, 0, 0);
    }
    font_->SetTarget(nullptr);
    const int32_t end = look.endRow > 0 ? std::min(h, look.endRow - y) : h;
    for (int32_t j = std::max(0, look.firstRow - y); j < end; ++j)
      for (int32_t i = 0; i < w; ++i) {
        const uint16_t want = expected.PixelData()[j * room + i];
        if (look.inkOnly && want == backgroundPixel) continue;
        if (shot.pixels[static_cast<size_t>((y + j) * shot.width + x + i)] != want) return false;
      }
    return true;
  }
  uint16_t At(const DecodedImage& shot, int32_t x, int32_t y) const {
    return shot.pixels[static_cast<size_t>(y * shot.width + x)];
  }

  KitContext context_;
  ResourcePack pack_;
  std::unique_ptr<TextRenderer> font_;
  std::vector<std::unique_ptr<Sprite>> images_;
};

inline std::string Point2(int32_t x, int32_t y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace qm::test

#pragma once
// The controls drawn on a 240 x 320 target with strips whose frames are
// solid colours, so a probe tells which image and which frame was drawn,
// and the uniform test font (n characters are 4n + 1 wide, lines 8 high) as
// the shared text renderer. Every global the controls read is put back
// after each test, and the class images are freed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/ui/draw/DrawTestSupport.h"
#include "tests/ui/font/FontFixture.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CloseButton.h"
#include "ui/controls/Divider.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/RadioButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TextButton.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitPath.h"
#include "ui/graphics/PngCodec.h"
#include "ui/pack/PackWriter.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm::test {

// Frame i of the strip tagged t: red 0x40, green 8 + 4 i, blue t; distinct
// after reduction to RGB565 for up to 40 frames.
constexpr uint32_t StripColor(uint32_t tag, int32_t frame) {
  return tag << 16 | static_cast<uint32_t>(8 + 4 * frame) << 8 | 0x40u;
}

struct StripSpec {
  const char* path;
  int32_t frameWidth, height, frames;
  uint32_t tag;
};

// The tags of the fixture's strips.
constexpr uint32_t kRadioTag = 0x20, kCheckTag = 0x30, kCellTag = 0x40, kIconTag = 0x50, kCloseTag = 0x60,
                   kButtonTag = 0x70, kDividerTag = 0x80, kTrackTag = 0x90, kThumbTag = 0xA0;

inline const StripSpec kStrips[] = {
    {"/Radio.png", 12, 12, 2, kRadioTag},     {"/Check2.png", 12, 12, 2, kCheckTag},
    {"/Check3.png", 24, 24, 3, kCheckTag},    {"/Cell.png", 20, 18, 3, kCellTag},
    {"/Icons.png", 16, 14, 39, kIconTag},     {"/Close.png", 20, 18, 2, kCloseTag},
    {"/Button2.png", 60, 18, 2, kButtonTag},  {"/Button3.png", 60, 18, 3, kButtonTag},
    {"/Divider.png", 120, 3, 1, kDividerTag}, {"/Track.png", 240, 12, 1, kTrackTag},
    {"/ShortTrack.png", 100, 12, 1, kTrackTag}, {"/Thumb.png", 12, 8, 1, kThumbTag},
    {"/VTrack.png", 10, 200, 1, kTrackTag},   {"/VThumb.png", 6, 16, 1, kThumbTag},
};

// A pack of those strips as PNG files, in the working directory.
inline void WriteStripPack(std::span<const StripSpec> strips, const char* name) {
  PackWriter writer;
  for (const StripSpec& strip : strips) {
    KitSurface image(&FontContext());
    ASSERT_EQ(image.CreateSurface(strip.frameWidth * strip.frames, strip.height), kKitOk);
    for (int32_t i = 0; i < strip.frames; ++i) {
      const Rect frame{i * strip.frameWidth, 0, (i + 1) * strip.frameWidth, strip.height};
      image.FillArea(&frame, StripColor(strip.tag, i));
    }
    std::vector<uint8_t> png;
    ASSERT_EQ(EncodePng(image.GetWidth(), image.GetHeight(), image.PixelData(), png), kKitOk);
    ASSERT_EQ(writer.AddFile(strip.path, png, false), kKitOk);
  }
  std::vector<uint8_t> bytes;
  ASSERT_EQ(writer.Build(bytes), kKitOk);
  ASSERT_EQ(KitWriteFileAtomically(std::filesystem::absolute(name), bytes), kKitOk);
}

class ControlTest : public ::testing::Test {
protected:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kHeight = 320;

  static void SetUpTestSuite() { WriteStripPack(kStrips, "controls.pack"); }

  void SetUp() override {
    ASSERT_EQ(pack.OpenHostFile(std::filesystem::absolute("controls.pack")), kKitOk);
    renderer.SetTarget(&target.surface);
    gTextRenderer = &renderer;
  }

  void TearDown() override {
    for (void (*free)() : {&RadioButton::FreeImage, &CheckBox::FreeSkin, &IconButton::FreeSkins,
                           &CloseButton::FreeSkin, &TextButton::FreeSkin, &Divider::FreeSkin, &Slider::FreeSkins})
      free();
    gTextRenderer = nullptr;
    gVgaSkin = gLowResOnVga = false;
    gModalActive = gPenCaptured = gInputRestricted = gPenDown = false;
    gAllowedInputRect = Rect{};
    gLastPenPoint = Point{};
    gButtonCaptionOffset = 0;
  }

  // A new sprite of one of the fixture's strips, for a class to own.
  Sprite* Strip(const char* path) {
    const std::string narrow = path;
    const std::u16string wide(narrow.begin(), narrow.end());
    int32_t frames = 1;
    for (const StripSpec& strip : kStrips)
      if (narrow == strip.path) frames = strip.frames;
    return new Sprite(&target.context, &pack, wide.c_str(), frames);
  }

  // The frame of the tagged strip drawn at (x, y), or -1 for anything else.
  int32_t FrameAt(int32_t x, int32_t y, uint32_t tag) const {
    const uint16_t pixel = target.At(x, y);
    for (int32_t i = 0; i < 40; ++i)
      if (pixel == ReduceColor(StripColor(tag, i))) return i;
    return -1;
  }
  // Any pixel of the tagged strip in the rectangle.
  bool StripIn(const Rect& area, uint32_t tag) const {
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x)
        if (FrameAt(x, y, tag) >= 0) return true;
    return false;
  }
  // Columns [first, last] of text ink (white) in rows top .. bottom - 1;
  // {-1, -1} when there is none.
  std::pair<int32_t, int32_t> InkColumns(int32_t top, int32_t bottom, uint16_t ink = 0xFFFF) const {
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < kWidth; ++x)
      for (int32_t y = top; y < bottom; ++y)
        if (target.At(x, y) == ink) {
          if (first < 0) first = x;
          last = x;
        }
    return {first, last};
  }
  void Clear() { target.surface.FillArea(nullptr, 0); }

  DrawTarget target{kWidth, kHeight};
  ResourcePack pack;
  TextRenderer renderer{MakeUniformFont(), 0xFFFFFF};
};

}  // namespace qm::test

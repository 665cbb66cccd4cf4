/*
 * Builds a real pack for each test. SetUp draws a 6 by 2 strip, encodes it as PNG, stores it in a
 * pack file on disk and opens it. Each test then loads a Sprite from that pack and draws into the
 * 8 by 4 target. The Sprite splits the strip into equal frames by the count it is given. The tests
 * check frame choice, key-colour skipping, crops, tint, zoom and failed loads, reading each result
 * through the target's text picture, where red shows as '+'.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DrawTestSupport.h"
#include "ui/draw/DrawHelpers.h"
#include "ui/pack/PackWriter.h"
#include "ui/graphics/KitPath.h"
#include "ui/pack/ResourcePack.h"
#include "ui/graphics/PngCodec.h"

namespace qm {
namespace {

using test::DrawTarget;

// A pack holding a 6x2 strip of three frames: frame 0 white, frame 1 red,
// frame 2 black (the key) except a white pixel at its top-left.
class SpriteTest : public ::testing::Test {
protected:
  void SetUp() override {
    KitSurface strip(&target.context);
    ASSERT_EQ(strip.CreateSurface(6, 2), kKitOk);
    const Rect frame0{0, 0, 2, 2}, frame1{2, 0, 4, 2};
    strip.FillArea(&frame0, 0xFFFFFF);
    strip.FillArea(&frame1, 0x0000FF);
    // Pixel (4, 0) is the top-left of frame 2, columns 4 to 5.
    strip.WritePixel(4, 0, 0xFFFFFF);
    std::vector<uint8_t> png;
    ASSERT_EQ(EncodePng(6, 2, strip.PixelData(), png), kKitOk);
    PackWriter writer;
    ASSERT_EQ(writer.AddFile("/vga/Strip.png", png, true), kKitOk);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(writer.Build(bytes), kKitOk);
    const std::filesystem::path path = std::filesystem::absolute("sprites.pack");
    // The pack goes to a fixed path under the working directory, so every test rewrites the same
    // file before opening it.
    ASSERT_EQ(KitWriteFileAtomically(path, bytes), kKitOk);
    ASSERT_EQ(pack.OpenHostFile(path), kKitOk);
  }
  DrawTarget target{8, 4};
  ResourcePack pack;
};

TEST_F(SpriteTest, FramesAndRect) {
  // Three frames on a 6-pixel strip gives frames 6 / 3 = 2 pixels wide.
  Sprite sprite(&target.context, &pack, u"/vga/Strip.png", 3);
  EXPECT_EQ(sprite.GetLoadResult(), kKitOk);
  EXPECT_EQ(sprite.GetFrameCount(), 3);
  EXPECT_EQ(sprite.GetFrameWidth(), 2);
  EXPECT_EQ(sprite.GetHeight(), 2);
  sprite.SetPosition(3, 1);
  Rect rect;
  // The rect is the position plus the frame size, with exclusive edges: (3, 1) and 2 by 2 give {3,
  // 1, 5, 3}.
  sprite.GetRect(rect);
  EXPECT_TRUE(RectEquals(rect, Rect{3, 1, 5, 3}));

  sprite.Draw();
  EXPECT_EQ(target.Picture(), "........\n...##...\n...##...\n........\n");
  sprite.SetFrame(1);
  sprite.Draw();
  EXPECT_EQ(target.Picture(), "........\n...++...\n...++...\n........\n");
  // SetFrame ignores 3, one past the last frame, and -1, so red frame 1 stays selected.
  sprite.SetFrame(3);  // out of range: keeps frame 1
  sprite.SetFrame(-1);
  sprite.Draw();
  EXPECT_EQ(target.At(3, 1), ReduceColor(0x0000FF));
  sprite.NextFrame();  // frame 2: black is the key, only its white pixel lands
  sprite.Draw();
  // The target is not cleared before this draw. Only (3, 1) turns white, and the skipped key
  // pixels leave frame 1's red in place.
  EXPECT_EQ(target.Picture(), "........\n...#+...\n...++...\n........\n");
  sprite.NextFrame();  // wraps to 0
  // A null area fills the whole surface with black before the next check.
  target.surface.FillArea(nullptr, 0);
  sprite.Draw();
  EXPECT_EQ(target.At(4, 2), 0xFFFF);
  sprite.visible = false;
  target.surface.FillArea(nullptr, 0);
  sprite.Draw();
  EXPECT_EQ(target.Picture(), "........\n........\n........\n........\n");
}

TEST_F(SpriteTest, CropsAndTheClipLeftBehind) {
  Sprite sprite(&target.context, &pack, u"/vga/Strip.png", 1);  // the whole strip as one frame
  sprite.SetPosition(1, 1);
  // With crops of 1 left, 2 right and 1 top, only strip row 1, columns 1 to 3, is drawn. Those
  // pixels keep their own places: white at (2, 2) and red at (3, 2) and (4, 2), not shifted to the
  // position (1, 1).
  sprite.SetCropLeftRight(1, 2);
  sprite.SetCropTopBottom(1, 0);
  const Rect earlier{0, 0, 2, 2};
  // The clip {0, 0, 2, 2} would hide (2, 2). The picture shows that pixel, so Draw sets its own
  // clip and leaves the full surface clipped afterwards.
  target.surface.SetClipRect(&earlier);
  sprite.Draw();
  EXPECT_EQ(target.Picture(), "........\n........\n..#++...\n........\n");
  // Drawing removed the clip that was set before.
  EXPECT_TRUE(RectEquals(target.surface.GetClipRect(), Rect{0, 0, 8, 4}));
}

TEST_F(SpriteTest, TintIsAScreenBlendAndPulseBouncesBetweenLimits) {
  Sprite sprite(&target.context, &pack, u"/vga/Strip.png", 3);
  sprite.SetFrame(1);
  // tintGreen is 0x1FF, and only its low byte 0xFF is used. A screen blend of frame 1 with full
  // green gives the combined colour checked on the next line.
  sprite.tintGreen = 0x100 + 0xFF;  // only the low byte counts
  sprite.Draw();
  EXPECT_EQ(target.At(0, 0), ScreenPixel(ReduceColor(0x0000FF), ReduceColor(0x00FF00)));
  EXPECT_EQ(target.At(0, 0), ReduceColor(0x00FFFF));

  Sprite pulse(&target.context, &pack, u"/vga/Strip.png", 3);
  std::vector<int32_t> reds;
  // Each call moves red by 10 and turns at the limits 0 and 30: 10, 20, 30, 20, 10, 0, then up
  // again. After the eighth call, green and blue hold the same 20.
  for (int i = 0; i < 8; ++i) reds.push_back(pulse.PulseTint(0, 30, 10));
  EXPECT_EQ(reds, (std::vector<int32_t>{10, 20, 30, 20, 10, 0, 10, 20}));
  EXPECT_EQ(pulse.tintGreen, 20);
  EXPECT_EQ(pulse.tintBlue, 20);
}

TEST_F(SpriteTest, ZoomGoesThroughTheTransformedCopy) {
  Sprite sprite(&target.context, &pack, u"/vga/Strip.png", 3);
  sprite.SetPosition(2, 1);
  sprite.zoom = 50;  // one pixel about the frame's centre (3, 2)
  sprite.Draw();
  EXPECT_EQ(target.Picture(), "........\n..#.....\n........\n........\n");
  // The scaled copy leaves no clip behind, just as an unscaled draw does.
  EXPECT_TRUE(RectEquals(target.surface.GetClipRect(), Rect{0, 0, 8, 4}));
}

TEST_F(SpriteTest, FailedLoadsDrawNothingAndKeepTheirCode) {
  Sprite missing(&target.context, &pack, u"/vga/Missing.png", 2);
  // A missing path reports kPackPathNotFound and leaves frame width 0, and Draw then leaves the
  // target black.
  EXPECT_EQ(missing.GetLoadResult(), kPackPathNotFound);
  EXPECT_EQ(missing.GetFrameWidth(), 0);
  missing.Draw();
  Sprite noFrames(&target.context, &pack, u"/vga/Strip.png", 0);
  // A frame count of 0 is taken as one frame covering the whole 6-pixel strip.
  EXPECT_EQ(noFrames.GetFrameCount(), 1);
  EXPECT_EQ(noFrames.GetFrameWidth(), 6);
  // With a null pack the name is looked up as a host file, and a missing one reports
  // kKitFileMissing.
  Sprite loose(&target.context, 0, u"\\no\\such\\file.png", 1);
  EXPECT_EQ(loose.GetLoadResult(), kKitFileMissing);
  EXPECT_EQ(target.Picture(), "........\n........\n........\n........\n");

  Sprite* owned = new Sprite(&target.context, &pack, u"/vga/Strip.png", 3);
  // After Release, a second Release and a Draw both do nothing, and GetSurface returns null.
  owned->Release();
  owned->Release();
  owned->Draw();
  EXPECT_EQ(owned->GetSurface(), nullptr);
  // DestroySprite takes the pointer by reference and nulls it, so the second call receives null.
  DestroySprite(owned);
  EXPECT_EQ(owned, nullptr);
  DestroySprite(owned);
}

}  // namespace
}  // namespace qm

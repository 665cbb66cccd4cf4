// The one skin loader on each screen the program knows: which skin it
// picks, the skin globals it sets, and which images (pack entries, their
// 480-wide variants, loose landscape files) the controls get.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SkinImages.h"
#include "ui/bars/MenuBar.h"
#include "ui/controls/CheckBox.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"
#include "ui/widget/InputState.h"

namespace qm {
namespace {

struct SkinCase {
  const char* name;
  int32_t width, height;
  bool largeGraphics;
  bool vga, landscape;
  int32_t spacing, menuTextOffset, menuBarWidth, checkFrames;
  // The key pad's layout and image.
  const char* padLayout;
  int32_t padWidth, padHeight;
};

const SkinCase kCases[] = {
    {"240x320", 240, 320, true, false, false, 18, 9, 240, 2, "standard", 240, 128},
    {"480x640", 480, 640, true, true, false, 36, 18, 480, 3, "standard", 480, 260},
    // "Large Graphics" off: the small skin with its 480-wide bar and pad.
    {"480x640 small", 480, 640, false, false, false, 18, 9, 480, 2, "wide", 480, 128},
    // The menu bar and the pad from the loose landscape files.
    {"640x480", 640, 480, true, true, true, 36, 18, 640, 3, "landscape", 640, 176},
    // The small skin's landscape bar and pad from the pack.
    {"320x240", 320, 240, true, false, false, 18, 9, 320, 2, "landscape", 320, 88},
    // "Large Graphics" only matters on 480 x 640.
    {"640x480 off", 640, 480, false, true, true, 36, 18, 640, 3, "landscape", 640, 176},
};

class SkinLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The loose landscape images are looked up in the program's folder
    // under the device root first.
    root_ = std::filesystem::absolute("skin-loader-root");
    std::filesystem::remove_all(root_);
    const std::filesystem::path programDir = root_ / "Program Files" / "Quenmoral";
    std::filesystem::create_directories(programDir / "Landscape");
    for (const char* loose : {"Arrows.png", "MainMenuCircuits.png", "KeyboardIcon.png", "Landscape/MainMenu.png",
                              "Landscape/CalculatorButtonPad.png", "ButtonPadCircuits.png"})
      std::filesystem::copy_file(kProgramDir / loose, programDir / loose);
    setenv("QUENMORAL_ROOT", root_.c_str(), 1);
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(kProgramDir / "manifold"), kKitOk);
  }
  void TearDown() override {
    unsetenv("QUENMORAL_ROOT");
    gLowResSkinOnVga = gLowResOnVga = gVgaSkin = gLandscape = false;
    gSkinSpacing = 18;
    gMenuTextOffsetX = gMenuTextOffsetY = 9;
    gButtonCaptionOffset = 0;
    SetDrawTarget(nullptr);
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  KitContext context_;
  ResourcePack pack_;
};

TEST_F(SkinLoaderTest, EachScreenGetsItsSkin) {
  for (const SkinCase& c : kCases) {
    SCOPED_TRACE(c.name);
    KitSurface back(&context_);
    ASSERT_EQ(back.CreateSurface(c.width, c.height), kKitOk);
    SetDrawTarget(&back);
    gLandscape = false;
    gLowResSkinOnVga = LowResSkinOnVga(c.width, c.height, c.largeGraphics);
    SkinLoader skin;
    ASSERT_EQ(skin.Load(&context_, &pack_, c.width, c.height), kKitOk);
    EXPECT_EQ(skin.Choice().vga, c.vga);
    EXPECT_EQ(skin.Choice().landscape, c.landscape);
    EXPECT_EQ(skin.Choice().smallLandscape, !c.vga && c.width > c.height);
    EXPECT_EQ(gVgaSkin, c.vga);
    EXPECT_EQ(gLowResOnVga, !c.largeGraphics && c.width == 480 && c.height == 640);
    EXPECT_EQ(gLandscape, c.width > c.height);
    EXPECT_EQ(gSkinSpacing, c.spacing);
    EXPECT_EQ(gMenuTextOffsetX, c.menuTextOffset);
    EXPECT_EQ(gMenuTextOffsetY, c.menuTextOffset);
    EXPECT_EQ(gButtonCaptionOffset, c.vga ? 2 : 0);
    EXPECT_EQ(gTextRenderer, skin.Renderer());
    ASSERT_NE(MenuBar::GetBarSkin(), nullptr);
    EXPECT_EQ(MenuBar::GetBarSkin()->GetFrameWidth(), c.menuBarWidth);
    ASSERT_NE(CheckBox::GetSkin(), nullptr);
    EXPECT_EQ(CheckBox::GetSkin()->GetFrameCount(), c.checkFrames);
    // The pad stands on the menu bar at the bottom of the screen.
    ASSERT_NE(gKeyPad, nullptr);
    EXPECT_STREQ(gKeyPad->GetLayout().name, c.padLayout);
    EXPECT_EQ(gKeyPad->GetWidth(), c.padWidth);
    EXPECT_EQ(gKeyPad->GetHeight(), c.padHeight);
    EXPECT_EQ(gKeyPad->y, c.height - MenuBar::GetBarSkin()->GetHeight() - c.padHeight);
    EXPECT_NE(gKeyPad->GetHighlight()->GetFrameWidth(), 0);
    // The teardown's steps, each once.
    skin.ReleaseKeyPad();
    EXPECT_EQ(gKeyPad, nullptr);
    skin.ReleaseRenderer();
    EXPECT_EQ(gTextRenderer, nullptr);
    skin.ReleaseSkinImages();
    EXPECT_EQ(CheckBox::GetSkin(), nullptr);
    EXPECT_EQ(MenuBar::GetBarSkin(), nullptr);
  }
}

}  // namespace
}  // namespace qm

#pragma once
// Program 2 run headless and scripted beside the same screen in this
// process: the script's taps on the program bar and the tabs, the program's
// shots read back, and this process's frame drawn as the shell draws it, so
// that a shot can be compared with it pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/bars/TabControl.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {

inline std::string TapAt(const Point& p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

class GraphProgramTest : public GraphScreenTest {
protected:
  // Laid out as entered, so that the tabs stand where the program has them.
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().OnEnter();
    DrawHere(true, true);
  }
  std::string ScreenName() const {
    return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }
  // With "Large Graphics" off for the skin case, the registry says so.
  AppRun Run(const std::string& name, const std::string& script, ProgramStart start = ProgramStart::Returning,
             const std::function<void(const std::filesystem::path& root)>& prepare = {}) {
    const bool large = GetParam().largeGraphics;
    return RunProgram(std::string("graph-") + name + "-" + GetParam().name, script,
                      {{"QUENMORAL_SCREEN", ScreenName()}},
                      [large, &prepare](const std::filesystem::path& root) {
                        if (!large)
                          WriteText(root / "registry", "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
                        if (prepare) prepare(root);
                      },
                      start);
  }
  std::string TapProgram(int32_t program) {
    ProgramBar bar;
    return TapAt(Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(program)))) + "frames 1\n";
  }
  std::string EnterGrapher() { return "frames 1\n" + TapProgram(kProgramGraphing); }
  std::string TapTab(int32_t tab) { return TapAt(Centre(Screen().tabs->GetTabRect(tab))) + "frames 1\n"; }
  std::string TapHelp() { return TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitHelp))) + "frames 1\n"; }
  static DecodedImage Shot(const AppRun& run, const char* file) {
    std::optional<DecodedImage> image = ReadShot(run.dir / file);
    EXPECT_TRUE(image) << file;
    return image ? *image : DecodedImage{};
  }

  // The tap here as the shell hands it on (the pad first, then the screen),
  // and the frame after it; answers the same tap for the program's script.
  std::string TapBoth(const Point& p) {
    SetPenDown(true);
    SetLastPenPoint(p.x, p.y);
    const bool pad = !Screen().HidesInputPad() && gKeyPad->OnPenDown(p);
    if (!pad) Screen().OnPenDown(p);
    SetPenDown(false);
    if (!(pad && gKeyPad->OnPenUp(p))) Screen().OnPenUp(p);
    gInputPadHidden = Screen().HidesInputPad();
    DrawHere(!gInputPadHidden, true);
    return TapAt(p) + "frames 1\n";
  }

  // This process's frame as the shell draws it for the grapher: cleared,
  // the pad when shown, the screen, the menu bar when active.
  void DrawHere(bool padShown, bool menuBarShown) {
    skin.back.FillArea(nullptr, 0x000000);
    const int32_t padTop = padShown ? gKeyPad->y : gMenuBar->y;
    if (padShown) gKeyPad->Draw();
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, padTop});
    if (menuBarShown) gMenuBar->Draw();
  }
  // The share of the opaque pixels of one frame of an image (its first
  // unless told) that the shot shows at (x, y).
  static double ImageShare(const DecodedImage& shot, const Sprite* image, int32_t x, int32_t y, int32_t frame = 0) {
    if (image == nullptr || image->GetSurface() == nullptr) return 0;
    if (frame < 0 || frame >= image->GetFrameCount()) return 0;
    const KitSurface& surface = *image->GetSurface();
    const int32_t frameLeft = frame * image->GetFrameWidth();
    int64_t opaque = 0, same = 0;
    for (int32_t j = 0; j < surface.GetHeight(); ++j)
      for (int32_t i = 0; i < image->GetFrameWidth(); ++i) {
        const uint16_t pixel = surface.PixelData()[j * surface.GetWidth() + frameLeft + i];
        if (pixel == 0) continue;
        ++opaque;
        const int32_t sx = x + i, sy = y + j;
        same += sx < shot.width && sy < shot.height && shot.pixels[static_cast<size_t>(sy * shot.width + sx)] == pixel;
      }
    return opaque ? static_cast<double>(same) / static_cast<double>(opaque) : 0;
  }
  bool ShowsPad(const DecodedImage& shot) const { return ImageShare(shot, gKeyPad->padImage.get(), gKeyPad->x, gKeyPad->y) > 0.75; }
  bool ShowsMenuBar(const DecodedImage& shot) const {
    return ImageShare(shot, MenuBar::GetBarSkin(), 0, gMenuBar->y) > 0.75;
  }
  Rect TabBarRect() { return Rect{0, gSkinSpacing, GetParam().width, gSkinSpacing + Screen().tabs->GetHeight()}; }
  Rect MenuBarRect() const { return Rect{0, gMenuBar->y, GetParam().width, GetParam().height}; }
  // A mode item where the group places it.
  Rect ModeItem(int32_t mode) {
    const RadioButton& item = Screen().modeGroup.items[static_cast<size_t>(mode)];
    const int32_t x = Screen().modeGroup.x + item.x, y = Screen().modeGroup.y + item.y;
    return Rect{x, y, x + item.GetWidth(), y + item.GetHeight()};
  }
};

}  // namespace qm::test

// Program 2 through the program itself, headless and scripted: entered by a
// tap on its icon (the program starts in the calculator), its menu bar, the
// tabs with the pad and menu bar they keep, the tutorial menu, a leave and
// a return, and the grapher made at start for the welcome tour. The shots
// are compared with the same screen drawn in this process on the same skin.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GraphScreenFixture.h"
#include "tests/app/ProgramRun.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/bars/TabControl.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

using namespace graphscreen;

std::string TapAt(const Point& p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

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
  AppRun Run(const std::string& name, const std::string& script, ProgramStart start = ProgramStart::Returning) {
    return RunProgram(std::string("graph-") + name + "-" + GetParam().name, script,
                      {{"QUENMORAL_SCREEN", ScreenName()}}, {}, start);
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

  // This process's frame as the shell draws it for the grapher: cleared,
  // the pad when shown, the screen, the menu bar when active.
  void DrawHere(bool padShown, bool menuBarShown) {
    skin.back.FillArea(nullptr, 0x000000);
    const int32_t padTop = padShown ? gKeyPad->y : gMenuBar->y;
    if (padShown) gKeyPad->Draw();
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, padTop});
    if (menuBarShown) gMenuBar->Draw();
  }
  // Every pixel of the rectangle as this process drew it.
  bool SameAsHere(const DecodedImage& shot, const Rect& r) const {
    if (shot.width != skin.back.GetWidth() || shot.height != skin.back.GetHeight()) return false;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != skin.back.PixelData()[at]) return false;
      }
    return true;
  }
  // The share of an image's opaque pixels the shot shows at (x, y).
  static double ImageShare(const DecodedImage& shot, const Sprite* image, int32_t x, int32_t y) {
    if (image == nullptr || image->GetSurface() == nullptr) return 0;
    const KitSurface& surface = *image->GetSurface();
    int64_t opaque = 0, same = 0;
    for (int32_t j = 0; j < surface.GetHeight(); ++j)
      for (int32_t i = 0; i < image->GetFrameWidth(); ++i) {
        const uint16_t pixel = surface.PixelData()[j * surface.GetWidth() + i];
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

TEST_P(GraphProgramTest, EnteringShowsTheGraphersMenuBarAndTheGraphsTab) {
  const AppRun run = Run("enter", EnterGrapher() + "shot enter.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  DrawHere(true, true);
  const DecodedImage shot = Shot(run, "enter.png");
  // "File", "Edit" and "Plot" on the menu bar, the tab bar at the work
  // area's top with "Graphs" selected, and the pad.
  EXPECT_TRUE(SameAsHere(shot, MenuBarRect()));
  EXPECT_TRUE(SameAsHere(shot, TabBarRect()));
  EXPECT_TRUE(ShowsPad(shot));
}

TEST_P(GraphProgramTest, TheTabsKeepThePadAndTheMenuBarTheyHave) {
  struct Case {
    int32_t tab;
    bool pad, menuBar;
  };
  const Case cases[] = {{kTabWindow, true, true},
                        {kTabTime, true, true},
                        {kTabTable, false, false},
                        {kTabDisplay, false, true},
                        {kTabGraphs, true, true}};
  std::string script = EnterGrapher();
  for (const Case& c : cases) script += TapTab(c.tab) + "shot tab" + std::to_string(c.tab) + ".png\n";
  const AppRun run = Run("tabs", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const DecodedImage shot = Shot(run, ("tab" + std::to_string(c.tab) + ".png").c_str());
    Screen().tabs->SetSelected(c.tab);
    DrawHere(c.pad, c.menuBar);
    EXPECT_TRUE(SameAsHere(shot, TabBarRect()));
    EXPECT_EQ(ShowsPad(shot), c.pad);
    EXPECT_EQ(ShowsMenuBar(shot), c.menuBar);
  }
}

TEST_P(GraphProgramTest, TheQuestionMarkShowsTheLaunchersAndHidesThemAgain) {
  const AppRun run = Run("launchers", EnterGrapher() + TapHelp() + "shot menu.png\n" + TapHelp() + "shot back.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  Screen().ToggleTutorialMenu();
  DrawHere(false, true);
  const DecodedImage menu = Shot(run, "menu.png");
  const GoButtonRow& last = Screen().launchers.back();
  // Rows at y 23 + 25k (41 + 50k with the VGA skin), the pad put away.
  EXPECT_EQ(last.y, GetParam().width == 480 ? 41 + 50 * 6 : 23 + 25 * 6);
  EXPECT_TRUE(SameAsHere(menu, Rect{0, gSkinSpacing, GetParam().width, last.y + last.GetHeight() + 1}));
  EXPECT_FALSE(ShowsPad(menu));
  Screen().ToggleTutorialMenu();
  DrawHere(true, true);
  const DecodedImage back = Shot(run, "back.png");
  EXPECT_TRUE(SameAsHere(back, TabBarRect()));
  EXPECT_TRUE(ShowsPad(back));
}

TEST_P(GraphProgramTest, LeavingAndComingBackKeepsTheTabAndTheMode) {
  const Point threeD = Centre(ModeItem(kMode3D));
  const AppRun run = Run("return", EnterGrapher() + TapAt(threeD) + "frames 1\n" + TapTab(kTabTime) +
                                       TapProgram(kProgramCalculator) + TapProgram(kProgramGraphing) +
                                       "shot time.png\n" + TapTab(kTabGraphs) + "shot graphs.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  Screen().OnEnter();
  Screen().modeGroup.Select(kMode3D);
  Screen().tabs->SetSelected(kTabTime);
  DrawHere(true, true);
  EXPECT_TRUE(SameAsHere(Shot(run, "time.png"), TabBarRect()));
  Screen().tabs->SetSelected(kTabGraphs);
  DrawHere(true, true);
  const DecodedImage graphs = Shot(run, "graphs.png");
  const Rect mode = ModeItem(kMode3D);
  EXPECT_TRUE(SameAsHere(graphs, Rect{0, mode.top, GetParam().width, mode.bottom}));
}

TEST_P(GraphProgramTest, AFirstStartMakesTheGrapherBeforeTheFirstFrame) {
  // Without a settings file the welcome tour runs, and it needs every
  // screen it shows: the grapher is made with the start-up (its folder
  // appears), not at its first entry.
  const AppRun first = Run("first", "", ProgramStart::AsPrepared);
  ASSERT_EQ(first.exit, 0) << first.output;
  EXPECT_TRUE(std::filesystem::is_directory(first.dir / "root" / "Program Files" / "Quenmoral" / "Graphing"));
  const AppRun returning = Run("returning", "frames 1\n");
  ASSERT_EQ(returning.exit, 0) << returning.output;
  EXPECT_FALSE(std::filesystem::exists(returning.dir / "root" / "Program Files" / "Quenmoral" / "Graphing"));
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

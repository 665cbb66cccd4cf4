// The program's bars: the skin a 480 x 640 screen gets with "Large
// Graphics" off, the program bar switching programs, the menu bar shown
// only for programs that have one, and what the close box leaves behind.
#include <gtest/gtest.h>

#include "tests/tools/settings/SettingsHostSupport.h"
#include "ui/graphics/KitBlend.h"

namespace qm::test {
namespace {

using namespace settings;

class ProgramBars : public SettingsHostTest {
protected:
  Sprite& MenuBarImage() {
    return Image(Width() == 480 ? u"/MainMenu480.bmp" : u"/MainMenu.bmp", u"/vga/MainMenu.png", 1);
  }
  std::string TapProgram(int32_t program) const {
    const int32_t w = cell->GetFrameWidth();
    return "tap " + Point2((program + 1) * w + w / 2, U(9)) + "\n";
  }
};

TEST_P(ProgramBars, TheProgramBarSwitchesAndTheMenuBarFollows) {
  Sprite& bar = MenuBarImage();
  const AppRun run = RunHost("switch", "frames 1\nshot settings.png\n" + TapProgram(2) +
                                           "frames 1\nshot graphing.png\n" + TapProgram(1) +
                                           "frames 1\nshot back.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const int32_t barY = GetParam().height - bar.GetHeight();
  const DecodedImage settings = Shot(run, "settings.png");
  EXPECT_LT(MatchFrame(settings, 0, barY, bar, 0).share, 0.1);
  EXPECT_EQ(SelectedItem(settings, kAngleGroup, 3), 0);
  // The grapher, with its menu bar, in place of the settings.
  const DecodedImage graphing = Shot(run, "graphing.png");
  EXPECT_GT(MatchFrame(graphing, 0, barY, bar, 0).share, 0.75);
  EXPECT_EQ(SelectedItem(graphing, kAngleGroup, 3), -1);
  EXPECT_EQ(BestFrame(graphing, U(10), ShowZeros().y, *check).share, 0.0);
  EXPECT_EQ(SelectedItem(Shot(run, "back.png"), kAngleGroup, 3), 0);
}

TEST_P(ProgramBars, TheCloseBoxSavesTheSettingsAndEndsTheRun) {
  // The run ends at the close box, before the script does.
  const AppRun run = RunHost("close", TapRadio(kNotationGroup, 2) + "frames 1\n" + TapCloseBox() + "frames 1\n");
  EXPECT_NE(run.output.find("the program ended before this line ran"), std::string::npos) << run.output;
  // The program shown when it closed is kept too.
  ExpectSettings(run, {{kLineNotation, "2"}, {kLineProgram, "1"}});
}

INSTANTIATE_TEST_SUITE_P(Skins, ProgramBars, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

// A 480 x 640 screen with "Large Graphics" off in the registry: the small
// skin, laid out as on a small screen, with the box to turn it back on.
class SmallSkinOn480 : public ProgramBars {};

TEST_P(SmallSkinOn480, LargeGraphicsOffGivesTheSmallSkinAndTheBoxTurnsItBackOn) {
  const auto registryOff = [](const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    WriteText(root / "registry", "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
  };
  Sprite& bar = MenuBarImage();
  const AppRun run = RunHost("small480", "frames 1\nshot off.png\n" + TapCheck(LargeGraphics()) +
                                             "frames 1\nshot prompt.png\n" + TapProgram(2) +
                                             "frames 1\nshot menu.png\n",
                             registryOff);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage off = Shot(run, "off.png");
  EXPECT_EQ(SelectedItem(off, kAngleGroup, 3), 0);
  EXPECT_FALSE(Checked(off, LargeGraphics()));
  // Turned on while the small skin is in use: the prompt.
  EXPECT_TRUE(ShowsLabel(Shot(run, "prompt.png"), 5, kPromptTop + 5, kLargeGraphicsMessage, 0xFFFFFF));
  // The prompt holds the pen: the program bar refuses the tap.
  const DecodedImage menu = Shot(run, "menu.png");
  EXPECT_LT(MatchFrame(menu, 0, 640 - bar.GetHeight(), bar, 0).share, 0.1);
  EXPECT_NE(Registry(run).find("Large Graphics=dword:1"), std::string::npos) << Registry(run);
}

INSTANTIATE_TEST_SUITE_P(Wide, SmallSkinOn480, ::testing::Values(GallerySkinCase{"480x640", 480, 640, false}),
                         [](const auto&) { return std::string("Small480"); });

}  // namespace
}  // namespace qm::test

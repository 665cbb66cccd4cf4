// The general-settings screen on the two landscape screens, through the
// program headless: the Complex Number Mode and Calculator Mode rows are
// tapped where the screen lays them out, the shot shows the new choices,
// and the close box saves them into "settings.dat".
#include <gtest/gtest.h>

#include "SettingsHostSupport.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/tools/ScreenTapSupport.h"
#include "tools/settings/GeneralSettingsScreen.h"

namespace qm::test {
namespace {

using namespace settings;

// Where the program lays out what the test taps, read from the screen and
// the program bar built in this process for the same screen.
struct LandscapePlaces {
  Point settingsIcon, closeBox;
  Rect complexItems[2], modeItems[2];
};

LandscapePlaces PlacesOn(int32_t width, int32_t height) {
  LandscapePlaces places;
  InProcessSkin skin;
  EXPECT_NO_FATAL_FAILURE(skin.Load(width, height));
  {
    ProgramBar bar;
    GeneralSettingsScreen screen;
    places.settingsIcon = Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGeneralSettings)));
    places.closeBox = Centre(bar.toolBar.closeButton.GetRect());
    for (int32_t i = 0; i < 2; ++i) {
      places.complexItems[i] = screen.Group(kComplexGroup).GetItemRect(i);
      places.modeItems[i] = screen.Group(kModeGroup).GetItemRect(i);
    }
  }
  InProcessSkin::ResetGlobals();
  return places;
}

class SettingsLandscape : public SettingsHostTest {};

TEST_P(SettingsLandscape, ComplexAndCalculatorModesChangedByTapsAreSaved) {
  const LandscapePlaces places = PlacesOn(Width(), GetParam().height);
  // From the first start's Rectangular and Standard to Polar and RPN.
  const AppRun run = RunProgram("modes-" + std::string(GetParam().screen),
                                "frames 1\ntap " + Point2(places.settingsIcon.x, places.settingsIcon.y) +
                                    "\nframes 1\ntap " + Point2(Centre(places.complexItems[0]).x,
                                                                 Centre(places.complexItems[0]).y) +
                                    "\ntap " + Point2(Centre(places.modeItems[1]).x, Centre(places.modeItems[1]).y) +
                                    "\nframes 2\nshot modes.png\ntap " +
                                    Point2(places.closeBox.x, places.closeBox.y) + "\n",
                                {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}});
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "modes.png");
  ASSERT_EQ(shot.width, Width());
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ShownFrame(shot, places.complexItems[i].left, places.complexItems[i].top, *radio), i == 0 ? 1 : 0)
        << "complex item " << i;
    EXPECT_EQ(ShownFrame(shot, places.modeItems[i].left, places.modeItems[i].top, *radio), i == 1 ? 1 : 0)
        << "mode item " << i;
  }
  ExpectSettings(run, {{kLineComplex, "0"}, {kLineCalculatorMode, "1"}});
}

const GallerySkinCase kLandscapeScreens[] = {{"640x480", 640, 480, true}, {"320x240", 320, 240, false}};

INSTANTIATE_TEST_SUITE_P(Landscape, SettingsLandscape, ::testing::ValuesIn(kLandscapeScreens),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

// The work area the shell gives in landscape, at both landscape sizes, as
// the calculator's pad shows, folds away and gives way to the keyboard, and
// as a program without a pad is entered: it ends at the top of whatever
// stands above the menu bar, and the pad, the keyboard and the menu bar fill
// the screen below it without overlapping.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/app/shell/InProcessApplication.h"
#include "tests/tools/InProcessScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/bars/ProgramBar.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

struct ScreenCase {
  const char* name;
  int32_t width, height;
  // The pad's and the keyboard's tops, the menu bar's top.
  int32_t padTop, keyboardTop, menuTop;
};

enum class Seen { Pad, Folded, Keyboard, NoPad };

std::string TapText(const Rect& r) {
  return "tap " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) +
         "\nframes 1\n";
}

class LandscapeWorkArea : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LandscapeWorkArea, EndsAtThePanelShownAndThePanelsFillTheScreenBelowIt) {
  const ScreenCase& c = GetParam();
  // Where the bars put the fold toggle, the keyboard toggle and the
  // settings icon on this screen.
  std::string script = "frames 1\n";
  {
    // The loose landscape images are found in the device root's program
    // folder.
    const std::filesystem::path root = FreshDirectory(std::string("landscape-work-area-skin-") + c.name) / "root";
    CopySkinInto(root);
    ScopedEnv rootEnv("QUENMORAL_ROOT", root.string());
    InProcessSkin skin;
    ASSERT_NO_FATAL_FAILURE(skin.Load(c.width, c.height));
    MenuBar bar;
    bar.SetPosition(0, c.height - bar.GetHeight());
    ProgramBar programs;
    const std::string fold = TapText(bar.GetTitleRect(MenuBar::kHitFold));
    const std::string keyboard = TapText(bar.GetTitleRect(MenuBar::kHitKeyboard));
    script += fold + fold + keyboard + keyboard +
              TapText(programs.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGeneralSettings)));
    InProcessSkin::ResetGlobals();
  }
  const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
  InProcessRun run(std::string("landscape-work-area-") + c.name, script, ProgramStart::Returning, screen);
  std::map<Seen, int32_t> bottoms;
  {
    WatchedApplication app;
    app.onFrame = [&](int) {
      const Rect area = app.WorkArea();
      EXPECT_EQ(area.left, 0);
      EXPECT_EQ(area.right, c.width);
      EXPECT_EQ(area.top, gSkinSpacing);
      // Pad and keyboard stand on the menu bar, which ends the screen.
      EXPECT_EQ(gMenuBar->y, c.menuTop);
      EXPECT_EQ(gMenuBar->y + gMenuBar->GetHeight(), c.height);
      EXPECT_EQ(gKeyPad->y, c.padTop);
      EXPECT_EQ(gKeyPad->y + gKeyPad->GetHeight(), c.menuTop);
      EXPECT_EQ(gKeyboard->y, c.keyboardTop);
      EXPECT_EQ(gKeyboard->y + gKeyboard->GetHeight(), c.menuTop);
      const Seen seen = gInputPadHidden      ? Seen::NoPad
                        : gInputPadCollapsed ? Seen::Folded
                        : gKeyboard->active  ? Seen::Keyboard
                                             : Seen::Pad;
      bottoms[seen] = area.bottom;
    };
    ASSERT_EQ(app.Run(), 0);
  }
  EXPECT_EQ(bottoms, (std::map<Seen, int32_t>{{Seen::Pad, c.padTop},
                                              {Seen::Folded, c.menuTop},
                                              {Seen::Keyboard, c.keyboardTop},
                                              {Seen::NoPad, c.menuTop}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, LandscapeWorkArea,
                         ::testing::Values(ScreenCase{"landscape", 640, 480, 268, 192, 444},
                                           ScreenCase{"small_landscape", 320, 240, 134, 94, 222}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

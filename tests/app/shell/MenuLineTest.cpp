// The line over the menu bar when no pad stands on it: on a 480 x 640
// screen with the small skin, whose bar image has no top edge of its own, a
// line in 0xDDAD7C across the screen just above the bar while the pad is
// hidden; on the other screens the bar's own top line. And the VGA skin's
// fold toggle folding the pad away. A first run learns where the bar's
// items stand; the second one taps them and takes the shots.

#include <gtest/gtest.h>

#include "tests/app/shell/InProcessApplication.h"
#include "ui/graphics/KitBlend.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

constexpr uint32_t kLineColor = 0xDDAD7C;

struct BarLayout {
  Rect help, fold;
  int32_t barTop = 0;
};

void LargeGraphicsOff(const std::filesystem::path& root) {
  WriteText(root / "registry", "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
}

struct ScreenCase {
  const char* name;
  const char* screen;
  bool largeGraphics;
  // The small skin on the large screen: the line instead of the bar's edge.
  bool line;
};

BarLayout LearnBar(const ScreenCase& c) {
  InProcessRun run(std::string("bar-layout-") + c.name, "frames 2\n", ProgramStart::Returning, c.screen);
  if (!c.largeGraphics) LargeGraphicsOff(run.Root());
  BarLayout layout;
  WatchedApplication app;
  app.onFrame = [&](int frame) {
    if (frame != 1) return;
    layout.help = gMenuBar->GetTitleRect(MenuBar::kHitHelp);
    layout.fold = gMenuBar->GetTitleRect(MenuBar::kHitFold);
    layout.barTop = gMenuBar->y;
  };
  EXPECT_EQ(app.Run(), 0);
  return layout;
}

std::string TapAt(const Rect& r) {
  return "tap " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) +
         "\nframes 1\n";
}

class MenuLine : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MenuLine, AHiddenPadLeavesTheLineOnlyOnTheLargeScreenWithTheSmallSkin) {
  const ScreenCase& c = GetParam();
  const BarLayout at = LearnBar(c);
  // The calculator's "?" hides the pad behind its tutorial list; a second
  // tap brings it back.
  const std::filesystem::path shots = FreshDirectory(std::string("bar-line-shots-") + c.name);
  const std::string script = "frames 1\nshot " + (shots / "pad.png").string() + "\n" + TapAt(at.help) + "shot " +
                             (shots / "hidden.png").string() + "\n" + TapAt(at.help) + "frames 1\n";
  InProcessRun run(std::string("bar-line-") + c.name, script, ProgramStart::Returning, c.screen);
  if (!c.largeGraphics) LargeGraphicsOff(run.Root());
  {
    WatchedApplication app;
    ASSERT_EQ(app.Run(), 0);
  }
  const std::optional<DecodedImage> pad = ReadShot(shots / "pad.png"), hidden = ReadShot(shots / "hidden.png");
  ASSERT_TRUE(pad && hidden);
  const auto lineRow = [&](const DecodedImage& shot) {
    int32_t count = 0;
    for (int32_t x = 0; x < shot.width; ++x)
      count += shot.pixels[static_cast<size_t>((at.barTop - 1) * shot.width + x)] == ReduceColor(kLineColor);
    return count;
  };
  EXPECT_EQ(lineRow(*hidden), c.line ? hidden->width : 0);
  // With the pad on the bar, no line.
  EXPECT_EQ(lineRow(*pad), 0);
}

TEST(MenuLineFold, TheFoldTogglePutsThePadAwayAndTheWorkAreaReachesTheBar) {
  const ScreenCase vga{"fold", "480x640", true, false};
  const BarLayout at = LearnBar(vga);
  const std::filesystem::path shots = FreshDirectory("bar-fold-shots");
  const std::string script = "frames 1\n" + TapAt(at.fold) + "shot " + (shots / "folded.png").string() + "\n";
  InProcessRun run("bar-fold", script, ProgramStart::Returning, "480x640");
  int32_t workBottom = 0;
  bool collapsed = false;
  {
    WatchedApplication app;
    app.onFrame = [&](int) {
      workBottom = app.WorkArea().bottom;
      collapsed = gInputPadCollapsed;
    };
    ASSERT_EQ(app.Run(), 0);
  }
  EXPECT_TRUE(collapsed);
  EXPECT_EQ(workBottom, at.barTop);
  EXPECT_TRUE(ReadShot(shots / "folded.png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLine,
                         ::testing::Values(ScreenCase{"Small", "240x320", true, false},
                                           ScreenCase{"Vga", "480x640", true, false},
                                           ScreenCase{"Small480", "480x640", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

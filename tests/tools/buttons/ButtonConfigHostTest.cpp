// The button configuration end to end through the screen host in both
// skins: keys bind as the shots show, a bound key works as its command,
// the blocks the close box saves, and a close box set to minimise.
#include <gtest/gtest.h>

#include "tests/tools/ToolHostSupport.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

class ButtonConfigHost : public ToolHostTest {
protected:
  Point CommandItem(int32_t i) const { return Point{U(90), U(44 + 25 * i)}; }
  Point CloseActionItem(int32_t i) const { return Point{U(155), U(272 + 25 * i)}; }
  Point ButtonLine(int32_t i) const { return Point{U(10), U(44 + 2 + 25 * i)}; }
  int32_t SelectedCommand(const DecodedImage& shot) const {
    int32_t selected = -1;
    for (int32_t i = 0; i < 5; ++i)
      if (ShownFrame(shot, CommandItem(i).x, CommandItem(i).y, *radio) == 1) selected = selected == -1 ? i : -2;
    return selected;
  }
  std::string TapCloseAction(int32_t i) const {
    const Point at = CloseActionItem(i);
    return "tap " + Point2(at.x + radio->GetFrameWidth() / 2, at.y + radio->GetHeight() / 2) + "\nframes 1\n";
  }
};

TEST_P(ButtonConfigHost, KeysBindToTheSelectedCommandAsTheScreenShows) {
  const AppRun run = RunWith("bind",
                             TapProgram(kProgramButtonConfig) + "shot fresh.png\nframes 1\n" +
                                 "press down\npress down\npress f1\nshot bound.png\nframes 1\n" +
                                 "press f4\npress up\npress up\npress f1\nshot moved.png\nframes 1\n" + TapCloseBox(),
                             ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage fresh = Shot(run, "fresh.png");
  EXPECT_EQ(SelectedCommand(fresh), 0);
  for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(ShowsLabel(fresh, ButtonLine(i).x, ButtonLine(i).y, u"Button: None", 0xFFFFFF)) << i;

  const DecodedImage bound = Shot(run, "bound.png");
  EXPECT_EQ(SelectedCommand(bound), 2);
  EXPECT_TRUE(ShowsLabel(bound, ButtonLine(2).x, ButtonLine(2).y, u"Button: A", 0xFFFFFF));
  EXPECT_TRUE(ShowsLabel(bound, ButtonLine(0).x, ButtonLine(0).y, u"Button: None", 0xFFFFFF));

  // Start shows as "D" on command 2 and A moves to command 0.
  const DecodedImage moved = Shot(run, "moved.png");
  EXPECT_EQ(SelectedCommand(moved), 0);
  EXPECT_TRUE(ShowsLabel(moved, ButtonLine(0).x, ButtonLine(0).y, u"Button: A", 0xFFFFFF));
  EXPECT_TRUE(ShowsLabel(moved, ButtonLine(2).x, ButtonLine(2).y, u"Button: D", 0xFFFFFF));

  // Entry 11 holds commands 0-3 and entry 19 command 4.
  const std::vector<std::string> after = LinesAfterScreenshotBlock(run);
  ASSERT_GT(after.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.begin() + 5),
            (std::vector<std::string>{"193", "0", "196", "0"}));
  EXPECT_EQ(after[12], "0");
}

// Bound to "Take Screenshot", A takes a shot from the next press on, in any
// program; the block then reads 193 0 0 0.
TEST_P(ButtonConfigHost, ABoundKeyCarriesOutItsCommand) {
  const AppRun run =
      RunWith("command", TapProgram(kProgramButtonConfig) + "press f1\nframes 1\n" + TapProgram(kProgramInformation) +
                             "press f1\nframes 2\n" + TapCloseBox(),
              ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(fs::exists(Root(run) / "My Documents" / "Velmorant" / "ScreenShots" / "shot0.png"));
  EXPECT_FALSE(fs::exists(Root(run) / "My Documents" / "Velmorant" / "ScreenShots" / "shot1.png"));
  const std::vector<std::string> after = LinesAfterScreenshotBlock(run);
  ASSERT_GT(after.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.begin() + 5),
            (std::vector<std::string>{"193", "0", "0", "0"}));
}

TEST_P(ButtonConfigHost, AStoredCloseActionIsShownAndMinimizeKeepsTheFileAsItWas) {
  ToolSettings stored;
  stored.closeMinimizes = true;
  const AppRun shown = RunWith("stored", TapProgram(kProgramButtonConfig) + "shot stored.png\nframes 1\n", stored);
  ASSERT_EQ(shown.exit, 0) << shown.output;
  const DecodedImage shot = Shot(shown, "stored.png");
  EXPECT_EQ(ShownFrame(shot, CloseActionItem(1).x, CloseActionItem(1).y, *radio), 1);
  EXPECT_EQ(ShownFrame(shot, CloseActionItem(0).x, CloseActionItem(0).y, *radio), 0);

  // Minimize chosen, then the close box: minimised, and the run goes on
  // to the script's end, whose window close saves the choice. (That the
  // close box itself saves nothing is shown in process, where the file
  // can be read before the run ends.)
  const AppRun run = RunWith("minimize", TapProgram(kProgramButtonConfig) + "press f2\n" + TapCloseAction(1) +
                                             TapCloseBox() + "frames 2\n",
                             ToolSettings{});
  ASSERT_EQ(run.exit, 0) << run.output;
  ToolSettings saved;
  saved.firstKeys[0] = 194;
  saved.closeMinimizes = true;
  std::string expected = ToolSettingsFile(saved);
  expected[0] = '7';
  EXPECT_EQ(ReadText(SettingsFile(run)), expected);
}

INSTANTIATE_TEST_SUITE_P(Skins, ButtonConfigHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

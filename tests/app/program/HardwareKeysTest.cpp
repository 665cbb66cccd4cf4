// The hardware buttons bound on the button-configuration screen, as the
// program carries them out: the screenshot key in every program, the solve
// key by program, the minimise key; a bound key still goes on to the
// tutorial band, the focused box and the program, so a screenshot key that
// is also the band's right key takes the shot and moves the tutorial on.
#include <gtest/gtest.h>

#include "tests/tools/ToolHostSupport.h"
#include "tools/buttons/ButtonCommands.h"
#include "tests/tools/dataeditor/DataEditorHostSupport.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

// The keys bound: A screenshot, C solve, the start key minimise.
constexpr int kScreenshotKey = 0xC1, kSolveKey = 0xC3, kMinimizeKey = 0xC4;
constexpr int kRightArrow = 0x27;

class HardwareKeys : public ToolHostTest {
protected:
  AppRun RunKeys(const std::string& name, const std::string& script, int screenshotKey = kScreenshotKey,
                 const std::string& tables = {}) {
    ToolSettings settings;
    settings.firstKeys[kCommandTakeScreenshot] = screenshotKey;
    settings.firstKeys[kCommandSolve] = kSolveKey;
    settings.lastKey = kMinimizeKey;
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [&](const std::filesystem::path& root) {
                          WriteText(SettingsFolder(root) / "settings.dat", ToolSettingsFile(settings));
                          if (!tables.empty()) WriteText(SettingsFolder(root) / "tables.dat", tables);
                        });
  }
  static std::vector<HostState> States(const AppRun& run) { return ReadHostStates(run.dir / "states.txt"); }
  static int Shots(const AppRun& run) {
    const std::filesystem::path folder = SettingsFolder(Root(run)) / "ScreenShots";
    if (!std::filesystem::exists(folder)) return 0;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
    return count;
  }
  static std::string Press(int key) { return "press " + std::to_string(key) + "\nframes 1\n"; }
};

TEST_P(HardwareKeys, TheScreenshotKeyTakesAShotInEveryProgram) {
  // Every program but button configuration, whose screen takes a key for
  // the command it shows.
  std::string script = "frames 1\n";
  int programs = 0;
  for (int32_t program = 0; program < kProgramCount; ++program) {
    if (program == kProgramButtonConfig) continue;
    script += TapProgram(program) + Press(kScreenshotKey);
    ++programs;
  }
  const AppRun run = RunKeys("screenshot", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(Shots(run), programs);
}

TEST_P(HardwareKeys, TheSolveKeyActsByProgram) {
  const struct {
    const char* name;
    std::string script;
    std::function<void(const HostState&)> check;
  } cases[] = {
      // The calculator solves its input row.
      {"calculator", "frames 1\ntype 1+2\n" + Press(kSolveKey),
       [](const HostState& s) {
         ASSERT_EQ(s.rows.size(), 3u) << s.text;
         EXPECT_EQ(s.rows[1], "3");
       }},
      // Formulas and finance move to the next box (the one typed in is
      // left).
      {"formulas", TapProgram(kProgramFormulas) + "press down\ntype 5\n" + Press(kSolveKey),
       [](const HostState& s) { EXPECT_EQ(s.typed, "") << s.text; }},
      {"finance", TapProgram(kProgramFinance) + "press down\ntype 5\n" + Press(kSolveKey),
       [](const HostState& s) { EXPECT_EQ(s.typed, "") << s.text; }},
  };
  for (const auto& c : cases) {
    const AppRun run = RunKeys(std::string("solve-") + c.name, c.script);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ASSERT_FALSE(states.empty()) << c.name;
    SCOPED_TRACE(c.name);
    c.check(states.back());
  }
}

TEST_P(HardwareKeys, TheSolveKeyMovesTheDataEditorToTheNextCell) {
  const int32_t u = Unit();
  const Sprite& tab = Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
  const Sprite& left = Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
  const Sprite& track = Image(u"/VerticalSlideBar.bmp", u"/vga/VerticalScrollBar.png", 1);
  const int32_t top = U(18) + tab.GetHeight(), rowHeight = font_->GetLineHeight() + 2;
  const int32_t columnWidth = (Width() - track.GetFrameWidth()) / 2;
  const std::string editor = TapProgram(kProgramDataEditor) + "tap " +
                             Point2(left.GetFrameWidth() + 2 * tab.GetFrameWidth() + tab.GetFrameWidth() / 2,
                                    U(18) + tab.GetHeight() / 2) +
                             "\nframes 1\ntap " + Point2(columnWidth / 2, top + rowHeight + 2 + rowHeight / 2) +
                             "\nframes 1\n";
  const GridRecord set{"Set", 0, 0, 0, {{"1", "2", "3"}, {"4", "5", "6"}}};
  const AppRun run = RunKeys("solve-editor", editor + Press(kSolveKey), kScreenshotKey, GridFile({set}, 0, 0));
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2].cellFocus, "0 0") << states[states.size() - 2].text << u;
  EXPECT_EQ(states.back().cellFocus, "0 1") << states.back().text;
}

TEST_P(HardwareKeys, TheMinimiseKeyMinimises) {
  const AppRun run = RunKeys("minimise", "frames 1\n" + Press(kMinimizeKey) + "shot gone.png\n");
  EXPECT_NE(run.output.find("the program is minimised"), std::string::npos) << run.output;
}

TEST_P(HardwareKeys, AScreenshotKeyThatIsAlsoTheBandsRightKeyTakesTheShotAndMovesTheTutorialOn) {
  // "Calculator I: Basics" from the calculator's tutorial list, then the
  // right arrow, bound to the screenshot.
  const int32_t u = Unit();
  const std::string open = "tap " + Point2(200 * u, GetParam().height - 10 * u) + "\ntap " +
                           Point2(5 + 8 * u, 18 * u + 5 + 25 * u + 6 * u) + "\nframes 1\n";
  const AppRun run = RunKeys("right-shot", "frames 1\n" + open + "press right\nframes 2\n", kRightArrow);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(Shots(run), 1);
  const std::vector<HostState> states = States(run);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().step, 1) << states.back().text;
}

INSTANTIATE_TEST_SUITE_P(Skins, HardwareKeys, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

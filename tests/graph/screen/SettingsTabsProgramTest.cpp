// The Window, Time and Display tabs through the program itself, headless
// and scripted: the buttons, boxes and presets tapped as a user taps them,
// the program's shots compared pixel for pixel with the same taps on the
// screen in this process, and the "graph.ini" the program writes when it
// ends and reads when it starts, a damaged one included.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GraphProgramFixture.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "tests/tools/ScreenTapSupport.h"

namespace qm::test {
namespace {

using namespace graphscreen;

std::filesystem::path GraphIni(const std::filesystem::path& root) { return SettingsFolder(root) / "graph.ini"; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class SettingsTabsProgramTest : public GraphProgramTest {
protected:
  // The program bar stands where the skin puts it, once loaded.
  void SetUp() override {
    GraphProgramTest::SetUp();
    script = EnterGrapher();
  }
  // The same tap here and in the script, each followed by a frame.
  void TapBoth(const Point& at) {
    TapScreen(Screen(), at);
    script += TapAt(at) + "frames 1\n";
    DrawFrame();
  }
  void TapBoth(const Widget& widget) { TapBoth(Centre(widget)); }
  void TapTabBoth(int32_t tab) { TapBoth(Centre(Screen().tabs->GetTabRect(tab))); }
  void DrawFrame() { DrawHere(!Screen().HidesInputPad(), true); }
  // This frame kept and the program asked for its own. The focused row is
  // left out of the comparison: its caret blinks by the clock.
  void ShotBoth(const std::string& name) {
    DrawFrame();
    Rect skip;
    if (const TextBox* focused = GetFocusedTextBox()) {
      const Rect box = focused->GetRect();
      skip = Rect{0, box.top, GetParam().width, box.bottom};
    }
    const int32_t bottom = Screen().HidesInputPad() ? gMenuBar->y : gKeyPad->y;
    frames.push_back(Kept{name, Here(), Rect{0, gSkinSpacing, GetParam().width, bottom}, skip});
    script += "shot " + name + ".png\n";
  }
  void ExpectShotsAsHere(const AppRun& run) {
    for (const Kept& kept : frames)
      EXPECT_TRUE(SameAs(Shot(run, (kept.name + ".png").c_str()), kept.frame, kept.workArea, kept.skip)) << kept.name;
  }

  struct Kept {
    std::string name;
    DecodedImage frame;
    Rect workArea, skip;
  };
  std::vector<Kept> frames;
  std::string script;
};

TEST_P(SettingsTabsProgramTest, TheTabsActAsTappedAndTheProgramKeepsWhatTheyShow) {
  TapTabBoth(kTabWindow);
  TapBoth(Screen().GetWindowTab().Controls().buttons[kButtonTrig]);
  TapBoth(Screen().GetWindowTab().Controls().buttons[kButtonZoomIn]);
  ShotBoth("window");
  TapTabBoth(kTabTime);
  TapBoth(Screen().GetTimeTab().Controls().unbounded);
  ShotBoth("time");
  TapTabBoth(kTabDisplay);
  TapBoth(Screen().GetDisplayTab().Controls().brightButton);
  ShotBoth("display");
  const AppRun run = Run("settings-tabs", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  ExpectShotsAsHere(run);

  // The file the program wrote as it ended is the one this screen writes,
  // and starts with the zoomed "Trig" window.
  const std::string written = ReadText(GraphIni(run.dir / "root"));
  std::filesystem::create_directories(SettingsFolder(dir_ / "root"));
  screen.reset();
  EXPECT_EQ(written, ReadText(GraphIni(dir_ / "root")));
  const std::vector<std::string> lines = Lines(written);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[1], "-3.076142807");
  EXPECT_EQ(lines[3], "3.0761428066");
  EXPECT_EQ(lines[5], "-2");
  EXPECT_EQ(lines[7], "2");
}

TEST_P(SettingsTabsProgramTest, AFileCutAfterTheWindowBlockGivesItsWindowAndKeepsTheRest) {
  const std::string cut = "2\n-1\n1\n2\n2\n-3\n1\n4\n"
                          "3\n-10\n2\n10\n3\n-10\n2\n10\n3\n-10\n2\n10\n";
  const auto prepare = [&](const std::filesystem::path& root) {
    std::filesystem::create_directories(SettingsFolder(root));
    WriteText(GraphIni(root), cut);
  };
  screen.reset();  // which writes its file
  prepare(dir_ / "root");
  Make();
  Screen().OnEnter();
  DrawFrame();
  EXPECT_EQ(Screen().GetWindowTab().Rows2D().rows[kRowXMin].GetText(), u"-1");
  EXPECT_EQ(Screen().GetWindowTab().Rows2D().rows[kRowYMax].GetText(), u"4");
  TapTabBoth(kTabWindow);
  ShotBoth("window");
  TapTabBoth(kTabTime);
  ShotBoth("time");
  const AppRun run = Run("settings-cut", script, ProgramStart::Returning, prepare);
  ASSERT_EQ(run.exit, 0) << run.output;
  ExpectShotsAsHere(run);

  // At its end the program writes the whole file again: the cut file's
  // window, and every block the cut took as the screen had it.
  const std::string written = ReadText(GraphIni(run.dir / "root"));
  screen.reset();
  EXPECT_EQ(written, ReadText(GraphIni(dir_ / "root")));
  EXPECT_EQ(written.substr(0, cut.size()), cut);
  EXPECT_GT(written.size(), cut.size());
}

INSTANTIATE_TEST_SUITE_P(Skins, SettingsTabsProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

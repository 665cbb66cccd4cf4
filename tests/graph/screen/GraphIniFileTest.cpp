// "graph.ini" through the screen's life: the default file line by line
// against its fixture, every setting back after a restart and in the views
// at once, and damaged files that keep what they cannot give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SettingsTabsFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/time/TimeStepping.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// Where the lines of the default file's blocks stand (0-based).
constexpr size_t kLineUnbounded = 20;
constexpr size_t kLinePlayMode = 30;
constexpr size_t kLineDisplay = 35;
constexpr size_t kLineNumbersEvery = kLineDisplay + 8;
constexpr size_t kLineAxisMode = kLineDisplay + 26;

std::vector<std::string> FixtureLines() {
  std::ifstream in(std::string(QM_TEST_SOURCE_DIR) + "/default_graph_ini.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line.substr(0, line.find(" | ")));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

class GraphIniFileTest : public SettingsTabsTest {
protected:
  std::filesystem::path Folder() const { return dir_ / "root" / "My Documents" / "Velmorant"; }
  std::filesystem::path File() const { return Folder() / "graph.ini"; }
  void SetUp() override {
    SettingsTabsTest::SetUp();
    std::filesystem::create_directories(Folder());
  }
  // The screen goes and comes back, as across two runs of the program.
  void Restart() {
    screen.reset();
    Make();
  }
  void WriteFile(const std::string& bytes) {
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_P(GraphIniFileTest, TheDefaultFileLineByLine) {
  screen.reset();
  const std::vector<std::string> expected = FixtureLines();
  ASSERT_EQ(expected.size(), 62u);
  std::istringstream written(ReadFile());
  size_t n = 0;
  for (std::string line; std::getline(written, line); ++n) {
    ASSERT_LT(n, expected.size());
    EXPECT_EQ(line, expected[n]) << "line " << n + 1;
  }
  EXPECT_EQ(n, expected.size());
  EXPECT_EQ(ReadFile(), Joined(expected, expected.size()));
}

TEST_P(GraphIniFileTest, EverySettingComesBackAndReachesTheViews) {
  WindowTab& window = Screen().GetWindowTab();
  window.Rows2D().rows[kRowXMin].SetTextKeepingCaretValid(u"-2");
  window.Rows3D().rows[kRowZMax].SetTextKeepingCaretValid(u"sin(1)");
  TimeTab& time = Screen().GetTimeTab();
  time.SetUnbounded(false);
  time.SetLoop(false);
  time.SetPlayMode(TimeBackAndForth);
  time.Rows().rows[kRowTimeControlsStep].SetTextKeepingCaretValid(u"0.25");
  DisplayTabControls& display = Screen().GetDisplayTab().Controls();
  display.page2D.grid.checked = false;
  display.page2D.numbersEvery.SetPosition(9);
  display.page2D.gridColor.selectedColor = 0x123456;
  display.page2D.tracer.selectedColor = 0xFFFFFF;
  display.page2D.background.selectedColor = 0xFFFFFF;
  display.page3D.zAxis.checked = false;
  display.page3D.yColor.selectedColor = 0x00FFFF;
  display.page3D.background.selectedColor = 0x7D7D7D;
  display.page3D.axisMode.Select(0);
  display.page3D.labelAxis.checked = false;
  display.storedMinima = true;
  Restart();

  EXPECT_EQ(Screen().GetWindowTab().Rows2D().rows[kRowXMin].GetText(), u"-2");
  EXPECT_EQ(Screen().GetWindowTab().Rows3D().rows[kRowZMax].GetText(), u"sin(1)");
  EXPECT_FALSE(Screen().GetTimeTab().Controls().unbounded.checked);
  EXPECT_FALSE(Screen().GetTimeTab().Controls().loop.checked);
  EXPECT_EQ(Screen().GetTimeTab().Controls().playMode.GetSelected(), TimeBackAndForth);
  EXPECT_EQ(Screen().GetTimeTab().Rows().rows[kRowTimeControlsStep].GetText(), u"0.25");
  const DisplayTabControls& read = Screen().GetDisplayTab().Controls();
  EXPECT_FALSE(read.page2D.grid.checked);
  EXPECT_EQ(read.page2D.numbersEvery.GetPosition(), 9);
  // Colours come back as the file's RGB565 keeps them.
  EXPECT_EQ(read.page2D.gridColor.selectedColor, ExpandPixel(ReduceColor(0x123456)));
  EXPECT_EQ(read.page2D.background.selectedColor, 0xF8FCF8u);
  EXPECT_FALSE(read.page3D.zAxis.checked);
  EXPECT_EQ(read.page3D.yColor.selectedColor, ExpandPixel(ReduceColor(0x00FFFF)));
  EXPECT_EQ(read.page3D.background.selectedColor, ExpandPixel(ReduceColor(0x7D7D7D)));
  EXPECT_EQ(read.page3D.axisMode.GetSelected(), 0);
  EXPECT_TRUE(read.storedMinima);
  EXPECT_FALSE(read.storedZeros);
  // "Label Axis" has no place in the file: on at every start.
  EXPECT_TRUE(read.page3D.labelAxis.checked);

  // Read values are in the plot before the tabs were ever drawn.
  const PlotView2D& view = *Screen().plotView;
  EXPECT_FALSE(view.unbounded);
  EXPECT_FALSE(view.loop);
  EXPECT_EQ(view.playMode, TimeBackAndForth);
  EXPECT_FALSE(view.showGrid);
  EXPECT_EQ(view.numbersEvery, 10);
  EXPECT_EQ(view.gridColor, ExpandPixel(ReduceColor(0x123456)));
  EXPECT_EQ(view.backgroundColor, 0xF8FCF8u);
  EXPECT_EQ(Screen().GetBackgroundColor(), 0xF8FCF8u);
  Screen().modeGroup.Select(kMode3D);
  EXPECT_EQ(Screen().GetBackgroundColor(), ExpandPixel(ReduceColor(0x7D7D7D)));
}

TEST_P(GraphIniFileTest, ADamagedFileKeepsWhatItCannotGive) {
  // A file of the user's: bounded, back and forth, numbers every 12, no
  // axis lines; each case damages it in one place. Whatever a line cannot
  // give keeps the value the new screen has (the defaults).
  std::vector<std::string> user = FixtureLines();
  user[0] = "2";
  user[1] = "-3";
  user[kLineUnbounded] = "0";
  user[kLinePlayMode] = "1";
  user[kLineNumbersEvery] = "11";
  user[kLineAxisMode] = "0";
  struct Case {
    const char* why;
    size_t line;
    const char* text;
    int cutAfter;  // lines kept, or -1 for all
    bool unbounded;
    int32_t playMode, numbersPosition, axisMode;
  };
  const Case cases[] = {
      {"as written", 0, "2", -1, false, 1, 11, 0},
      {"cut after the window block", 0, "2", 20, true, 0, 4, 1},
      {"play mode 7", kLinePlayMode, "7", -1, false, 0, 11, 0},
      {"play mode -1", kLinePlayMode, "-1", -1, false, 0, 11, 0},
      {"numbers every position 99", kLineNumbersEvery, "99", -1, false, 1, 4, 0},
      {"axis mode 5", kLineAxisMode, "5", -1, false, 1, 11, 1},
      // Read as a length, it takes the next line (with its line feed, as
      // the data files do) and the file stays in step.
      {"a length longer than the file", 0, "999999", -1, false, 1, 11, 0},
      {"an empty file", 0, "2", 0, true, 0, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> lines = user;
    lines[c.line] = c.text;
    screen.reset();
    WriteFile(Joined(lines, c.cutAfter < 0 ? lines.size() : static_cast<size_t>(c.cutAfter)));
    Make();
    const GraphScreen& s = Screen();
    const std::u16string xmin = c.cutAfter == 0 ? u"-10" : c.text == std::string("999999") ? u"-3\n" : u"-3";
    EXPECT_EQ(s.GetWindowTab().Controls().rows2D.rows[kRowXMin].GetText(), xmin);
    EXPECT_EQ(s.GetTimeTab().Controls().unbounded.checked, c.unbounded);
    EXPECT_EQ(s.GetTimeTab().Controls().playMode.GetSelected(), c.playMode);
    EXPECT_EQ(s.GetDisplayTab().Controls().page2D.numbersEvery.GetPosition(), c.numbersPosition);
    EXPECT_EQ(s.GetDisplayTab().Controls().page3D.axisMode.GetSelected(), c.axisMode);
    EXPECT_EQ(s.plotView->unbounded, c.unbounded);
    EXPECT_EQ(s.plotView->playMode, c.playMode);
    EXPECT_EQ(s.plotView->numbersEvery, c.numbersPosition + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphIniFileTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

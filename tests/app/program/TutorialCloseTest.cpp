// A tutorial closed on its band ends by the object that owns it, whatever
// program shows when it closes, and the program shown is entered again so
// that it shows what the end restored: the user's history and mode come
// back, and the settings screen shows the user's mode rather than the one
// the tutorial set.
#include <gtest/gtest.h>

#include "tests/tools/HistoryFileTexts.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr int kBasics = 1, kRpnBasics = 6;
// The user's history: "1+2" solved in Standard mode.
constexpr char kUserHistory[] = "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n";
// settings.dat's line of the calculator mode.
constexpr int kModeLine = 8;

class TutorialClose : public TutorialHostTest {
protected:
  AppRun RunOverUserHistory(const std::string& name, const std::string& script) {
    return RunTutorialHost(name, script, [](const std::filesystem::path& root) {
      WriteText(Velmorant(root) / "calculator.dat", kUserHistory);
    });
  }
  static std::string SettingsLine(const AppRun& run, int line) {
    std::istringstream in(ReadText(Velmorant(run.dir / "root") / "settings.dat"));
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    return text;
  }
};

TEST_P(TutorialClose, EachTutorialEndsByItsOwnerWhereverItCloses) {
  const struct {
    const char* name;
    int tutorial;
    // What the user does before the close, the band's top then, and the
    // program shown when the band closes.
    std::string before;
    int bandTop;
    int programAtClose;
  } cases[] = {
      // Calculator I, closed on the calculator.
      {"basics", kBasics, PressNext(2), 100, kProgramCalculator},
      // RPN I, closed on the settings screen after its RPN step was
      // tapped: the settings screen's mode group must not write RPN back.
      {"rpn-on-settings", kRpnBasics, PressNext(2) + "tap-allowed\nframes 2\n", 100, kProgramGeneralSettings},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AppRun run = RunOverUserHistory(std::string("close-") + c.name, OpenTutorial(c.tutorial) + c.before +
                                                                              TapCloseBox(c.bandTop) + "frames 2\n");
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ASSERT_FALSE(states.empty());
    const HostState& last = states.back();
    EXPECT_EQ(last.step, -1) << last.text;
    EXPECT_EQ(last.program, c.programAtClose) << last.text;
    EXPECT_EQ(last.mode, "0") << last.text;
    EXPECT_EQ(last.rows, (std::vector<std::string>{"1+2", "3", ""})) << last.text;
    EXPECT_EQ(ReadText(HistoryFile(run)), kUserHistory);
    EXPECT_EQ(SettingsLine(run, kModeLine), "0");
  }
}

// After any calculator tutorial the caret stands in the last (input) row,
// as after a start: what the user types next is a new input, and the
// user's first one stays as it was, on the screen and in the file.
TEST_P(TutorialClose, AfterEachCalculatorTutorialTheNextInputIsANewRow) {
  const struct {
    const char* name;
    std::string walk;
  } cases[] = {
      {"basics", OpenTutorial(1) + PressNext(1) + TapCloseBox(100)},
      {"intermediate", OpenTutorial(2) + PressNext(1) + TapCloseBox(100)},
      {"variables", OpenTutorial(3) + PressNext(1) + TapCloseBox(104)},
      {"lists", OpenTutorial(4) + PressNext(1) + TapCloseBox(104)},
      {"matrices", OpenTutorial(5) + PressNext(1) + TapCloseBox(120)},
      {"rpn-basics", OpenTutorial(6) + PressNext(1) + TapCloseBox(50)},
      {"rpn-lists", OpenTutorial(7) + PressNext(1) + TapCloseBox(90)},
      {"rpn-matrices", OpenTutorial(8) + PressNext(1) + TapCloseBox(90)},
      // The welcome tour walked to its close, which starts Calculator I,
      // closed at once.
      {"tour", OpenTutorial(0) + "tap-allowed 15\nframes 2\n" + TapCloseBox(100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AppRun run = RunOverUserHistory(std::string("caret-") + c.name,
                                          c.walk + "frames 1\ntype 7*6\n" + TapSolve() + "frames 1\n");
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ASSERT_FALSE(states.empty());
    EXPECT_GE(LastTutorialState(states).step, 0);
    const HostState& last = states.back();
    EXPECT_EQ(last.step, -1) << last.text;
    EXPECT_EQ(last.rows, (std::vector<std::string>{"1+2", "3", "7*6", "42", ""})) << last.text;
    EXPECT_EQ(last.focus, 4) << last.text;
    EXPECT_EQ(ReadText(HistoryFile(run)), "0\n5\n3\n1+2\n65535\n1\n3\n63488\n3\n7*6\n65535\n2\n42\n63488\n0\n65535\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, TutorialClose, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

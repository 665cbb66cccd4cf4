// A tutorial works on data of its own: the user's "calculator.dat",
// "tables.dat" and "matrix.dat" are the same bytes after a tutorial is
// closed halfway, finished and closed, or cut off by the program's end, and
// the user's history, mode and lists are back on the screen.

#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

const char* const kUserFiles[] = {"calculator.dat", "tables.dat", "matrix.dat"};

class TutorialFiles : public TutorialHostTest {
protected:
  // A user's files made the way a user makes them: a list, a matrix and a
  // sum solved in the calculator.
  std::map<std::string, std::string> MakeUserFiles() {
    std::string script;
    for (const char* input : {"y={1,2}", "m={{1,2},{3,4}}", "1+2"})
      script += std::string("type ") + input + "\n" + TapSolve() + "frames 1\n";
    const AppRun run = RunTutorialHost("user-files", script);
    EXPECT_EQ(run.exit, 0) << run.output;
    std::map<std::string, std::string> files;
    for (const char* name : kUserFiles) files[name] = ReadText(Velmorant(run.dir / "root") / name);
    return files;
  }
  AppRun RunOver(const std::map<std::string, std::string>& files, const std::string& name, const std::string& script) {
    return RunTutorialHost(name, script, [&](const std::filesystem::path& root) {
      for (const auto& [file, bytes] : files) WriteText(Velmorant(root) / file, bytes);
    });
  }
  static void ExpectFilesKept(const AppRun& run, const std::map<std::string, std::string>& files,
                              const std::string& how) {
    for (const auto& [file, bytes] : files)
      EXPECT_EQ(ReadText(Velmorant(run.dir / "root") / file), bytes) << file << " after " << how;
  }
};

TEST_P(TutorialFiles, ListAndMatrixTutorialsLeaveTheUsersFilesAsTheyWere) {
  const std::map<std::string, std::string> user = MakeUserFiles();
  ASSERT_NE(user.at("tables.dat").find("y"), std::string::npos);
  ASSERT_NE(user.at("matrix.dat").find("m"), std::string::npos);
  const std::vector<std::string> userRows = {"y={1,2}", "y={1,2}", "m={{1,2},{3,4}}", "m={{1,2},{3,4}}",
                                             "1+2", "3", ""};
  struct Case {
    const char* how;
    int number, steps, bandTop;
  } cases[] = {{"lists", 4, 14, 104}, {"matrices", 5, 11, 120}};
  for (const Case& c : cases) {
    const std::string open = OpenTutorial(c.number);
    // Closed after the tutorial's own variable "x" was made.
    const AppRun closed = RunOver(user, std::string(c.how) + "-closed", open + PressNext(6) + TapCloseBox(c.bandTop));
    ASSERT_EQ(closed.exit, 0) << closed.output;
    ExpectFilesKept(closed, user, std::string(c.how) + " closed");
    const std::vector<HostState> states = States(closed);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().step, -1);
    EXPECT_EQ(states.back().rows, userRows) << c.how;

    const AppRun finished = RunOver(user, std::string(c.how) + "-finished", open + PressNext(c.steps - 1) + "tap-allowed\n");
    ASSERT_EQ(finished.exit, 0) << finished.output;
    ExpectFilesKept(finished, user, std::string(c.how) + " finished");

    const AppRun cut = RunOver(user, std::string(c.how) + "-cut", open + PressNext(6));
    ASSERT_EQ(cut.exit, 0) << cut.output;
    ExpectFilesKept(cut, user, std::string(c.how) + " cut off by the program's end");
  }
}

TEST_P(TutorialFiles, AStackUsersModeAndStackComeBackAfterAStandardTutorial) {
  std::string settings = ToolSettingsFile(ToolSettings{});
  // The calculator-mode line of the settings file.
  size_t line = 0;
  for (int i = 1; i < kLineCalculatorMode; ++i) line = settings.find('\n', line) + 1;
  settings.replace(line, 1, "1");
  const std::string stack = "3\n1\n5\n1\n7\n0\n";
  const AppRun run = RunTutorialHost("stack-user", OpenTutorial(1) + PressNext(4) + TapCloseBox(100) + "frames 1\n",
                                     [&](const std::filesystem::path& root) {
                                       WriteText(Velmorant(root) / "settings.dat", settings);
                                       WriteText(Velmorant(root) / "calculator.dat", stack);
                                     });
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(LastTutorialState(states).mode, "0");
  EXPECT_EQ(states.back().mode, "1");
  EXPECT_EQ(states.back().rows, (std::vector<std::string>{"5", "7", ""}));
  EXPECT_EQ(ReadText(Velmorant(run.dir / "root") / "calculator.dat"), stack);
}

// The end of a list or matrix tutorial reads the data editor's files back in
// place of what it holds, so one that cannot save them must not start: the
// user's history, mode and lists stay, and the calculator says why.
TEST_P(TutorialFiles, AListOrMatrixTutorialThatCannotSaveTheListsDoesNotStart) {
  // The matrix file cannot be replaced (a folder stands in its place), so
  // the list sets are written and the matrices are not.
  const auto blockMatrices = [](const std::filesystem::path& root) {
    std::filesystem::create_directories(Velmorant(root) / "matrix.dat" / "kept");
  };
  const std::string user = "type y={1,2}\n" + TapSolve() + "frames 1\n";
  const std::vector<std::string> userRows = {"y={1,2}", "y={1,2}", ""};
  for (const int number : {4, 5}) {
    const std::string tutorial = "tutorial " + std::to_string(number);
    const AppRun refused = RunTutorialHost("unsaved-" + std::to_string(number), user + OpenTutorial(number),
                                           blockMatrices);
    ASSERT_EQ(refused.exit, 0) << refused.output;
    const std::vector<HostState> states = States(refused);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(LastTutorialState(states).step, -1) << tutorial << " started";
    const HostState& shown = states.back();
    EXPECT_EQ(shown.message, "The lists and matrices could not be saved, so the tutorial did not start.") << tutorial;
    EXPECT_FALSE(shown.tutorialList) << tutorial;
    EXPECT_EQ(shown.mode, "0") << tutorial;
    EXPECT_EQ(shown.rows, userRows) << tutorial;
    EXPECT_TRUE(std::filesystem::is_directory(Velmorant(refused.dir / "root") / "matrix.dat")) << tutorial;
    ASSERT_FALSE(shown.messageOk.empty()) << tutorial;

    // Answered, the message goes, and the data editor still holds the list.
    const AppRun answered = RunTutorialHost("unsaved-answered-" + std::to_string(number),
                                            user + OpenTutorial(number) + "tap " + shown.messageOk + "\nframes 1\n" +
                                                TapIcon(kProgramDataEditor),
                                            blockMatrices);
    ASSERT_EQ(answered.exit, 0) << answered.output;
    const std::vector<HostState> after = States(answered);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(LastTutorialState(after).step, -1) << tutorial;
    EXPECT_EQ(after.back().message, "") << tutorial;
    EXPECT_EQ(after.back().program, kProgramDataEditor) << tutorial;
    EXPECT_EQ(after.back().sets, std::vector<std::string>{"y"}) << tutorial;
    EXPECT_NE(ReadText(Velmorant(answered.dir / "root") / "tables.dat").find("\ny\n"), std::string::npos) << tutorial;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, TutorialFiles, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

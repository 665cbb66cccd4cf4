// File > Save All end to end: a file that cannot be written (a folder in its
// place) is said in the editor's OK box, and the sets and matrices stay in
// memory and on the screen; OK puts the box away. A save that works says
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/tools/dataeditor/DataEditorHostSupport.h"
#include "tests/tools/dataeditor/SampleDataFiles.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr char kSaveFailed[] = "The list sets and matrices could not be saved.";

class DataEditorSaveAll : public DataEditorHost {
protected:
  // The observed program over the sample files, with blocked (when given)
  // made a folder, so that it cannot be replaced.
  AppRun RunBlocking(const std::string& name, const std::string& script, const char* blocked) {
    const std::filesystem::path dir = FreshDirectory("save-all-" + name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [&](const std::filesystem::path& root) {
                          std::filesystem::create_directories(root / kDataFolder);
                          WriteText(root / kDataFolder / "tables.dat", kSampleTables);
                          WriteText(root / kDataFolder / "matrix.dat", kSampleMatrices);
                          if (blocked == nullptr) return;
                          std::filesystem::remove(root / kDataFolder / blocked);
                          std::filesystem::create_directories(root / kDataFolder / blocked / "kept");
                        });
  }
  static std::vector<HostState> States(const AppRun& run) { return ReadHostStates(run.dir / "states.txt"); }
};

TEST_P(DataEditorSaveAll, AFailedWriteIsSaidAndTheSetsStay) {
  const struct {
    const char* name;
    const char* blocked;
  } cases[] = {{"saved", nullptr}, {"tables", "tables.dat"}, {"matrices", "matrix.dat"}};
  // A list set and a matrix made in this run from the calculator, so that
  // both are in memory whichever file could not be read at the start.
  const std::string saveAll =
      Solve("y={1,2}") + Solve("m={{1,2},{3,4}}") + TapProgram(3) + PickFileRow(2) + "frames 1\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AppRun run = RunBlocking(c.name, saveAll, c.blocked);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    ASSERT_FALSE(states.empty());
    const HostState& shown = states.back();
    EXPECT_EQ(shown.program, 3);
    EXPECT_EQ(shown.message, c.blocked == nullptr ? "" : kSaveFailed) << shown.text;
    const std::vector<std::string> sets =
        c.blocked != nullptr && c.blocked == std::string("tables.dat") ? std::vector<std::string>{"y"} : std::vector<std::string>{"data", "y"};
    EXPECT_EQ(shown.sets, sets);
    EXPECT_NE(std::find(shown.vars.begin(), shown.vars.end(), "4 m"), shown.vars.end()) << shown.text;
    if (c.blocked == nullptr) continue;
    // The file that could be written was, with the sample's grid and the
    // run's; the other is still a folder.
    const char* other = std::string(c.blocked) == "tables.dat" ? "matrix.dat" : "tables.dat";
    EXPECT_TRUE(std::filesystem::is_directory(run.dir / "root" / kDataFolder / c.blocked));
    EXPECT_EQ(File(run, other).substr(0, 2), "2\n");

    // OK puts the message away; the sets are still there.
    ASSERT_FALSE(shown.messageOk.empty());
    const AppRun answered = RunBlocking(std::string(c.name) + "-answered",
                                        saveAll + "tap " + shown.messageOk + "\nframes 1\n", c.blocked);
    ASSERT_EQ(answered.exit, 0) << answered.output;
    const std::vector<HostState> after = States(answered);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back().message, "");
    EXPECT_EQ(after.back().sets, sets);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorSaveAll, ::testing::ValuesIn(kGallerySkins), SkinName);

}  // namespace
}  // namespace qm::test

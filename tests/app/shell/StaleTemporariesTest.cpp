// A document save killed halfway leaves its temporary beside the document.
// The next start sweeps a documents' folder as soon as the program shows
// it: the file browser's listing and the save dialog's opening, each once a
// run; a start that never shows the folder leaves it alone, as it leaves
// every folder it neither shows nor writes into.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/KilledWriter.h"
#include "tests/app/shell/UserSteps.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// What a save killed between its open and its close leaves: a whole
// temporary named for the writer, who is gone.
fs::path KilledSaveIn(const fs::path& folder, pid_t writer) {
  fs::create_directories(folder);
  const fs::path temporary = folder / TemporaryNameOf(writer, 0);
  WriteText(temporary, std::string(4096, 'x'));
  return temporary;
}

struct SweepCase {
  const char* name;
  std::vector<Step> steps;
  // Which documents' folders the run has shown.
  bool calculatorSwept, graphingSwept;
};

TEST(StaleTemporaries, AKilledSavesTemporaryGoesOnceTheNextStartShowsItsFolder) {
  const pid_t writer = PidOfAnEndedProcess();
  ASSERT_GT(writer, 0);
  const std::vector<SweepCase> cases = {
      // The start writes only its own data folder.
      {"nothing shown", {Enter(kProgramGraphing)}, false, false},
      {"calculator Open", {FileTitle(), FileRow(1)}, true, false},
      {"grapher Open", {Enter(kProgramGraphing), FileTitle(), FileRow(1)}, false, true},
      {"grapher Save As", {Enter(kProgramGraphing), FileTitle(), FileRow(3)}, false, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const SweepCase& c = cases[i];
    SCOPED_TRACE(c.name);
    // A root of its own: a folder is swept once a process, by its path.
    InProcessRun run("stale-temporaries-" + std::to_string(i), "frames " + std::to_string(c.steps.size() + 2) + "\n",
                     ProgramStart::Returning, "240x320");
    const fs::path documents = run.Root() / "Program Files" / "Quenmoral";
    const fs::path calculator = KilledSaveIn(documents / "Calculator", writer);
    const fs::path graphing = KilledSaveIn(documents / "Graphing", writer);
    WriteText(documents / "Graphing" / "kept.pq2", "0\n0\n");
    {
      WatchedApplication app;
      app.onFrame = [&](int frame) { RunStep(c.steps, app, frame); };
      ASSERT_EQ(app.Run(), 0);
    }
    EXPECT_NE(fs::exists(calculator), c.calculatorSwept);
    EXPECT_NE(fs::exists(graphing), c.graphingSwept);
    EXPECT_TRUE(fs::exists(documents / "Graphing" / "kept.pq2")) << "a document is never swept";
  }
}

}  // namespace
}  // namespace qm::test

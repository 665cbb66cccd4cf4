// The routing as the application does it in this process, where a test can
// look between frames: which programs have a menu bar and a pad and where
// their work area ends, the close box set to minimise saving nothing while
// "Exit" saves, and the grapher's first entry keeping the data editor the
// user already has.

#include <gtest/gtest.h>

#include "math/Settings.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

// A tap on each program's icon in turn, on the small skin's program bar
// (cells 20 wide, 18 high).
std::string TapEveryProgram() {
  std::string script = "frames 1\n";
  for (int32_t program = 0; program < kProgramCount; ++program)
    script += "tap " + std::to_string(ProgramBar::ProgramCell(program) * 20 + 10) + " 9\nframes 1\n";
  return script;
}

TEST(Routing, ProgramsWithoutAMenuBarOrPadGetTheWorkAreaDownToTheMenuBar) {
  InProcessRun run("bars", TapEveryProgram(), ProgramStart::Returning, "240x320");
  struct Seen {
    bool seen = false;
    bool menuActive = false;
    bool padHidden = false;
    int32_t workBottom = 0;
  };
  Seen seen[kProgramCount];
  int32_t menuTop = 0, padTop = 0;
  {
    WatchedApplication app;
    app.onFrame = [&](int) {
      Seen& s = seen[app.CurrentProgram()];
      s = {true, gMenuBar->active, gInputPadHidden, app.WorkArea().bottom};
      menuTop = gMenuBar->y;
      padTop = gKeyPad->y;
    };
    ASSERT_EQ(app.Run(), 0);
  }
  // The grapher opens on its Graphs page, which has both; the data editor
  // on its list of sets, where there is nothing to type into.
  const struct {
    int32_t program;
    bool menu;
    bool pad;
  } cases[] = {{0, true, true},   {1, false, false}, {2, true, true},   {3, true, false}, {4, true, true},
               {5, true, true},   {6, true, true},   {7, false, false}, {8, false, false}};
  for (const auto& c : cases) {
    const Seen& s = seen[c.program];
    ASSERT_TRUE(s.seen) << "program " << c.program;
    EXPECT_EQ(s.menuActive, c.menu) << "program " << c.program;
    EXPECT_EQ(!s.padHidden, c.pad) << "program " << c.program;
    EXPECT_EQ(s.workBottom, c.pad ? padTop : menuTop) << "program " << c.program;
  }
}

// Records the minimise the close box asks for, and minimises as ever.
class MinimiseWatched : public WatchedApplication {
public:
  void RequestMinimize() override {
    minimizeRequested = true;
    WatchedApplication::RequestMinimize();
  }
  bool minimizeRequested = false;
};

TEST(Routing, TheCloseBoxSetToMinimiseSavesNothingAndExitSaves) {
  InProcessRun run("minimise", "frames 3\n");
  const std::string stored = ReadText(run.Settings());
  std::string afterMinimise, afterExit;
  bool minimised = false;
  {
    MinimiseWatched app;
    app.onFrame = [&](int frame) {
      if (frame != 1) return;
      gAngleMode = 1;
      app.Screens().buttons->SetCloseActionMinimize();
      app.CloseOrMinimize(true);
      afterMinimise = ReadText(run.Settings());
      minimised = app.minimizeRequested;
      app.CloseOrMinimize(false);
      afterExit = ReadText(run.Settings());
    };
    ASSERT_EQ(app.Run(), 0);
  }
  EXPECT_TRUE(minimised);
  EXPECT_EQ(afterMinimise, stored);
  // The angle mode is the third line.
  std::istringstream lines(afterExit);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(lines, line);
  EXPECT_EQ(line, "1");
}

TEST(Routing, TheGrapherFirstEnteredAfterTheDataEditorKeepsIt) {
  // The data editor's icon, then the grapher's.
  InProcessRun run("keeps-editor", "frames 1\ntap 90 9\nframes 1\ntap 70 9\nframes 1\n", ProgramStart::Returning,
                   "240x320");
  const DataEditorScreen* editorShown = nullptr;
  const DataEditorScreen* editorAfterGrapher = nullptr;
  {
    WatchedApplication app;
    app.onFrame = [&](int) {
      if (app.CurrentProgram() == kProgramDataEditor) editorShown = app.Screens().dataEditor.get();
      if (app.CurrentProgram() == kProgramGraphing) editorAfterGrapher = app.Screens().dataEditor.get();
    };
    ASSERT_EQ(app.Run(), 0);
  }
  ASSERT_NE(editorShown, nullptr);
  EXPECT_EQ(editorAfterGrapher, editorShown);
}

}  // namespace
}  // namespace qm::test

#pragma once
// The grapher's tutorials run in the program headless, in both skins, with
// the state log the observed program writes after each frame whose state
// changed (tests/app/program/app/GraphStateLog.h lists the grapher's
// lines). A test builds a script from the pieces below, runs it, and reads
// the log back frame by frame:
//
//   const AppRun run = RunTutorial("next", StartTutorial(0) + PressNext(8));
//   const std::vector<GraphState> states = States(run);
//   const GraphState& last = LastTutorialState(states);
//   EXPECT_EQ(last.Get("plotted"), "1");
//
// Pieces: StartTutorial (the grapher, "?" and the launcher's Go),
// PressNext / PressPrevious (the band's arrows by the right and left keys),
// TapAllowed (whatever the step asks to be tapped), DragThrough (a drag by
// down / move / up inside an area), TapCloseBox, Shoot. The layout of the
// in-process screen (GraphProgramTest) gives the points the script taps;
// a tap that changes that layout (TapBoth, TapMirrored) goes in a statement
// of its own, since the operands of one chain of + are read in no set
// order.
//
// The files check: MakeUserRoot runs the program once as a user who left
// graphs, settings and a tab of their own; RunOverUserRoot runs a script
// over a copy of that root; ExpectUserFilesKept compares the four files
// byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../screen/GraphProgramFixture.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "tests/app/ProgramRun.h"
#include "ui/controls/CloseButton.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {

// One logged frame: the step (-1 while no tutorial runs), the band, and
// every other line by its key (the first word), the graphs' lines in order.
struct GraphState {
  int step = -1;
  int bandTop = -1;
  std::string bandText;
  std::string record;
  std::map<std::string, std::string> values;
  std::vector<std::string> graphs2D, graphs3D;

  std::string Get(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  // The lines of these keys, for comparing two states on what they hold.
  std::string Lines(const std::vector<std::string>& keys) const {
    std::string lines;
    for (const std::string& key : keys) {
      if (key == "g2") {
        for (const std::string& g : graphs2D) lines += "g2 " + g + "\n";
      } else if (key == "g3") {
        for (const std::string& g : graphs3D) lines += "g3 " + g + "\n";
      } else {
        lines += key + " " + Get(key) + "\n";
      }
    }
    return lines;
  }
};

inline std::vector<GraphState> ReadGraphStates(const std::filesystem::path& file) {
  std::istringstream in(ReadText(file));
  std::vector<GraphState> states;
  GraphState state;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "end") {
      states.push_back(state);
      state = GraphState();
      continue;
    }
    state.record += line + "\n";
    const size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank), value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "step") state.step = std::stoi(value);
    else if (key == "text") state.bandText = value;
    else if (key == "band") state.bandTop = std::stoi(value.substr(value.find(' ') + 1));
    else if (key == "g2") state.graphs2D.push_back(value);
    else if (key == "g3") state.graphs3D.push_back(value);
    else state.values[key] = value;
  }
  return states;
}

// The last frame on which a tutorial ran; an empty state when none did.
inline GraphState LastTutorialState(const std::vector<GraphState>& states) {
  for (auto it = states.rbegin(); it != states.rend(); ++it)
    if (it->step >= 0) return *it;
  return {};
}
// The first frame of each step, in the order the walk first reached them
// (null where it never came).
inline std::vector<const GraphState*> FirstOfEachStep(const std::vector<GraphState>& states, int steps) {
  std::vector<const GraphState*> first(static_cast<size_t>(steps), nullptr);
  for (const GraphState& state : states)
    if (state.step >= 0 && state.step < steps && first[static_cast<size_t>(state.step)] == nullptr)
      first[static_cast<size_t>(state.step)] = &state;
  return first;
}
// The last grapher frame before the first tutorial frame, and the last
// grapher frame after the tutorial ended (empty states when there are none).
inline GraphState StateBeforeTutorial(const std::vector<GraphState>& states) {
  GraphState before;
  for (const GraphState& state : states) {
    if (state.step >= 0) break;
    if (state.Get("program") == "2" && !state.Get("gtab").empty()) before = state;
  }
  return before;
}
inline GraphState StateAfterTutorial(const std::vector<GraphState>& states) {
  bool ran = false;
  GraphState after;
  for (const GraphState& state : states) {
    ran = ran || state.step >= 0;
    if (ran && state.step < 0 && !state.Get("gtab").empty()) after = state;
  }
  return after;
}

// What a tutorial must leave as the user had it.
inline const std::vector<std::string> kUserSettingKeys = {"gtab",     "gmode",    "window2d", "window3d", "time",
                                                          "timeflags", "rotation", "camera",   "drag2d",   "drag3d",
                                                          "g2",        "g3"};
inline const char* const kUserFiles[] = {"graphing.da2", "graph.ini", "tables.dat", "matrix.dat"};

// The four files of a device root; "<absent>" for a file that is not there.
inline std::map<std::string, std::string> UserFiles(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const char* name : kUserFiles) {
    const std::filesystem::path file = SettingsFolder(root) / name;
    files[name] = std::filesystem::exists(file) ? ReadText(file) : std::string("<absent>");
  }
  return files;
}

class GraphTutorialTest : public GraphProgramTest {
protected:
  // The observed program with its state log, over a returning user's root
  // (prepare may add files) or over the root as prepared.
  AppRun RunTutorial(const std::string& name, const std::string& script,
                     const std::function<void(const std::filesystem::path& root)>& prepare = {},
                     ProgramStart start = ProgramStart::Returning) {
    const bool large = GetParam().largeGraphics;
    const std::filesystem::path dir = FreshDirectory("gtut-" + name + "-" + GetParam().name);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", ScreenName()}, {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [large, &prepare](const std::filesystem::path& root) {
                          if (!large)
                            WriteText(root / "registry", "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
                          if (prepare) prepare(root);
                        },
                        start);
  }
  static std::vector<GraphState> States(const AppRun& run) { return ReadGraphStates(run.dir / "states.txt"); }
  static std::filesystem::path Root(const AppRun& run) { return run.dir / "root"; }

  // From the calculator: the grapher, its "?" and the Go of the launcher.
  std::string StartTutorial(int32_t index) { return EnterGrapher() + StartTutorialHere(index); }
  // The same with the grapher already shown.
  std::string StartTutorialHere(int32_t index) {
    return TapHelp() + TapAt(Centre(Screen().launchers[static_cast<size_t>(index)].button)) + "frames 1\n";
  }
  static std::string Repeat(const std::string& line, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += line;
    return script;
  }
  static std::string PressNext(int times = 1) { return Repeat("press right\nframes 1\n", times); }
  static std::string PressPrevious(int times = 1) { return Repeat("press left\nframes 1\n", times); }
  static std::string TapAllowed(int times = 1) { return Repeat("tap-allowed\nframes 1\n", times); }
  // Down at the area's centre, four moves by (dx, dy) in all, up at the end.
  static std::string DragThrough(const Rect& area, int32_t dx, int32_t dy) {
    const Point from = Centre(area);
    std::string script = "down " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
    for (int k = 1; k <= 4; ++k)
      script += "move " + std::to_string(from.x + dx * k / 4) + " " + std::to_string(from.y + dy * k / 4) + "\n";
    return script + "up " + std::to_string(from.x + dx) + " " + std::to_string(from.y + dy) + "\nframes 1\n";
  }
  // The band's close box with the band at that top (small-skin units).
  std::string TapCloseBox(int32_t bandTop) {
    TutorialFrame& frame = TutorialFrame::GetInstance();
    frame.SetPosition(0, bandTop);
    return TapAt(Centre(frame.closeBox)) + "frames 1\n";
  }
  static std::string Shoot(const std::string& file) { return "shot " + file + "\n"; }
  // A drag step's fixed rectangle as the program allows it, from the plot
  // area of this process's screen plotted the same way (an empty plot).
  Rect DragArea2DHere(int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
    Screen().modeGroup.Select(graphscreen::kMode2D);
    Screen().Plot2D();
    GraphTutorialHost host(Screen());
    TutorialContext context{TutorialFrame::GetInstance(), &host};
    const Rect area = tutorial::FixedPlotArea2D(context, left, top, rightInset, bottom);
    Screen().ClosePlot2D();
    return area;
  }
  Rect DragArea3DHere(int32_t left, int32_t top, int32_t rightInset, int32_t bottom) {
    Screen().modeGroup.Select(graphscreen::kMode3D);
    Screen().Plot3D();
    GraphTutorialHost host(Screen());
    TutorialContext context{TutorialFrame::GetInstance(), &host};
    const Rect area = tutorial::FixedPlotArea3D(context, left, top, rightInset, bottom);
    Screen().Close3D();
    Screen().modeGroup.Select(graphscreen::kMode2D);
    return area;
  }

  // ---- The files check -----------------------------------------------

  // A user's root: a run that enters the grapher, adds the function graph
  // "sin(x)", sets the Window tab to "Trig", turns "Unbounded" off on the
  // Time tab and leaves the Time tab shown; the program writes its files
  // when it ends.
  std::filesystem::path MakeUserRoot() {
    std::string script = EnterGrapher();
    TapMirrored(script, Centre(Screen().strip2D.GetCellRect(graphscreen::kCellAdd)));
    TapMirrored(script, Centre(Screen().equationMenu.GetItemRect(0)));
    script += "type sin(x)\nframes 1\n";
    TapMirrored(script, Centre(Screen().tabs->GetTabRect(graphscreen::kTabWindow)));
    TapMirrored(script, Centre(Screen().GetWindowTab().Controls().buttons[graphscreen::kButtonTrig]));
    TapMirrored(script, Centre(Screen().tabs->GetTabRect(graphscreen::kTabTime)));
    TapMirrored(script, Centre(Screen().GetTimeTab().Controls().unbounded));
    const AppRun run = RunTutorial("user", script);
    EXPECT_EQ(run.exit, 0) << run.output;
    return Root(run);
  }
  // The script over a copy of that root, as a restart over the user's files.
  AppRun RunOverUserRoot(const std::string& name, const std::filesystem::path& userRoot, const std::string& script) {
    return RunTutorial(
        name, script,
        [&userRoot](const std::filesystem::path& root) {
          std::filesystem::copy(userRoot, root, std::filesystem::copy_options::recursive);
        },
        ProgramStart::AsPrepared);
  }
  // The four files as the user left them, and the screen's tab, mode,
  // settings and graphs after the tutorial as they were before it.
  static void ExpectUserFilesKept(const std::filesystem::path& userRoot, const AppRun& run) {
    const auto before = UserFiles(userRoot), after = UserFiles(Root(run));
    for (const char* name : kUserFiles) EXPECT_EQ(after.at(name), before.at(name)) << name;
  }
  static void ExpectUserSettingsKept(const std::vector<GraphState>& states) {
    const GraphState before = StateBeforeTutorial(states), after = StateAfterTutorial(states);
    ASSERT_FALSE(before.Get("gtab").empty());
    ASSERT_FALSE(after.Get("gtab").empty());
    EXPECT_EQ(after.Lines(kUserSettingKeys), before.Lines(kUserSettingKeys));
  }

  // A tap in the script and on the in-process screen, so that the next
  // point is taken from the layout the program shows.
  void TapMirrored(std::string& script, const Point& p) { script += TapBoth(p); }
};

}  // namespace qm::test

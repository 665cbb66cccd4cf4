#pragma once
// Runs the calculator's tutorials in the program headless: the "?" item
// opens the tutorial list, a row starts a tutorial, the right and left keys
// press the frame's arrows and "tap-allowed" taps whatever the step asks
// for. The observed program logs each frame's state that differs from the
// last one (tests/app/program/app/StateLog.h), which the tests read back
// step by step.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "tests/app/TutorialStepVisits.h"
#include "tests/tools/ToolHostSupport.h"

namespace qm::test {

// One logged frame state.
struct HostState {
  int step = -1;
  std::string text;  // the whole record, the step line included
  std::vector<std::string> rows;
  int focus = -1;
  std::string menus, keyboard, popup, mode;
  // The program shown, and whether the calculator's tutorial list shows.
  int program = -1;
  bool tutorialList = false;
  // A modal dialog is open; the focused box's text ("-" without one); the
  // cell counts of the columns of the grid drawn last (empty without one).
  bool modal = false;
  std::string typed, grid;
  // The band's text, its line breaks written as "\\n", and its top.
  std::string bandText;
  int bandTop = -1;
  // The calculator's or the data editor's message box, "" while it is
  // hidden, and the centre of its OK button ("x y").
  std::string message, messageOk;
  // The data editor, once it exists: its page, the list-set dialog ("open
  // name"), its sets, the first set's cells ("column row text"), the cell
  // with the focus ("column row" or "none") and its published names
  // ("kind name").
  std::string page, dialog, cellFocus;
  std::vector<std::string> sets, cells, vars;
  // The data editor's two choosers' selections ("list matrix"); the shown
  // data editor's, finance's or formulas' tutorial list; the formula shown,
  // and the finance or formulas rows with the one that has the focus.
  std::string choosers, toolList, formula, toolFocus;
  // While the calculator shows: its history's top and bottom, the first
  // line scrolled to, the lines it shows and the lines it holds.
  std::vector<int> historyView;
  std::vector<std::string> toolRows;
};

inline std::vector<HostState> ReadHostStates(const std::filesystem::path& file) {
  std::istringstream in(ReadText(file));
  std::vector<HostState> states;
  HostState state;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "end") {
      states.push_back(state);
      state = HostState();
      continue;
    }
    state.text += line + "\n";
    const size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank), value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "step") state.step = std::stoi(value);
    if (key == "focus") state.focus = std::stoi(value);
    if (key == "menus") state.menus = value;
    if (key == "keyboard") state.keyboard = value;
    if (key == "popup") state.popup = value;
    if (key == "mode") state.mode = value;
    if (key == "program") state.program = std::stoi(value);
    if (key == "list") state.tutorialList = value == "1";
    if (key == "modal") state.modal = value == "1";
    if (key == "typed") state.typed = value;
    if (key == "grid") state.grid = value;
    if (key == "text") state.bandText = value;
    if (key == "band") state.bandTop = std::stoi(value.substr(value.find(' ') + 1));
    if (key == "|") state.rows.push_back(value);
    if (key == "page") state.page = value;
    if (key == "dialog") state.dialog = value;
    if (key == "cellfocus") state.cellFocus = value;
    if (key == "set") state.sets.push_back(value);
    if (key == "cell") state.cells.push_back(value);
    if (key == "var") state.vars.push_back(value);
    if (key == "message") state.message = value;
    if (key == "messageok") state.messageOk = value;
    if (key == "choosers") state.choosers = value;
    if (key == "toollist") state.toolList = value;
    if (key == "formula") state.formula = value;
    if (key == "tool") state.toolRows.push_back(value.substr(2));
    if (key == "toolfocus") state.toolFocus = value;
    if (key == "historyview") {
      std::istringstream numbers(value);
      for (int n = 0; numbers >> n;) state.historyView.push_back(n);
    }
  }
  return states;
}

// The last frame on which the tutorial ran; an empty state when none did.
inline HostState LastTutorialState(const std::vector<HostState>& states) {
  for (auto it = states.rbegin(); it != states.rend(); ++it)
    if (it->step >= 0) return *it;
  return {};
}

// The calculator's walks forward and back (tests/app/TutorialStepVisits.h).
using StepVisit = StepVisitOf<HostState>;

inline std::string Utf8(std::u16string_view text) { return platform::EncodeUtf8(text).value_or("?"); }

class TutorialHostTest : public GalleryTest {
protected:
  // prepare fills the device root after the settings file is written.
  AppRun RunTutorialHost(const std::string& name, const std::string& script,
                         const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    return RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                        {{"QUENMORAL_SCREEN", std::string(GetParam().screen)},
                         {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}},
                        [&](const std::filesystem::path& root) {
                           std::filesystem::create_directories(Velmorant(root));
                           WriteText(Velmorant(root) / "settings.dat", ToolSettingsFile(ToolSettings{}));
                           if (prepare) prepare(root);
                         });
  }
  static std::filesystem::path Velmorant(const std::filesystem::path& root) {
    return root / "My Documents" / "Velmorant";
  }
  static std::vector<HostState> States(const AppRun& run) { return ReadHostStates(run.dir / "states.txt"); }

  // The menu bar's "?" item, then the list's row for the tutorial.
  std::string OpenTutorial(int number) const {
    const int32_t u = Unit();
    const int32_t barY = GetParam().height - 10 * u;
    const int32_t rowY = 18 * u + 5 + number * 25 * u + 6 * u;
    return "tap " + Point2(200 * u, barY) + "\ntap " + Point2(5 + 8 * u, rowY) + "\nframes 1\n";
  }
  // The action button is the menu bar's fourth title.
  std::string TapSolve() const {
    const int32_t title = GetParam().vga ? Width() / 5 - 1 : (Width() - 50) / 4;
    return "tap " + Point2(3 * title + title / 2, GetParam().height - 10 * Unit()) + "\n";
  }
  // The program's icon on the program bar.
  std::string TapIcon(int32_t program) {
    const Sprite& cell = Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    return "tap " + Point2(ProgramBar::ProgramCell(program) * cell.GetFrameWidth() + cell.GetFrameWidth() / 2,
                           9 * Unit()) +
           "\nframes 1\n";
  }
  // The data editor's icon, the "?" item, then its one tutorial row (which
  // stands where the calculator's first row does).
  std::string OpenDataEditorTutorial() { return TapIcon(kProgramDataEditor) + OpenTutorial(0); }
  // The frame's close box, at the band's top right.
  std::string TapCloseBox(int bandTop) {
    const Sprite& box = Image(u"/CloseButton.bmp", u"/vga/CloseButton.png", 2);
    return "tap " + Point2(Width() - box.GetFrameWidth() / 2, bandTop * Unit() + box.GetHeight() / 2) + "\n";
  }
  static std::string Repeat(const std::string& line, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += line;
    return script;
  }
  static std::string PressNext(int times) { return Repeat("press right\n", times); }
  static std::string PressPrevious(int times) { return Repeat("press left\n", times); }
};

}  // namespace qm::test

// The data editor's, finance's and formulas' tutorials over a user's own
// root (a history, a list set, a matrix open in the data editor, a graph,
// finance rows, quadratic rows typed in): however the tutorial ends
// (finished and closed, closed midway, cut off by the end of the run),
// every file of the user's is the same bytes afterwards (settings.dat's
// line of the program shown aside), and the screen shows what it showed
// before the tutorial list was opened.

#include <filesystem>
#include <map>
#include <set>

#include "tests/app/TutorialEndings.h"
#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The user's files before the run that makes them the program's own: the
// history "1+2", the list set "data" and the matrix "M" with the matrix
// open on the Editor page, a parabola, and a mortgage in the finance rows.
constexpr char kUserHistory[] = "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n";
constexpr char kUserTables[] =
    "1\n4\ndata\n0\n0\n100\n100\n3\n3\n"
    "0\n5\n1\n1\n1\n2\n1\n3\n1\n4\n0\n"
    "0\n1\n0\n"
    "0\n1\n0\n"
    "0\n2\n0\n0\n0\n3\n-1\n";
constexpr char kUserMatrices[] =
    "1\n1\nM\n0\n0\n100\n100\n3\n3\n"
    "0\n2\n1\n1\n1\n4\n"
    "0\n2\n1\n2\n1\n5\n"
    "0\n2\n1\n3\n1\n6\n"
    "0\n2\n0\n0\n0\n3\n0\n";
constexpr char kUserGraphs[] = "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n";
constexpr char kUserFinance[] = "3\n360\n1\n6\n6\n100000\n0\n1\n0\n2\n12\n2\n12\n";

// The data editor's, finance's and formulas' one tutorial each, by program.
const EndingCase kCases[] = {
    {"lists-finished", kProgramDataEditor, Ending::kFinished, 12, 120},
    // Before the set is made (the dialog open, the List page shown), and
    // after it is picked in the chooser.
    {"lists-closed-early", kProgramDataEditor, Ending::kClosedMidway, 3, 120},
    {"lists-closed-late", kProgramDataEditor, Ending::kClosedMidway, 8, 120},
    {"lists-cut-early", kProgramDataEditor, Ending::kCutOff, 3, 120},
    {"lists-cut-late", kProgramDataEditor, Ending::kCutOff, 8, 120},
    {"finance-finished", kProgramFinance, Ending::kFinished, 14, 110},
    {"finance-closed", kProgramFinance, Ending::kClosedMidway, 6, 110},
    {"finance-cut", kProgramFinance, Ending::kCutOff, 6, 110},
    {"formulas-finished", kProgramFormulas, Ending::kFinished, 6, 130},
    {"formulas-closed", kProgramFormulas, Ending::kClosedMidway, 3, 130},
    {"formulas-cut", kProgramFormulas, Ending::kCutOff, 3, 130},
};

// What the screen shows of the user's data: the calculator's rows, the
// data editor's page, choosers, sets and names, the finance or formulas
// rows with their focus.
const std::set<std::string> kShownKeys = {"program", "mode",    "|",    "page",     "choosers", "set",    "cell",
                                          "var",     "toollist", "formula", "tool", "toolfocus", "cellfocus"};

std::string ShownLines(const HostState& state) {
  std::istringstream in(state.text);
  std::string line, shown;
  while (std::getline(in, line))
    if (kShownKeys.count(line.substr(0, line.find(' '))) != 0) shown += line + "\n";
  return shown;
}

// Every file under the root's "My Documents", by its path there; the line
// of the program shown is left out of settings.dat.
std::map<std::string, std::string> UserFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  const fs::path documents = root / "My Documents";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(documents)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), documents).generic_string();
    std::string bytes = ReadText(entry.path());
    if (entry.path().filename() == "settings.dat") bytes.erase(0, bytes.find('\n') + 1);
    files[name] = bytes;
  }
  return files;
}

class ToolTutorialFiles : public TutorialHostTest {
protected:
  // The rows "a=", "b=" and "c=" of the quadratic formula, tapped and typed
  // into, the focus left on "c=".
  std::string TypeQuadratic() {
    const Sprite& chooser = Image(u"/BigDropDownBox.bmp", u"/vga/BigDropDownBox.png", 2);
    const Sprite& box = Image(u"/Textbox.bmp", u"/vga/TextBox.png", 1);
    const int32_t rowsTop = 18 * Unit() + chooser.GetHeight() + 2;
    std::string script;
    const char* inputs[] = {"1", "-3", "2"};
    for (int row = 0; row < 3; ++row)
      script += "tap " + Point2(Width() - 20 * Unit(), rowsTop + row * box.GetHeight() + box.GetHeight() / 2) +
                "\nframes 1\ntype " + inputs[row] + "\nframes 1\n";
    return script;
  }
  // The user's run over the prepared files: every program with data is
  // entered, the quadratic rows typed, and the run ends on the calculator;
  // the root it leaves is the user's.
  fs::path MakeUserRoot() {
    const std::string script = TapIcon(kProgramGraphing) + TapIcon(kProgramFinance) + TapIcon(kProgramDataEditor) +
                               TapIcon(kProgramFormulas) + TypeQuadratic() + TapIcon(kProgramCalculator);
    const AppRun run = RunTutorialHost("tool-user", script, [](const fs::path& root) {
      WriteText(Velmorant(root) / "calculator.dat", kUserHistory);
      WriteText(Velmorant(root) / "tables.dat", kUserTables);
      WriteText(Velmorant(root) / "matrix.dat", kUserMatrices);
      WriteText(Velmorant(root) / "graphing.da2", kUserGraphs);
      WriteText(Velmorant(root) / "finance.dat", kUserFinance);
    });
    EXPECT_EQ(run.exit, 0) << run.output;
    return run.dir / "root";
  }
  AppRun RunOver(const fs::path& userRoot, const std::string& name, const std::string& script) {
    return RunTutorialHost(name, script, [&userRoot](const fs::path& root) {
      fs::copy(userRoot, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
  }
  // The program, its "?" and its tutorial's Go (the first row).
  std::string StartTutorialOf(int32_t program) {
    std::string script = TapIcon(program);
    if (program == kProgramFormulas) script += TypeQuadratic();
    return script + OpenTutorial(0);
  }
};

// The last state of the program before its tutorial list showed, and the
// last state after the tutorial ended.
HostState StateBefore(const std::vector<HostState>& states, int32_t program) {
  HostState before;
  for (const HostState& state : states) {
    if (state.step >= 0 || state.toolList == "1") break;
    if (state.program == program) before = state;
  }
  return before;
}
HostState StateAfter(const std::vector<HostState>& states) {
  bool ran = false;
  HostState after;
  for (const HostState& state : states) {
    ran = ran || state.step >= 0;
    if (ran && state.step < 0) after = state;
  }
  return after;
}

TEST_P(ToolTutorialFiles, EveryEndingLeavesTheUsersFilesAndScreenAsTheyWere) {
  const fs::path user = MakeUserRoot();
  const std::map<std::string, std::string> files = UserFiles(user);
  for (const char* name : {"calculator.dat", "tables.dat", "matrix.dat", "graphing.da2", "graph.ini", "finance.dat"})
    ASSERT_EQ(files.count(std::string("Velmorant/") + name), 1u) << name;
  for (const EndingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string script = StartTutorialOf(c.tutorial) + PressNext(c.presses) + "frames 1\n";
    if (c.ending == Ending::kFinished) script += "tap-allowed\nframes 2\n";
    if (c.ending == Ending::kClosedMidway) script += TapCloseBox(c.bandTop) + "frames 2\n";
    const AppRun run = RunOver(user, std::string("tool-") + c.name, script);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    EXPECT_EQ(LastTutorialState(states).step, c.presses);
    EXPECT_EQ(UserFiles(run.dir / "root"), files);
    if (c.ending == Ending::kCutOff) continue;
    const HostState before = StateBefore(states, c.tutorial), after = StateAfter(states);
    EXPECT_EQ(before.program, c.tutorial);
    EXPECT_EQ(after.step, -1);
    EXPECT_EQ(ShownLines(after), ShownLines(before));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, ToolTutorialFiles, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

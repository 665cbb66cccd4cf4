// Every step's text and the band's place, read off the screen host while
// the next arrow walks each tutorial: one row per tutorial, one text per
// step, exactly as the band shows it (line breaks as "\n").

#include <map>

#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

// The two characters backslash and n stand for each line break, matching how the band text is
// recorded. The colour tags are compared as written.
const std::string kContinue = "\\n\\n[green]Tap next or press right to continue.[/]";
// The text of every calculator step that waits for a Solve tap.
const std::string kSolve = "Tap [yellow]Solve[/] to evaluate the expression.";
// The last step of every tutorial in the table.
const std::string kFinished = "You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]";

// Explains("X") yields "X\\n\\n[green]Tap next or press right to continue.[/]", the text of a step
// that only asks for the next arrow.
std::string Explains(const std::string& text) { return text + kContinue; }
// Enter("31.5") yields "Enter the expression [yellow]31.5[/].".
std::string Enter(const std::string& expression) { return "Enter the expression [yellow]" + expression + "[/]."; }
std::string U8(std::u16string_view text) { return Utf8(text); }

// One tutorial's expected band texts and band positions.
struct TutorialTextRow {
  // The number passed to OpenTutorial; the data editor's tutorial uses it only in the run's name.
  int number;
  // The band's top for every step that otherTops does not list.
  int bandTop;
  // Steps whose band stands elsewhere.
  std::map<int, int> otherTops;
  // One text per step, indexed by step number. Its size also sets how many steps the test walks.
  std::vector<std::string> texts;
  // The data editor's tutorial, not the calculator's of that number.
  bool dataEditor = false;
};

// The Enter step shared by the three RPN tutorials, 6 to 8.
const std::string kRpnEnter = "Tap [yellow]Enter[/] to enter the value into the stack.";

// The table is built on the first call and kept for later calls. By then the namespace-scope
// strings it uses are already initialized.
const std::vector<TutorialTextRow>& AllTutorialTexts() {
  // Calculator tutorials 1 to 8 come first, then the data editor's tutorial 0, whose final true
  // sets dataEditor. In tutorial 4, steps 9 to 13 have their band at 130 and the rest at 104.
  static const std::vector<TutorialTextRow> rows = {
      {1, 100, {}, {
          Explains("This tutorial will teach you how to use the calculator."),
          Enter("3+6*2"), kSolve, Enter(U8(u"\u0087(9)")), kSolve,
          "Tap the end of first textbox to edit the expression.",
          "Add [yellow]-4[/] to the expression.", kSolve, kFinished}},
      {2, 100, {}, {
          "This tutorial will build on the concepts from [yellow]Calculator I[/].",
          Enter("log(-34)"), kSolve,
          U8(u"The [yellow]\u00DD[/] letter is used to represent an imaginary number.") +
              "\\n\\n[green]Tap the input textbox in the first cell.[/]",
          "Tap [yellow]Edit[/] on the [yellow]Main Menu.[/]",
          "[yellow]Insert Cell[/] and [yellow]Delete Cell[/] allows you to add and remove cells throughout the "
          "calculator.\\n\\n[green]Tap Insert Cell in the Edit Menu[/].",
          Enter(U8(u"\u00DC^(4)")), kSolve,
          U8(u"The \u00DC letter is used to represent the transcendental number 2.718281828459.") +
              "\\n\\n[green]Tap the next button.[/]",
          "Tap [yellow]File[/] from the [yellow]Main Menu[/].",
          "Tap [yellow]New[/] in the [yellow]File Menu[/].\\n\\nThis will clear all the cells in the calculator.",
          kFinished}},
      {3, 104, {}, {
          Explains("This tutorial will teach you how to create and use number variables. Number variables are "
                   "letters or words that can be used to store numbers."),
          "Click the [yellow]Keyboard[/] button.", Enter("distance=32"), kSolve, Enter("time=4"), kSolve,
          Enter("velocity="),
          "Click the [yellow]Keyboard[/] button to return to the [yellow]Calculator Pad[/].",
          "Click the [yellow]Vars[/] button.", "Click the variable named [yellow]distance[/].",
          "Click the [yellow]/[/] button.", "Click the [yellow]Vars[/] button.",
          "Click the variable named [yellow]time[/].", kSolve, kFinished}},
      {4, 104, {{9, 130}, {10, 130}, {11, 130}, {12, 130}, {13, 130}}, {
          Explains("This tutorial will teach you how to use lists."), Enter(U8(u"{3+9,\u0087(2),6*7}")), kSolve,
          Explains("A list can also be assigned to a variable."), Enter("x={16,9,4}"), kSolve, Enter("sin(x)"),
          kSolve, Explains("This takes the sin of each element in the list."),
          "List functions and the names of variables can be accessed from the [yellow]List[/] button.\\n\\n"
          "[green]Tap the List button.[/]",
          "Tap sum to find the sum of all the elements in the list.", Enter("sum(x)"), kSolve, kFinished}},
      {5, 120, {}, {
          Explains("This tutorial will teach you how to use matrices."), Enter(U8(u"{{12,\u0087(9)},{1.2,45}}")),
          kSolve, Explains("Matrices can also be assigned to a variable."), Enter("x={{12.1,22},{1.2,45}}"), kSolve,
          "Tap the matrix button to access the matrix functions.", "Tap det to take the determinant of a matrix.",
          Enter("det(x)"), kSolve, kFinished}},
      // Steps 2 and 3 run on the settings screen, whose band stands at 100.
      {6, 50, {{2, 100}, {3, 100}}, {
          Explains("This tutorial will teach you the basics of RPN."),
          "Tap the [yellow]General Settings Icon[/].",
          "Tap the [yellow]RPN radio button[/] to change the calculator mode to RPN.",
          "Tap the [yellow]Calculator Icon[/].", Enter("31.5"), kRpnEnter, Enter("200"),
          "Tap [yellow]+[/].  This will add both of the numbers together.", kFinished}},
      {7, 90, {}, {
          Explains("This tutorial will teach you how to use lists."), "Tap [yellow]{[/] to start a list.",
          Enter("9"), kRpnEnter, Enter("16"), kRpnEnter, Enter("25"), kRpnEnter,
          "Tap [yellow]}[/] to complete the list.",
          U8(u"Tap [yellow]\u0087[/] to take the square root of each number in the list."), kFinished}},
      {8, 90, {}, {
          Explains("This tutorial will teach you how to use matrices."), Enter("{{"), Enter("12"), kRpnEnter,
          Enter("3.2"), "Tap [yellow]+/-[/] to make the number negative.", kRpnEnter,
          "Tap [yellow]},{[/] to end the first row and to start another row.", Enter("41"), kRpnEnter,
          Enter("9.8"), kRpnEnter,
          "Tap [yellow]}}[/] to end the second row and to complete the matrix.  This will create a 2x2 matrix "
          "in the stack.",
          "Tap the matrix button to access the matrix functions.", "Tap det to take the determinant of a matrix.",
          kFinished}},
      {0, 120, {{4, 160}}, {
          Explains("This tutorial will teach you how to use create list sets. These lists sets can be used in "
                   "calculator and for statistical graphs."),
          "Tap [yellow]File[/] to open the File Menu.", "Tap [yellow]New List Set...[/] to create a list set.",
          "Enter the name [yellow]My_List[/].\\n\\nVariable names can only contain letters, numbers, greek "
          "letters, or an underscore.",
          "Tap [yellow]Save[/] to create the list set.",
          "This is the [yellow]Data Designer[/].  Here you can edit each list in the set.\\n\\n"
          "[green]Tap the List tab.[/]",
          "The list sets that you create will appear in the [yellow]List Set Viewer[/]. The glowing "
          "[yellow]Item Selector[/] shows which list set is currently selected in the Data Designer.\\n\\n"
          "Tap My_List to return to the Data Designer.",
          "Select the first cell in the first list set.", Enter("9+3*2"),
          "Tap [yellow]Enter[/] to select the next cell.", Enter("35"),
          Explains("Lists can be accessed by tapping the [yellow]List Button[/] on the [yellow]Calculator "
                   "Pad[/]."),
          kFinished},
       true},
  };
  // Returned by reference, so the tutorials are iterated without copying their texts.
  return rows;
}

// Reuses the screen-host support fixture, run once for each gallery skin.
class TutorialTexts : public TutorialHostTest {};

// Each skin runs every tutorial in its own host process, and every tutorial in one test.
TEST_P(TutorialTexts, EveryStepShowsItsTextWhereItsBandStands) {
  for (const TutorialTextRow& tutorial : AllTutorialTexts()) {
    // A tutorial of n texts has steps 0 to n-1.
    const int steps = static_cast<int>(tutorial.texts.size());
    // The data editor's tutorial is opened in its own way, since its number names a calculator
    // tutorial too.
    const std::string open = tutorial.dataEditor ? OpenDataEditorTutorial() : OpenTutorial(tutorial.number);
    // The run name keeps the data editor's tutorial 0 apart from the calculator runs. n-1 next
    // presses walk from step 0 to the last step.
    const AppRun run = RunTutorialHost(std::string(tutorial.dataEditor ? "texts-lists-" : "texts-") +
                                           std::to_string(tutorial.number),
                                       open + PressNext(steps - 1));
    // If the host failed, its states are not checked.
    ASSERT_EQ(run.exit, 0) << run.output;
    // Each step as it stood when the next arrow left it: a step entered on
    // another screen (RPN I's visit to the settings screen) shows its own
    // text from the frame after the switch.
    std::vector<const HostState*> entered(static_cast<size_t>(steps), nullptr);
    // Every recorded frame of the run, in order.
    const std::vector<HostState> states = States(run);
    // A later record of a step overwrites an earlier one, so each step keeps its last frame.
    // Records of step -1 or past the end are ignored. For tutorial 6, step 2's last frame is taken
    // on the settings screen, where the band is at 100.
    for (const HostState& state : states)
      if (state.step >= 0 && state.step < steps) entered[static_cast<size_t>(state.step)] = &state;
    // Each step is checked on its text and its band top.
    for (int step = 0; step < steps; ++step) {
      const HostState* state = entered[static_cast<size_t>(step)];
      // A step the walk never reached has no record, and the tutorial stops here.
      ASSERT_NE(state, nullptr) << "tutorial " << tutorial.number << " step " << step;
      // The whole band text must match, tags and line breaks included.
      EXPECT_EQ(state->bandText, tutorial.texts[static_cast<size_t>(step)])
          << "tutorial " << tutorial.number << " step " << step;
      // For tutorial 4, step 9 is found in otherTops and expects 130. Step 8 is not there, so it
      // falls back to 104.
      const auto other = tutorial.otherTops.find(step);
      const int top = other != tutorial.otherTops.end() ? other->second : tutorial.bandTop;
      EXPECT_EQ(state->bandTop, top) << "tutorial " << tutorial.number << " step " << step;
    }
  }
}

// The test is named Vga or Small from each skin's vga flag.
INSTANTIATE_TEST_SUITE_P(Skins, TutorialTexts, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

// List sets and matrices made, renamed and deleted through the host's File
// menu, name dialog and Options page, with the files they leave and the
// variables the calculator then reads in the same run; the names the dialog
// refuses, read off its message line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/tools/dataeditor/DataEditorHostSupport.h"

namespace qm::test {
namespace {

// What the calculator prints for a name nothing defines: the name goes to
// the computer-algebra program, which the test root does not have.
constexpr char kNotDefined[] = "Visit https://www-fourier.univ-grenoble-alpes.fr/~parisse/giac.html to install Xcas.";
// No matrices, left on the Options page.
constexpr char kEmptyMatrixFile[] = "0\n0\n4\n0\n0\n0\n3\n-1\n";

using DataEditorNames = DataEditorHost;

TEST_P(DataEditorNames, ANewSetPublishesItsListsAndARenameMovesThem) {
  // data gets 4, data2 5 and 6, data3 9, typed into the new grid.
  const std::string fill = TapGridCell(0, 0, 3) + "type 4\n" + TapGridCell(1, 0, 3) + "type 5\n" + TapTitle(3) + "type 6\n" + TapGridCell(2, 0, 3) +
                           "type 9\n" + TapTitle(3);
  const AppRun run = RunHost(
      "create", TapProgram(3) + NewListSet("data", 3) + "frames 1\nshot editor.png\n" + fill + TapProgram(0) +
                    Solve("data") + Solve("data2") + Solve("sum(data3)") + TapProgram(3) + TapTab(4) + TapOptionsButton(1) +
                    "type temp\n" + TapSave() + "shot renamed.png\n" + TapProgram(0) + Solve("temp2") +
                    Solve("data2") + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> history = HistoryTexts(ReadText(HistoryFile(run)));
  const std::vector<std::string> want = {"data", "{4}", "data2", "{5,6}", "sum(data3)", "9", "temp2", "{5,6}",
                                         "data2", kNotDefined, ""};
  EXPECT_EQ(history, want);
  // The renamed set, its three columns each ending in the entry cell; left
  // on the Options page with the set selected.
  EXPECT_EQ(File(run, "tables.dat"), GridFile({Record("temp", {{"4", ""}, {"5", "6", ""}, {"9", ""}})}, 4, 0));
  EXPECT_EQ(File(run, "matrix.dat"), kEmptyMatrixFile);
  // The title of the Options page follows the rename.
  EXPECT_TRUE(ShowsWhite(Shot(run, "renamed.png"), U(5), TabBottom() + 4, u"List Set: [yellow]temp[/]"));
  // Three numbered columns.
  const DecodedImage editor = Shot(run, "editor.png");
  const int32_t columnWidth = GridWidth() / 3;
  for (int32_t c = 0; c < 3; ++c) {
    const std::u16string header(1, static_cast<char16_t>(u'1' + c));
    TextLook look;
    look.background = 0x282828;
    EXPECT_TRUE(ShowsTextLike(editor, c * columnWidth + columnWidth / 2 - font_->GetTextWidth(header) / 2 - 2,
                              TabBottom() + 2, header, look))
        << c;
  }
}

TEST_P(DataEditorNames, DeletingASetTakesItsListsAway) {
  const std::string tables = GridFile({GridRecord{"data", 0, 100, 100, {{"1", "2", ""}, {"3", ""}}}}, 0, 0);
  // The Delete button's prompt answered Yes; the shot finds the button.
  const AppRun prompt =
      RunHost("prompt", TapProgram(3) + TapTab(4) + TapOptionsButton(2) + "shot prompt.png\n" + TapCloseBox(), tables);
  ASSERT_EQ(prompt.exit, 0) << prompt.output;
  const std::string yes = TapPromptYes(Shot(prompt, "prompt.png"));
  ASSERT_FALSE(yes.empty());
  // The editor is made on its first entry; only then are its lists known.
  const AppRun run = RunHost("delete",
                             TapProgram(3) + TapProgram(0) + Solve("data2") + TapProgram(3) + TapTab(4) + TapOptionsButton(2) + yes +
                                 "shot deleted.png\n" + TapProgram(0) + Solve("data2") + Solve("data") + TapCloseBox(),
                             tables);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> want = {"data2", "{3}", "data2", kNotDefined, "data", kNotDefined, ""};
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run))), want);
  EXPECT_EQ(File(run, "tables.dat"), "0\n0\n4\n0\n0\n0\n3\n-1\n");
  EXPECT_TRUE(ShowsLabel(Shot(run, "deleted.png"), u"Select a list set or a matrix to edit."));
}

TEST_P(DataEditorNames, ACopyIsASecondSetWithItsOwnLists) {
  const std::string tables = GridFile({GridRecord{"data", 0, 100, 100, {{"1", "2", ""}, {"3", ""}}}}, 0, 0);
  // The copy's second list changed in the Editor, where the copy opens.
  const AppRun run = RunHost("copy", TapProgram(3) + TapTab(4) + TapOptionsButton(0) + "type copy\n" + TapSave() +
                                         TapGridCell(1, 0, 2) + "press backspace\ntype 7\n" + TapProgram(0) +
                                         Solve("copy2") + Solve("data2") + TapCloseBox(),
                             tables);
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> want = {"copy2", "{7}", "data2", "{3}", ""};
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run))), want);
  const std::string saved = File(run, "tables.dat");
  EXPECT_EQ(saved.substr(0, 9), "2\n4\ndata\n") << saved;
  EXPECT_NE(saved.find("\n4\ncopy\n"), std::string::npos) << saved;
  // The Editor page, the copy selected.
  EXPECT_EQ(saved.substr(saved.size() - 14), "0\n2\n0\n0\n0\n3\n1\n") << saved;
}

TEST_P(DataEditorNames, ANewMatrixOfTwoRowsAndThreeColumns) {
  // Typed along the rows: the action button moves right, then down a row.
  std::string fill = TapGridCell(0, 0, 3);
  for (int32_t i = 1; i <= 6; ++i) fill += "type " + std::to_string(i) + "\n" + TapTitle(3);
  const AppRun run = RunHost("matrix", TapProgram(3) + NewMatrix("M", 2, 3) + fill + TapTab(1) + "shot chooser.png\n" +
                                           TapProgram(0) + Solve("M") + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<std::string> want = {"M", "{{1,2,3},{4,5,6}}", ""};
  EXPECT_EQ(HistoryTexts(ReadText(HistoryFile(run))), want);
  EXPECT_EQ(File(run, "matrix.dat"), GridFile({Record("M", {{"1", "4"}, {"2", "5"}, {"3", "6"}})}, 1, 0));
  // The chooser's row: the name, and the shape as its right text.
  const DecodedImage chooser = Shot(run, "chooser.png");
  TextLook overBar;
  overBar.inkOnly = true;
  bool name = false, shape = false;
  for (int32_t y = TabBottom(); y < TabBottom() + U(30); ++y) {
    for (int32_t x = U(20); x < U(30); ++x) name = name || ShowsTextLike(chooser, x, y, u"M", overBar);
    shape = shape || ShowsTextLike(chooser, Width() - U(60), y, u"2x3", overBar);
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(shape);
}

// The arrow keys move the edited grid's focus, but not while the dialog
// is open over it: the typed name stays in the name box.
TEST_P(DataEditorNames, ArrowKeysLeaveTheOpenDialogsNameBoxFocused) {
  const AppRun run = RunHost("arrows", TapProgram(3) + NewListSet("a", 2) + TapGridCell(0, 0, 2) + PickFileRow(0) +
                                           "press down\npress right\ntype b\n" + TapSave() + TapCloseBox());
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(File(run, "tables.dat").substr(0, 2), "2\n") << File(run, "tables.dat");
  EXPECT_NE(File(run, "tables.dat").find("\n1\nb\n"), std::string::npos) << File(run, "tables.dat");
}

struct Refusal {
  const char* name;
  const char16_t* message;
};

TEST_P(DataEditorNames, TheDialogRefusesNamesInUseAndUntypableNames) {
  const std::string tables = GridFile({GridRecord{"data", 0, 100, 100, {{"1", ""}}}}, 0, -1);
  const Refusal refusals[] = {
      {"Ans", u"This is already the name of a variable."},
      {"sin", u"sin is the name of a function."},
      {"1a", u"The name of a variable cannot start with 1"},
      {"data", u"This is already the name of a list."},
  };
  // "Ans" is a number once the calculator has solved a row.
  std::string script = Solve("1+1") + TapProgram(3) + PickFileRow(0);
  for (const Refusal& r : refusals)
    script += "type " + std::string(r.name) + "\n" + TapSave() + "shot " + r.name + ".png\n" + Erase(std::strlen(r.name));
  const AppRun run = RunHost("refusals", script + TapCancel() + "shot cancelled.png\n" + TapCloseBox(), tables);
  ASSERT_EQ(run.exit, 0) << run.output;
  for (const Refusal& r : refusals) {
    const std::string file = std::string(r.name) + ".png";
    const DecodedImage shot = Shot(run, file.c_str());
    EXPECT_TRUE(ShowsMessage(shot, r.message)) << r.name;
    // The List page's chooser stays hidden under the dialog.
    EXPECT_TRUE(ShowsWhite(shot, U(5), U(50) - font_->GetLineHeight(), u"File Name")) << r.name;
  }
  // Nothing was made: the one set is kept and no matrix appears.
  const std::string kept = File(run, "tables.dat");
  EXPECT_EQ(kept.substr(0, 9), "1\n4\ndata\n") << kept;
  EXPECT_EQ(File(run, "matrix.dat"), "0\n0\n0\n0\n0\n0\n3\n-1\n");
  EXPECT_FALSE(ShowsLabel(Shot(run, "cancelled.png"), u"No list sets have been created."));
}

INSTANTIATE_TEST_SUITE_P(Skins, DataEditorNames, ::testing::ValuesIn(kGallerySkins), SkinName);

}  // namespace
}  // namespace qm::test

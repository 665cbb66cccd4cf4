// The calculator's File and Edit menus through the host: documents saved
// through the save dialog, opened through the file browser and saved over,
// cancelled dialogs that write nothing, the new-file question, and the cells
// inserted and deleted in the history, and the clipboard rows.

#include "tests/tools/calculator/CalculatorHostSupport.h"

namespace qm::test {
namespace {

// Rows 7*6, 42 and an empty one, the result in red.
constexpr char kAlpha[] = "0\n3\n3\n7*6\n65535\n2\n42\n63488\n0\n65535\n";
constexpr char kSums[] = "0\n3\n3\n1+2\n65535\n1\n3\n63488\n0\n65535\n";

class CalculatorMenusHost : public CalculatorHostTest {
protected:
  static constexpr int32_t kNew = 0, kOpen = 1, kSave = 2, kSaveAs = 3, kExit = 4;
  static constexpr int32_t kInsertCell = 6, kDeleteCell = 7;

  AppRun RunWithDocuments(const std::string& name, const std::string& script) {
    return RunHost(name, script, [](const std::filesystem::path& root) {
      std::filesystem::create_directories(DocumentsFolder(root));
      WriteText(DocumentsFolder(root) / "alpha.pqc", kAlpha);
    });
  }
  static std::filesystem::path Document(const AppRun& run, const char* name) {
    return DocumentsFolder(run.dir / "root") / name;
  }
  // History row i of a list at its top (rows a line pitch apart).
  std::string TapHistoryRow(int32_t i) const {
    const int32_t lineHeight = font_->GetLineHeight();
    return "tap " + Point2(U(20), U(18) + 1 + i * (lineHeight + 1) + lineHeight / 2) + "\nframes 1\n";
  }
};

TEST_P(CalculatorMenusHost, DocumentsAreSavedOpenedAndCancelled) {
  const std::string script =
      SolveRows({"1+2"}) +
      // Save without a document asks for a name.
      TapFileRow(kSave) + "type sums\n" + Tap(SaveDialogButton(true)) +
      // Save As, cancelled.
      TapFileRow(kSaveAs) + "type gone\n" + Tap(SaveDialogButton(false)) +
      // The browser lists alpha and sums; alpha is picked and read, and its
      // first row has the focus.
      TapFileRow(kOpen) + "shot browser.png\n" + Tap(BrowserRow(0)) + SolveRows({"+1"}) +
      // Save now writes over the document read.
      TapFileRow(kSave) +
      // A cancelled browser reads nothing.
      TapFileRow(kOpen) + Tap(BrowserCancel());
  const AppRun run = RunWithDocuments("documents", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(ReadText(Document(run, "sums.pqc")), kSums);
  EXPECT_FALSE(std::filesystem::exists(Document(run, "gone.pqc")));
  const std::string alpha = "0\n3\n5\n7*6+1\n65535\n2\n43\n63488\n0\n65535\n";
  EXPECT_EQ(ReadText(Document(run, "alpha.pqc")), alpha);
  EXPECT_EQ(ReadText(HistoryFile(run)), alpha);
  // The browser shows its two documents by name, alpha first.
  const DecodedImage browser = Shot(run, "browser.png");
  const int32_t top = BrowserRow(0).top, bottom = BrowserRow(1).bottom + font_->GetLineHeight();
  const std::optional<Point> alphaRow = FindWhiteText(browser, u"alpha", top, bottom);
  const std::optional<Point> sumsRow = FindWhiteText(browser, u"sums", top, bottom);
  ASSERT_TRUE(alphaRow && sumsRow);
  EXPECT_LT(alphaRow->y, sumsRow->y);
}

TEST_P(CalculatorMenusHost, CellsAreInsertedAndDeletedAndNewAsksFirst) {
  const std::string edits = SolveRows({"1+2", "2+3"}) +
                            // A cell before the first row, solved empty.
                            TapHistoryRow(0) + TapEditRow(kInsertCell) + TapSolve() +
                            // The solve selected the "1+2" row; its cell goes.
                            TapEditRow(kDeleteCell) +
                            // New, answered No.
                            TapFileRow(kNew) + "shot question.png\n" + Tap(NewFileButton(false));
  const AppRun kept = RunHost("cells", edits);
  ASSERT_EQ(kept.exit, 0) << kept.output;
  EXPECT_EQ(History(kept), (std::vector<std::string>{"", "No equation to solve.", "2+3", "5", ""}));
  // The question is shown over the history.
  TextLook look;
  look.background = 0;
  EXPECT_TRUE(ShowsTextLike(Shot(kept, "question.png"), 5, 80 + U(5), u"Are you sure", look));

  // Yes clears the history; "Exit" then ends the run before the script.
  const AppRun cleared =
      RunHost("new", edits + TapFileRow(kNew) + Tap(NewFileButton(true)) + TapFileRow(kExit) + "frames 1\n");
  EXPECT_NE(cleared.output.find("the program ended before this line ran"), std::string::npos) << cleared.output;
  EXPECT_EQ(ReadText(HistoryFile(cleared)), "0\n1\n0\n65535\n");
}

// The Edit menu's clipboard rows act on the input row.
TEST_P(CalculatorMenusHost, CopyPasteAndClearOnTheInputRow) {
  constexpr int32_t kCopy = 3, kPaste = 4, kClear = 5;
  const AppRun run = RunHost("clipboard", "type 12\n" + TapEditRow(kCopy) + TapEditRow(kPaste) + TapSolve() +
                                              TapEditRow(kPaste) + TapSolve() + "type 9\n" + TapEditRow(kClear) +
                                              TapSolve());
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(History(run), (std::vector<std::string>{"1212", "1212", "12", "12", ""}));
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorMenusHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

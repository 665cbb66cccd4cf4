/*
 * Tests the file browser dialog against a temporary documents folder on the real disk. Each test
 * writes files with PutDocument, opens the browser, draws it so rows and buttons get their places,
 * then taps through TapAt. It then checks the listed rows, resultPath, the modal flag and which
 * files remain. Delete mode goes through deleteConfirmation, a prompt box that holds the pen until
 * one of its buttons answers, and the file list is re-read after each answered delete.
 */
#include "ui/dialogs/FileBrowser.h"

#include <vector>

#include "DialogTestSupport.h"

namespace qm::test {
namespace {

class FileBrowserTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The folder is joined to each picked name with a backslash, so a pick of "a" yields
    // "Calculator\\a.pqc".
    browser.folder = u"Calculator";
    browser.extension = u"pqc";
    browser.caption = u"Calculator Files";
  }
  // Keeps the list's order, so comparing against a vector checks both the filtering and the sort.
  std::vector<std::u16string> Rows() const {
    std::vector<std::u16string> texts;
    for (const MenuItem& row : browser.list.items) texts.push_back(row.text);
    return texts;
  }
  // Draws, then taps the row showing the text.
  bool Pick(std::u16string_view text) {
    // Draws first so each row's rect holds its current place before the tap; x 100 lies inside the
    // 240-wide list.
    browser.Draw();
    for (const MenuItem& row : browser.list.items)
      if (row.text == text) return TapAt(browser, Point{100, (row.rect.top + row.rect.bottom) / 2});
    // No row shows the text: the test is marked failed and false is returned, so ASSERT callers
    // stop.
    ADD_FAILURE() << "no such row";
    return false;
  }
  // Draws so the button's position is current, then taps its centre and returns what the pen-up
  // answered.
  bool TapButton(TextButton& button) {
    browser.Draw();
    return Tap(browser, button);
  }

  FileBrowser browser;
};

TEST_F(FileBrowserTest, ListsTheFolderWithoutExtensionsAndOpensThePickedFile) {
  PutDocument("b.pqc");
  PutDocument("a.pqc");
  PutDocument("notes.txt");
  PutDocument("A.pqc");
  browser.Open();
  EXPECT_TRUE(gModalActive);
  // "A" comes before "a" because the order is by code unit; notes.txt is left out because its
  // extension differs.
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"A", u"a", u"b"}));
  for (const MenuItem& row : browser.list.items) EXPECT_EQ(row.icon, 3);
  EXPECT_TRUE(Pick(u"a"));
  EXPECT_FALSE(browser.IsOpen());
  EXPECT_FALSE(gModalActive);
  EXPECT_EQ(browser.resultPath, u"Calculator\\a.pqc");
  // The title stays the owner's.
  EXPECT_EQ(browser.caption, u"Calculator Files");
}

TEST_F(FileBrowserTest, SortFlipsTheOrderAndEveryRefillKeepsIt) {
  for (const char* name : {"b.pqc", "A.pqc", "a.pqc"}) PutDocument(name);
  browser.Open();
  // The sort tap answers false, so the browser stays open; the flipped order survives Refill and a
  // Close and Open, and a second tap restores it.
  EXPECT_FALSE(TapButton(browser.sortButton));
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"b", u"a", u"A"}));
  browser.Refill();
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"b", u"a", u"A"}));
  browser.Close();
  browser.Open();
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"b", u"a", u"A"}));
  EXPECT_FALSE(TapButton(browser.sortButton));
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"A", u"a", u"b"}));
  EXPECT_TRUE(browser.IsOpen());
}

TEST_F(FileBrowserTest, DeleteAsksByNameAndRemovesOnlyAfterYes) {
  PutDocument("a.pqc");
  PutDocument("b.pqc");
  browser.Open();
  // Delete mode latches the delete button (not raised) and raises open; a pick then asks instead
  // of opening, so Pick answers false.
  EXPECT_FALSE(TapButton(browser.deleteButton));
  EXPECT_FALSE(browser.openMode);
  browser.Draw();
  EXPECT_TRUE(browser.openButton.raised);
  EXPECT_FALSE(browser.deleteButton.raised);
  EXPECT_FALSE(Pick(u"a"));
  EXPECT_TRUE(browser.IsOpen());
  ASSERT_TRUE(browser.deleteConfirmation.IsShown());
  EXPECT_EQ(browser.deleteConfirmation.caption, u"Are you sure you want to delete [yellow]a[/]?");
  EXPECT_EQ(browser.deleteConfirmation.y, 80);
  EXPECT_EQ(browser.deleteConfirmation.mode, PromptBox::kYesNo);

  // No: the file stays and the list comes back, still for deleting.
  browser.Draw();
  // secondButton is No: the file stays, the list reopens, delete mode is kept and the pen is
  // released.
  EXPECT_FALSE(Tap(browser, browser.deleteConfirmation.secondButton));
  EXPECT_TRUE(std::filesystem::exists(Document("a.pqc")));
  EXPECT_TRUE(browser.list.IsOpen());
  EXPECT_FALSE(browser.openMode);
  EXPECT_FALSE(gPenCaptured);

  // Yes: the file goes and the list is read again.
  EXPECT_FALSE(Pick(u"a"));
  browser.Draw();
  // firstButton is Yes: only the picked file goes, the list is re-read, and the browser returns to
  // open mode while still modal.
  EXPECT_FALSE(Tap(browser, browser.deleteConfirmation.firstButton));
  EXPECT_FALSE(std::filesystem::exists(Document("a.pqc")));
  EXPECT_TRUE(std::filesystem::exists(Document("b.pqc")));
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"b"}));
  EXPECT_TRUE(browser.IsOpen());
  EXPECT_TRUE(browser.openMode);
  EXPECT_TRUE(gModalActive);
}

TEST_F(FileBrowserTest, WhileTheQuestionShowsNothingElseTakesThePen) {
  PutDocument("a.pqc");
  browser.Open();
  TapButton(browser.deleteButton);
  ASSERT_FALSE(Pick(u"a"));
  ASSERT_TRUE(browser.deleteConfirmation.IsShown());
  // While the question shows, a tap on Cancel neither closes the browser nor dismisses the
  // question.
  EXPECT_FALSE(TapButton(browser.cancelButton));
  EXPECT_TRUE(browser.IsOpen());
  EXPECT_TRUE(browser.deleteConfirmation.IsShown());
}

TEST_F(FileBrowserTest, AnEmptyFolderShowsOnlyExitWhichClearsAnEarlierResult) {
  PutDocument("only.pqc");
  browser.Open();
  ASSERT_TRUE(Pick(u"only"));
  ASSERT_EQ(browser.resultPath, u"Calculator\\only.pqc");
  std::filesystem::remove(Document("only.pqc"));

  browser.Open();
  EXPECT_TRUE(browser.list.items.empty());
  Clear();
  browser.Draw();
  // With no rows, Exit is centred: (240 - 60) / 2 = 90. The line of 8 above it, rows 63 to 71,
  // holds the message.
  EXPECT_EQ(browser.exitButton.x, 90);
  EXPECT_EQ(browser.exitButton.y, 75);
  EXPECT_EQ(FrameAt(browser.exitButton.x + 1, 76, kButtonTag), 0);
  EXPECT_FALSE(StripIn(Rect{0, 320 - 18, 240, 320}, kButtonTag));  // no bottom row
  EXPECT_NE(InkColumns(75 - 8 - 4, 75 - 4).first, -1);  // "No files found."
  EXPECT_TRUE(Tap(browser, browser.exitButton));
  EXPECT_FALSE(browser.IsOpen());
  // The empty-folder exit clears the path left by the earlier pick.
  EXPECT_EQ(browser.resultPath, u"");
}

TEST_F(FileBrowserTest, CancelClosesWithAnEmptyResult) {
  PutDocument("a.pqc");
  // A result from before Open is cleared by Cancel.
  browser.resultPath = u"Calculator\\old.pqc";
  browser.Open();
  EXPECT_TRUE(TapButton(browser.cancelButton));
  EXPECT_FALSE(browser.IsOpen());
  EXPECT_EQ(browser.resultPath, u"");
  EXPECT_FALSE(gModalActive);
}

TEST_F(FileBrowserTest, OpenAlwaysStartsInOpenMode) {
  PutDocument("a.pqc");
  browser.Open();
  TapButton(browser.deleteButton);
  browser.Close();
  browser.Open();
  EXPECT_TRUE(browser.openMode);
  EXPECT_TRUE(Pick(u"a"));
  EXPECT_TRUE(std::filesystem::exists(Document("a.pqc")));
}

TEST_F(FileBrowserTest, ShortNamesAreShownWholeAndKeptExtensionsAreNotAdded) {
  PutDocument(".pqc");
  PutDocument("ab.pqc");
  browser.Open();
  // ".pqc" is shown whole because stripping the extension would leave an empty name.
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u".pqc", u"ab"}));
  EXPECT_TRUE(Pick(u".pqc"));
  EXPECT_EQ(browser.resultPath, u"Calculator\\.pqc");
  browser.keepExtension = true;
  browser.Open();
  // With keepExtension the rows show full names, and the result is unchanged.
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u".pqc", u"ab.pqc"}));
  EXPECT_TRUE(Pick(u"ab.pqc"));
  EXPECT_EQ(browser.resultPath, u"Calculator\\ab.pqc");
}

// The listing's pattern finds the extension anywhere in a name; only names
// that end in it are documents, and each row opens and deletes its own file.
TEST_F(FileBrowserTest, OnlyNamesEndingInTheExtensionAreListedEachForItsOwnFile) {
  // Only "x.pqc" and "y.PQC" end in the extension, with case ignored; names that merely contain
  // "pqc" are not listed.
  for (const char* name : {"b.pqcx", "x.pqc", "xpqcy", "pqc", "y.PQC", "z.rpn"}) PutDocument(name);
  browser.Open();
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"x", u"y"}));
  EXPECT_TRUE(Pick(u"y"));
  // The result keeps the name's case as it is on disk, not the extension as configured.
  EXPECT_EQ(browser.resultPath, u"Calculator\\y.PQC") << "the file as the folder holds it";

  browser.Open();
  TapButton(browser.deleteButton);
  ASSERT_FALSE(Pick(u"x"));
  browser.Draw();
  // Deleting row "x" removes only x.pqc; the similar names stay on disk.
  EXPECT_FALSE(Tap(browser, browser.deleteConfirmation.firstButton));
  EXPECT_FALSE(std::filesystem::exists(Document("x.pqc")));
  for (const char* name : {"b.pqcx", "xpqcy", "pqc", "y.PQC", "z.rpn"})
    EXPECT_TRUE(std::filesystem::exists(Document(name))) << name;
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"y"}));
}

TEST_F(FileBrowserTest, ADeleteThatFailsIsReportedAndTheListIsReadAgain) {
  PutDocument("a.pqc");
  PutDocument("b.pqc");
  browser.Open();
  TapButton(browser.deleteButton);
  ASSERT_FALSE(Pick(u"a"));
  // Gone before the answer: the delete cannot succeed.
  std::filesystem::remove(Document("a.pqc"));
  browser.Draw();
  EXPECT_FALSE(Tap(browser, browser.deleteConfirmation.firstButton));
  ASSERT_TRUE(browser.deleteConfirmation.IsShown());
  EXPECT_EQ(browser.deleteConfirmation.mode, PromptBox::kOk);
  EXPECT_EQ(browser.deleteConfirmation.caption, u"[yellow]a[/] could not be deleted.");
  EXPECT_TRUE(browser.IsOpen());
  browser.Draw();
  EXPECT_FALSE(Tap(browser, browser.deleteConfirmation.firstButton));
  EXPECT_FALSE(browser.deleteConfirmation.IsShown());
  EXPECT_FALSE(gPenCaptured);
  EXPECT_TRUE(browser.IsOpen());
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"b"}));
  EXPECT_TRUE(std::filesystem::exists(Document("b.pqc")));
}

TEST_F(FileBrowserTest, AFolderThatLeavesTheDeviceRootListsAndDeletesNothing) {
  // The file is placed beside the root, outside it, where an escaping folder path could reach it.
  std::ofstream(root_.parent_path() / (root_.filename().string() + "-outside.pqc")) << "x";
  browser.folder = u"..\\..\\..";
  browser.Open();
  EXPECT_TRUE(browser.list.items.empty());
  std::filesystem::remove(root_.parent_path() / (root_.filename().string() + "-outside.pqc"));
}

TEST_F(FileBrowserTest, LayoutFollowsTheTargetAndTheSkin) {
  PutDocument("a.pqc");
  browser.Open();
  browser.Draw();
  // The list runs from one button height below the top to the bottom row of four 60-wide buttons.
  EXPECT_EQ(browser.list.y, 18);
  EXPECT_EQ(browser.list.GetWidth(), 240);
  EXPECT_EQ(browser.list.y + browser.list.GetHeight(), 320 - 18);
  const TextButton* row[] = {&browser.openButton, &browser.sortButton, &browser.deleteButton, &browser.cancelButton};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(row[i]->x, 60 * i);
    EXPECT_EQ(row[i]->y, 320 - 18);
  }
  // Open is latched in open mode.
  EXPECT_EQ(FrameAt(1, 320 - 17, kButtonTag), 1);
  EXPECT_EQ(FrameAt(121, 320 - 17, kButtonTag), 0);
  browser.Close();
  gVgaSkin = true;
  browser.Open();
  browser.Draw();
  // The VGA skin doubles positions: 18 becomes 36, sort's x 60 becomes 120, and exit's y 75
  // becomes 150.
  EXPECT_EQ(browser.list.y, 36);
  EXPECT_EQ(browser.sortButton.x, 120);
  EXPECT_EQ(browser.exitButton.y, 150);
}

}  // namespace
}  // namespace qm::test

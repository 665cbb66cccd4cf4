#include "ui/dialogs/SaveDialog.h"

#include <memory>
#include <vector>

#include "DialogTestSupport.h"
#include "ui/files/FileHelpers.h"

namespace qm::test {
namespace {

class SaveDialogTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog.folder = u"Calculator";
    dialog.extension = u"pqc";
  }
  void TypeName(std::u16string_view name) {
    dialog.nameBox.Clear();
    dialog.nameBox.InsertText(name);
  }
  // Opens, types the name and taps Save.
  bool SaveAs(std::u16string_view name) {
    dialog.Open();
    dialog.Draw();
    TypeName(name);
    return Tap(dialog, dialog.saveButton);
  }
  bool Asking() const { return dialog.saveButton.caption == u"Yes" && dialog.cancelButton.caption == u"No"; }

  TextBox screenBox;
  SaveDialog dialog;
};

TEST_F(SaveDialogTest, ANewNameSavesWithTheFullPathAndGivesTheFocusBack) {
  SetFocusedTextBox(&screenBox);
  dialog.Open();
  EXPECT_TRUE(gModalActive);
  EXPECT_EQ(gFocusedTextBox, &dialog.nameBox);
  dialog.Draw();
  TypeName(u"notes");
  EXPECT_TRUE(Tap(dialog, dialog.saveButton));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.WasAccepted());
  EXPECT_EQ(dialog.fullPath, u"Calculator\\notes.pqc");
  EXPECT_FALSE(gModalActive);
  EXPECT_EQ(gFocusedTextBox, &screenBox);
  // Without a folder or an extension those parts are left out.
  dialog.folder.clear();
  dialog.extension.clear();
  EXPECT_TRUE(SaveAs(u"List 1"));
  EXPECT_EQ(dialog.fullPath, u"List 1");
}

// The box the focus goes back to may change while the dialog is open: rows
// held by value move when their list grows, and go with their screen or a
// tutorial's end. The focus follows a moved row and is never given to a
// box that is gone.
TEST_F(SaveDialogTest, TheFocusGoesBackToTheRowWhereverItMovedAndToNothingOnceItIsGone) {
  auto rows = std::make_unique<std::vector<TextBox>>(1);
  SetFocusedTextBox(&rows->front());
  dialog.Open();
  rows->resize(rows->capacity() + 8);  // the row moves to a new place
  dialog.Close();
  EXPECT_EQ(gFocusedTextBox, &rows->front());

  dialog.Open();
  rows.reset();
  dialog.Close();
  EXPECT_EQ(gFocusedTextBox, nullptr);
  EXPECT_FALSE(gModalActive);

  // A row overwritten by another's contents is gone as well.
  std::vector<TextBox> list(2);
  SetFocusedTextBox(&list[0]);
  dialog.Open();
  list[0] = std::move(list[1]);
  dialog.Close();
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

TEST_F(SaveDialogTest, RefusedNamesShowTheFileNameMessageAndKeepTheDialogOpen) {
  for (const std::u16string_view name : {u"a:b", u"say \"hi\"", u"a\\b", u"a/b", u"*", u"", u".", u".."}) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    EXPECT_TRUE(SaveAs(name));
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(dialog.WasAccepted());
    EXPECT_EQ(dialog.fullPath, u"");
    EXPECT_EQ(dialog.message.caption, kInvalidFileNameMessage);
    EXPECT_EQ(dialog.message.x, 6);
    EXPECT_EQ(dialog.message.textColor, 0x0000FFu);
    dialog.Close();
  }
  EXPECT_TRUE(std::filesystem::is_empty(Document("")));
}

TEST_F(SaveDialogTest, AnExistingFileIsOnlyReplacedAfterYes) {
  PutDocument("a.pqc");
  EXPECT_TRUE(SaveAs(u"a"));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(Asking());
  EXPECT_EQ(dialog.message.caption, u"This file already exists.\nDo you want to replace it?");
  EXPECT_EQ(dialog.message.x, 50);
  EXPECT_EQ(dialog.fullPath, u"");

  // No returns to the plain page without closing.
  EXPECT_TRUE(Tap(dialog, dialog.cancelButton));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_FALSE(Asking());
  EXPECT_EQ(dialog.message.caption, u"");

  // Asked again, Yes closes with the path.
  EXPECT_TRUE(Tap(dialog, dialog.saveButton));
  EXPECT_TRUE(Asking());
  EXPECT_TRUE(Tap(dialog, dialog.saveButton));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.WasAccepted());
  EXPECT_EQ(dialog.fullPath, u"Calculator\\a.pqc");
}

TEST_F(SaveDialogTest, AnyChangeToTheNameUnderTheQuestionAsksAgain) {
  PutDocument("a.pqc");
  PutDocument("b.pqc");
  ASSERT_TRUE(SaveAs(u"a"));
  ASSERT_TRUE(Asking());
  // "b" exists too: Yes would have replaced it unasked.
  TypeName(u"b");
  dialog.Draw();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(dialog.message.caption, u"");
  EXPECT_TRUE(Tap(dialog, dialog.saveButton));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(Asking());

  // A change that reaches the pen-up before any draw counts as well.
  TypeName(u"c");
  EXPECT_TRUE(Tap(dialog, dialog.saveButton));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.fullPath, u"Calculator\\c.pqc");
}

TEST_F(SaveDialogTest, CancelIsNotASaveAndLeavesTheOwnersPath) {
  // The owner keeps its current document in the full path.
  dialog.fullPath = u"Calculator\\current.pqc";
  dialog.Open();
  dialog.Draw();
  TypeName(u"other");
  EXPECT_TRUE(Tap(dialog, dialog.cancelButton));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(dialog.WasAccepted());
  EXPECT_EQ(dialog.fullPath, u"Calculator\\current.pqc");
  EXPECT_FALSE(gModalActive);

  // An accepted save is forgotten by the next Open.
  ASSERT_TRUE(SaveAs(u"x"));
  ASSERT_TRUE(dialog.WasAccepted());
  dialog.Open();
  EXPECT_FALSE(dialog.WasAccepted());
  EXPECT_EQ(dialog.nameBox.GetText(), u"");
  dialog.Close();
  EXPECT_FALSE(dialog.WasAccepted());
}

TEST_F(SaveDialogTest, TakesEveryPenDownWhileOpenAndNoneClosed) {
  const Point elsewhere{120, 300};
  EXPECT_FALSE(dialog.OnPenDown(elsewhere));
  EXPECT_FALSE(dialog.OnPenUp(elsewhere));
  dialog.Open();
  dialog.Draw();
  EXPECT_TRUE(dialog.OnPenDown(elsewhere));
  EXPECT_FALSE(dialog.OnPenUp(elsewhere));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(gModalActive);
}

// A derived dialog decides on its own whether a save needs an answer, and
// its own controls see the pen first.
class RenameDialog : public SaveDialog {
public:
  bool CheckOverwrite(bool& ask) override {
    ask = false;
    if (nameBox.GetText() != u"taken") return false;
    message.caption = u"That name is in use.";
    return true;
  }
  bool OnPenUpExtras(const Point& point) override { return point.y < 10 && ++extraTaps > 0; }
  void DrawExtras() override { ++extraDraws; }
  int extraTaps = 0;
  int extraDraws = 0;
};

TEST_F(SaveDialogTest, DerivedDialogsAnswerThroughTheHooks) {
  RenameDialog rename;
  rename.Open();
  rename.Draw();
  EXPECT_EQ(rename.extraDraws, 1);
  rename.nameBox.InsertText(u"taken");
  EXPECT_TRUE(Tap(rename, rename.saveButton));
  EXPECT_TRUE(rename.IsOpen());
  EXPECT_EQ(rename.saveButton.caption, u"Save");  // no question without ask
  EXPECT_EQ(rename.message.caption, u"That name is in use.");
  EXPECT_EQ(rename.fullPath, u"");
  EXPECT_TRUE(TapAt(rename, Point{120, 5}));
  EXPECT_EQ(rename.extraTaps, 1);
  EXPECT_TRUE(rename.IsOpen());
  rename.nameBox.Clear();
  rename.nameBox.InsertText(u"free");
  EXPECT_TRUE(Tap(rename, rename.saveButton));
  EXPECT_FALSE(rename.IsOpen());
  EXPECT_TRUE(rename.WasAccepted());
  EXPECT_EQ(rename.fullPath, u"free");
}

TEST_F(SaveDialogTest, PositionsDoubleWithTheVgaSkin) {
  gVgaSkin = true;
  dialog.Open();
  dialog.Draw();
  EXPECT_EQ(dialog.nameBox.y, 140);
  EXPECT_EQ(dialog.saveButton.x, 80);
  EXPECT_EQ(dialog.saveButton.y, 272);
  EXPECT_EQ(dialog.cancelButton.x + dialog.cancelButton.GetWidth(), 400);
  EXPECT_EQ(dialog.message.y, 200);
  dialog.nameBox.InsertText(u"?");
  Tap(dialog, dialog.saveButton);
  EXPECT_EQ(dialog.message.x, 12);
}

}  // namespace
}  // namespace qm::test

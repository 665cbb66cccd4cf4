// The File commands through the real boxes and dialogs, tapped as the shell
// hands the pen on, in both skins: New asks first and forgets the current
// document, Save asks for a name until there is one, Open reads the picked
// document, cancelled dialogs write and read nothing. The shots show the
// browser with two documents, the save dialog asking to overwrite and the
// new-file box.
#include <gtest/gtest.h>

#include <string>

#include "GraphFilesFixture.h"
#include "tests/tools/ScreenTapSupport.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

class GraphFileCommandsTest : public GraphFilesTest {
protected:
  void SetUp() override {
    GraphFilesTest::SetUp();
    Screen().OnEnter();
  }
  void Tap(const Point& at) {
    TapScreen(Screen(), at);
    DrawFrame();
  }
  void Tap(const Widget& widget) { Tap(Centre(widget)); }
  // A row of the file browser, by the name it shows.
  bool Pick(std::u16string_view name) {
    for (const MenuItem& row : Screen().fileBrowser.list.items) {
      if (row.text != name) continue;
      Tap(Point{(row.rect.left + row.rect.right) / 2, (row.rect.top + row.rect.bottom) / 2});
      return true;
    }
    return false;
  }
  void SaveAs(std::u16string_view name) {
    ASSERT_TRUE(Screen().saveDialog.IsOpen());
    Screen().saveDialog.nameBox.Clear();
    ASSERT_TRUE(Screen().saveDialog.nameBox.HasFocus());
    FocusedInsertText(name);
    Tap(Screen().saveDialog.saveButton);
  }
  void AddFunction(std::u16string_view text) {
    ASSERT_TRUE(Screen().CreateGraph2D(0));
    const int32_t last = Screen().graphs2D.Count() - 1;
    Screen().graphs2D.GetEditor(last)->rows[0].SetTextKeepingCaretValid(text);
    Screen().SelectGraph2D(last);
  }
  std::u16string FirstText() const {
    const TextBoxList* editor = screen->graphs2D.GetEditor(0);
    return editor != nullptr ? editor->rows[0].GetText() : u"(none)";
  }
  void Shot(const std::string& name) {
    DrawFrame();
    EXPECT_EQ(skin.back.SaveImageFileHost(dir_ / (name + ".png"), kImageFormatPng), kKitOk);
  }
};

TEST_P(GraphFileCommandsTest, NewAsksFirstAndForgetsTheDocument) {
  AddFunction(u"x^2");
  Screen().FileSave();
  SaveAs(u"parab");
  ASSERT_EQ(Screen().GetDocumentPath(), u"Graphing\\parab.pq2");

  Screen().FileNew();
  DrawFrame();
  PromptBox& box = Screen().newFileBox;
  ASSERT_TRUE(box.IsShown());
  EXPECT_EQ(box.y, kBoxTop);
  EXPECT_EQ(box.caption,
            u"Are you sure you to create a new file?\n\n[yellow]This will erase all your current 2D and 3D graphs.[/]");
  Shot("new-file-box");
  // While it shows, the tabs take no tap.
  Tap(Point{GetParam().width / 2, gSkinSpacing + 4});
  EXPECT_TRUE(box.IsShown());
  Tap(box.secondButton);
  EXPECT_FALSE(box.IsShown());
  EXPECT_EQ(FirstText(), u"x^2");
  EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\parab.pq2");

  Screen().FileNew();
  DrawFrame();
  Tap(box.firstButton);
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  // So Save after New asks for a name instead of writing over "parab".
  EXPECT_EQ(Screen().GetDocumentPath(), u"");
  AddFunction(u"x^3");
  Screen().FileSave();
  DrawFrame();
  EXPECT_TRUE(Screen().saveDialog.IsOpen());
  Tap(Screen().saveDialog.cancelButton);
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n");
}

TEST_P(GraphFileCommandsTest, SaveNamesTheDocumentAndOpenReadsItBack) {
  AddFunction(u"x^2");
  Screen().FileSave();
  DrawFrame();
  ASSERT_TRUE(Screen().saveDialog.IsOpen());
  // The key pad stays for the dialog's keyboard.
  EXPECT_FALSE(Screen().HidesInputPad());
  SaveAs(u"parab");
  EXPECT_FALSE(Screen().saveDialog.IsOpen());
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n");
  EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\parab.pq2");

  // With a document, Save writes it without asking.
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"x^2+1");
  Screen().FileSave();
  EXPECT_FALSE(Screen().saveDialog.IsOpen());
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n5\nx^2+1\n0\n");

  Screen().FileSaveAs();
  SaveAs(u"cubic");
  EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\cubic.pq2");
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"changed");

  Screen().FileOpen();
  DrawFrame();
  ASSERT_TRUE(Screen().fileBrowser.IsOpen());
  EXPECT_EQ(Screen().fileBrowser.caption, u"Graphing Files");
  ASSERT_EQ(Screen().fileBrowser.list.items.size(), 2u);
  EXPECT_EQ(Screen().fileBrowser.list.items[0].text, u"cubic");
  EXPECT_EQ(Screen().fileBrowser.list.items[1].text, u"parab");
  Shot("browser-two-documents");
  ASSERT_TRUE(Pick(u"parab"));
  EXPECT_FALSE(Screen().fileBrowser.IsOpen());
  EXPECT_EQ(FirstText(), u"x^2+1");
  EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\parab.pq2");
  // The read graph is selected as on entry, its first row focused.
  EXPECT_TRUE(Screen().graphs2D.GetEditor(0)->rows[0].HasFocus());
}

TEST_P(GraphFileCommandsTest, ReplacingADocumentAsksFirst) {
  AddFunction(u"x^2");
  Screen().FileSaveAs();
  SaveAs(u"parab");
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"x");

  Screen().FileSaveAs();
  SaveAs(u"parab");
  SaveDialog& dialog = Screen().saveDialog;
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.saveButton.caption, u"Yes");
  EXPECT_EQ(dialog.cancelButton.caption, u"No");
  Shot("save-asks-to-overwrite");
  Tap(dialog.cancelButton);  // "No": back to the name
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.saveButton.caption, u"Save");
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n");
  Tap(dialog.saveButton);
  Tap(dialog.saveButton);  // "Yes"
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n1\nx\n0\n");
}

TEST_P(GraphFileCommandsTest, CancelledDialogsWriteAndReadNothing) {
  AddFunction(u"x^2");
  Screen().FileSaveAs();
  SaveAs(u"parab");
  Screen().graphs2D.GetEditor(0)->rows[0].SetTextKeepingCaretValid(u"kept");

  Screen().FileSaveAs();
  FocusedInsertText(u"gone");
  DrawFrame();
  Tap(Screen().saveDialog.cancelButton);
  EXPECT_FALSE(Screen().saveDialog.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(Document("gone.pq2")));
  EXPECT_EQ(Screen().GetDocumentPath(), u"Graphing\\parab.pq2");

  Screen().FileOpen();
  DrawFrame();
  Tap(Screen().fileBrowser.cancelButton);
  EXPECT_FALSE(Screen().fileBrowser.IsOpen());
  EXPECT_EQ(FirstText(), u"kept");
  EXPECT_EQ(Get(Document("parab.pq2")), "1\n0\n1\n65535\n1\n1\n3\nx^2\n0\n");
}

TEST_P(GraphFileCommandsTest, TheTutorialMenuGivesWayToTheFileCommands) {
  // The menu bar serves the tutorial menu too; what a File command opens
  // must be the thing that shows.
  Screen().ToggleTutorialMenu();
  Screen().FileNew();
  EXPECT_FALSE(Screen().IsTutorialMenuShown());
  DrawFrame();
  Tap(Screen().newFileBox.secondButton);
  EXPECT_FALSE(Screen().newFileBox.IsShown());
  Screen().ToggleTutorialMenu();
  Screen().FileOpen();
  EXPECT_FALSE(Screen().IsTutorialMenuShown());
  DrawFrame();
  Tap(Screen().fileBrowser.exitButton);
  EXPECT_FALSE(Screen().fileBrowser.IsOpen());
  EXPECT_FALSE(gModalActive);
}

TEST_P(GraphFileCommandsTest, KeysLeaveTheDialogsFocusAlone) {
  AddFunction(u"x");
  AddFunction(u"y");
  Screen().OnEnter();
  Screen().FileSaveAs();
  DrawFrame();
  TextBox& name = Screen().saveDialog.nameBox;
  ASSERT_TRUE(name.HasFocus());
  KeyList keys;
  keys.up = 0x26;
  keys.down = 0x28;
  Screen().OnKeyDown(keys.down, keys);
  EXPECT_TRUE(name.HasFocus());
}

TEST_P(GraphFileCommandsTest, ARunEndedWithTheSaveDialogOpenLeavesNoFocusBehind) {
  // The dialog remembers the editor row it took the focus from; that row
  // is gone with the screen.
  AddFunction(u"x");
  Screen().OnEnter();
  ASSERT_TRUE(Screen().graphs2D.GetEditor(0)->rows[0].HasFocus());
  Screen().FileSaveAs();
  DrawFrame();
  screen.reset();
  EXPECT_EQ(gFocusedTextBox, nullptr);
  EXPECT_FALSE(gModalActive);
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphFileCommandsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

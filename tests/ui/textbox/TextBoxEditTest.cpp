// Editing at the ends of the text and past them, read-only boxes, and the
// real-expression evaluation of a box's text.

#include <gtest/gtest.h>

#include "TextBoxTestSupport.h"
#include "math/EvalError.h"

namespace qm::test {
namespace {

class TextBoxEditTest : public TextBoxTest {
protected:
  void SetUp() override {
    TextBoxTest::SetUp();
    Place(box, 0, 0, 200, u"abc");
  }
  TextBox box;
};

TEST_F(TextBoxEditTest, InsertGoesAtTheCaretAndMovesIt) {
  box.SetCaret(1);
  box.InsertText(u"XY");
  box.InsertChar(u'Z');
  EXPECT_EQ(box.GetText(), u"aXYZbc");
  EXPECT_EQ(box.GetCaret(), 4u);
  box.MoveCaretToEnd();
  box.InsertText(u"!");
  EXPECT_EQ(box.GetText(), u"aXYZbc!");
}

TEST_F(TextBoxEditTest, TheEndsOfTheTextChangeNothing) {
  box.SetCaret(0);
  box.Backspace();
  EXPECT_EQ(box.GetText(), u"abc");
  box.SetCaret(3);
  box.DeleteAtCaret();
  EXPECT_EQ(box.GetText(), u"abc");
  box.Backspace();
  EXPECT_EQ(box.GetText(), u"ab");
  EXPECT_EQ(box.GetCaret(), 2u);
  box.SetCaret(0);
  box.DeleteAtCaret();
  EXPECT_EQ(box.GetText(), u"b");
}

TEST_F(TextBoxEditTest, SetCaretRefusesPlacesOutsideTheText) {
  box.SetCaret(2);
  box.SetCaret(4);
  EXPECT_EQ(box.GetCaret(), 2u);
  box.SetCaret(0);
  box.SetCaret(box.GetCaret() - 1);  // caret - 1 at 0, taken unsigned
  EXPECT_EQ(box.GetCaret(), 0u);
}

TEST_F(TextBoxEditTest, ACaretPastTheEndAfterTheOwnerShortenedTheText) {
  box.MoveCaretToEnd();
  box.caption = u"a";
  // Delete and backspace past the end: backspace clamps to the end first.
  box.DeleteAtCaret();
  EXPECT_EQ(box.GetText(), u"a");
  box.Backspace();
  EXPECT_EQ(box.GetText(), u"");
  EXPECT_EQ(box.GetCaret(), 0u);
  box.caption = u"xyz";
  box.MoveCaretToEnd();
  box.caption = u"x";
  box.InsertText(u"new");  // the caret is reset to 0: the text goes first
  EXPECT_EQ(box.GetText(), u"newx");
  EXPECT_EQ(box.GetCaret(), 3u);
}

TEST_F(TextBoxEditTest, ReadOnlyBoxesTakeNoEdits) {
  box.readOnly = true;
  box.SetCaret(1);
  box.InsertText(u"X");
  box.InsertChar(u'Y');
  box.Backspace();
  box.DeleteAtCaret();
  EXPECT_EQ(box.GetText(), u"abc");
  box.Clear();  // clearing is the owner's and the Edit menu's, not typing
  EXPECT_EQ(box.GetText(), u"");
}

TEST_F(TextBoxEditTest, TheFocusOperationsActOnTheFocusedBoxOnly) {
  TextBox other;
  Place(other, 0, 20, 200, u"q");
  SetFocusedTextBox(&box);
  box.MoveCaretToEnd();
  FocusedInsertChar(u'd');
  FocusedInsertText(u"ef");
  FocusedBackspace();
  EXPECT_EQ(box.GetText(), u"abcde");
  FocusedClear();
  EXPECT_EQ(box.GetText(), u"");
  EXPECT_EQ(other.GetText(), u"q");
  SetFocusedTextBox(nullptr);
  FocusedInsertText(u"x");
  FocusedClear();
  EXPECT_EQ(box.GetText(), u"");
  EXPECT_EQ(other.GetText(), u"q");
}

TEST_F(TextBoxEditTest, EvaluateReadsTheWholeTextAsARealExpression) {
  double value = 0;
  EvalError error = EvalError{};
  box.caption = u"2*(3+4)";
  EXPECT_TRUE(box.Evaluate(value, error));
  EXPECT_DOUBLE_EQ(value, 14.0);
  box.caption = u"2*(";
  EXPECT_FALSE(box.Evaluate(value, error));
}

}  // namespace
}  // namespace qm::test

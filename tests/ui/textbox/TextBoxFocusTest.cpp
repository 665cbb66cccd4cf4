// Who holds the focus: the first box made, never a copy; moves carry it,
// so rows held by value in vectors keep it through growth, inserts and
// erases (run under the sanitizer build, a dangling focus is an error).

#include <gtest/gtest.h>

#include <vector>

#include "TextBoxTestSupport.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::test {
namespace {

using TextBoxFocusTest = TextBoxTest;

TEST_F(TextBoxFocusTest, TheFirstBoxMadeWhileNoneIsFocusedTakesTheFocus) {
  TextBox first;
  TextBox second;
  EXPECT_TRUE(first.HasFocus());
  EXPECT_FALSE(second.HasFocus());
  EXPECT_EQ(GetFocusedTextBox(), &first);
  {
    TextBox copy(first);
    EXPECT_FALSE(copy.HasFocus());
    EXPECT_TRUE(first.HasFocus());
  }
  EXPECT_TRUE(first.HasFocus());  // a copy's end leaves the focus alone
  SetFocusedTextBox(&second);
  EXPECT_TRUE(second.HasFocus());
}

TEST_F(TextBoxFocusTest, DestroyingTheFocusedBoxLeavesNoneFocused) {
  auto box = std::make_unique<TextBox>();
  TextBox other;
  ASSERT_TRUE(box->HasFocus());
  box.reset();
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
  EXPECT_FALSE(other.HasFocus());
}

TEST_F(TextBoxFocusTest, CopiesNeverTakeTheFocusEvenWhenNoneIsFocused) {
  TextBox source;
  SetFocusedTextBox(nullptr);
  TextBox copy(source);
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
  std::vector<TextBox> rows;
  AppendTextBoxes(rows, 3);
  InsertTextBoxes(rows, 1, 2);
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
}

TEST_F(TextBoxFocusTest, TheFocusFollowsItsRowThroughVectorMoves) {
  std::vector<TextBox> rows;
  AppendTextBoxes(rows, 3);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].caption = std::u16string(1, static_cast<char16_t>(u'a' + i));
  SetFocusedTextBox(&rows[1]);
  const auto focusedText = [] { return GetFocusedTextBox() ? GetFocusedTextBox()->GetText() : u"(none)"; };

  // Growth far past the capacity moves every row.
  for (int k = 0; k < 100; ++k) rows.emplace_back(rows[0]);
  EXPECT_EQ(GetFocusedTextBox(), &rows[1]);
  EXPECT_EQ(focusedText(), u"b");

  InsertTextBoxes(rows, 0, 5);
  EXPECT_EQ(GetFocusedTextBox(), &rows[6]);
  EXPECT_EQ(focusedText(), u"b");

  rows.erase(rows.begin(), rows.begin() + 3);
  EXPECT_EQ(GetFocusedTextBox(), &rows[3]);
  EXPECT_EQ(focusedText(), u"b");

  rows.insert(rows.begin() + 2, rows[5]);  // a copy goes in before it
  EXPECT_EQ(GetFocusedTextBox(), &rows[4]);
  EXPECT_EQ(focusedText(), u"b");

  // Erasing the focused row leaves no box focused, not its successor.
  rows.erase(rows.begin() + 4);
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
  EXPECT_EQ(rows[4].GetText(), u"c");

  SetFocusedTextBox(&rows.back());
  rows.pop_back();
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
  rows.shrink_to_fit();
  SetFocusedTextBox(&rows[2]);
  rows.clear();
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
}

TEST_F(TextBoxFocusTest, AListsRowsKeepTheFocusWhenTheListMoves) {
  std::vector<TextBoxList> lists(1);
  AppendTextBoxes(lists[0].rows, 2);
  lists[0].Select(1);
  const TextBox* focused = GetFocusedTextBox();
  ASSERT_EQ(focused, &lists[0].rows[1]);
  lists.resize(20);
  EXPECT_EQ(GetFocusedTextBox(), &lists[0].rows[1]);
  TextBoxList copy = lists[0];
  EXPECT_EQ(GetFocusedTextBox(), &lists[0].rows[1]);
  lists.clear();
  EXPECT_EQ(GetFocusedTextBox(), nullptr);
}

TEST_F(TextBoxFocusTest, AssigningOverTheFocusedBox) {
  TextBox a, b;
  a.caption = u"a";
  b.caption = u"b";
  ASSERT_TRUE(a.HasFocus());
  a = b;  // a copy: a is still the box being edited
  EXPECT_TRUE(a.HasFocus());
  EXPECT_EQ(a.GetText(), u"b");
  SetFocusedTextBox(&b);
  a = std::move(b);  // the focused contents move into a
  EXPECT_TRUE(a.HasFocus());
}

}  // namespace
}  // namespace qm::test

// The list selector's loads and states, its drawing, and picking a data
// editor column through the shared picker.
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "ui/lists/ListSelector.h"

namespace qm::test {
namespace {

class ListSelectorTest : public ListTest {
protected:
  void SetUp() override {
    ListTest::SetUp();
    IconButton::SetFrameSkin(Strip("/Cell.png"));
    table.SetNumber(u"n", Complex{5, 0});
    table.SetNumber(u"Ans", Complex{1, 0});
    table.SetList(u"L", ComplexList{{1, 0}, {2, 0}, {3, 0}});
    table.SetList(u"C", ComplexList{{1, 0}, {2, 1}});
    table.SetList(u"E", ComplexList{});
    table.SetMatrix(u"M", ComplexMatrix{{{1, 0}}});
    int index = 99;  // a list entry whose value cannot be read
    table.AddOrUpdate(u"Lost", nullptr, VariableKindList, index);
    AddColumn(u"x", 0);
    AddColumn(u"blank", 1);
    AddColumn(u"z", 2);
    AddColumn(u"root", 3);
    index = 0;
    table.AddOrUpdate(u"orphan", nullptr, VariableKindEditorList, index);
    selector.caption = std::u16string(u"X");
    selector.SetPosition(10, 40);
    selector.width = 100;
  }
  void AddColumn(const char16_t* name, int column) {
    int index = column;
    table.AddOrUpdate(name, &grid, VariableKindEditorList, index);
  }
  std::vector<double> Reals() const {
    std::vector<double> out;
    for (const Complex& c : selector.GetValues()) out.push_back(c.re);
    return out;
  }

  // x: 1, 2, 3; blank: only spaces and nothing; z: 7; root: a square root
  // of -1, which the cell evaluator makes complex.
  TextColumns grid{{{u"1", u"2", u"3"}, {u" ", u" "}, {u"7"}, {u"1", u"\u0087(-1)"}}};
  ListSelector selector;
};

TEST_F(ListSelectorTest, ALoadReportsWhatTheNameHolds) {
  struct Case {
    const char16_t* name;
    int32_t state;
    std::u16string nameAfter;
    std::vector<double> values;  // empty: none copied
  };
  const Case cases[] = {
      {u"L", kListOk, u"L", {1, 2, 3}},
      {u"x", kListOk, u"x", {1, 2, 3}},
      {u"n", kListNotAList, u"n", {}},
      {u"M", kListNotAList, u"M", {}},
      {u"nowhere", kListOk, u"", {}},
      {u"", kListOk, u"", {}},
      {u"Lost", kListUnavailable, u"Lost", {}},
      {u"C", kListNotAllReal, u"C", {}},
      {u"root", kListNotAllReal, u"root", {}},
      {u"E", kListNotAllReal, u"E", {}},
      {u"orphan", kListNotAllReal, u"orphan", {}},
  };
  for (const Case& c : cases) {
    // Each load follows a good one: nothing of it may survive a failure.
    selector.SelectList(u"z");
    ASSERT_TRUE(selector.HasValues());
    selector.SelectList(c.name);
    const std::string what(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    EXPECT_EQ(selector.GetState(), c.state) << what;
    EXPECT_EQ(selector.GetListName(), c.nameAfter) << what;
    EXPECT_EQ(selector.HasValues(), !c.values.empty()) << what;
    EXPECT_EQ(Reals(), c.values) << what;
    EXPECT_TRUE(selector.TakeChanged()) << what;
    EXPECT_FALSE(selector.TakeChanged()) << what;
  }
  gEvalVariables = nullptr;
  selector.SelectList(u"L");
  EXPECT_EQ(selector.GetListName(), u"");
  EXPECT_FALSE(selector.HasValues());
}

// A stored name (a graph's list) is never dropped: one that names nothing
// stays and shows "Error: Not Found"; the other names load as a pick does.
TEST_F(ListSelectorTest, AStoredNameThatNamesNothingIsKept) {
  struct Case {
    const char16_t* name;
    int32_t state;
    std::vector<double> values;
  };
  const Case cases[] = {
      {u"nowhere", kListNotFound, {}}, {u"", kListOk, {}},          {u"x", kListOk, {1, 2, 3}},
      {u"n", kListNotAList, {}},       {u"C", kListNotAllReal, {}}, {u"Lost", kListUnavailable, {}},
  };
  for (const Case& c : cases) {
    selector.SelectList(u"z");
    selector.SelectStoredList(c.name);
    const std::string what(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    EXPECT_EQ(selector.GetState(), c.state) << what;
    EXPECT_EQ(selector.GetListName(), c.name) << what;
    EXPECT_EQ(Reals(), c.values) << what;
    EXPECT_EQ(selector.HasValues(), !c.values.empty()) << what;
    EXPECT_TRUE(selector.TakeChanged()) << what;
  }

  selector.SelectStoredList(u"nowhere");
  Clear();
  selector.Draw();
  // The caption 3 pixels above the box's top and the error 9 below it, in
  // red beside the box; white ink only in the box (its own "X").
  const uint16_t red = ReduceColor(0x0000FF);
  EXPECT_EQ(InkColumns(37, 45, red).first, 32);
  EXPECT_EQ(InkColumns(49, 57, red).first, 32);
  EXPECT_LT(InkColumns(30, 70).second, 30);
  EXPECT_EQ(renderer.GetColor(), kUseBaseColor);

  // Without a table nothing is found, and the name still stays.
  gEvalVariables = nullptr;
  selector.SelectStoredList(u"L");
  EXPECT_EQ(selector.GetListName(), u"L");
  EXPECT_EQ(selector.GetState(), kListNotFound);
}

TEST_F(ListSelectorTest, ANameThatIsNotAListShowsTheCaptionInRed) {
  selector.SelectList(u"n");
  Clear();
  selector.Draw();
  EXPECT_EQ(selector.GetHeight(), 18);
  const uint16_t red = ReduceColor(0x0000FF);
  EXPECT_EQ(InkColumns(43, 51, red).first, 32);
  // White ink only in the box: its own "X".
  const auto white = InkColumns(40, 60);
  EXPECT_GT(white.first, 10);
  EXPECT_LT(white.second, 30);
  EXPECT_EQ(FrameAt(11, 41, kCellTag), 0);
  EXPECT_EQ(renderer.GetColor(), kUseBaseColor);
}

TEST_F(ListSelectorTest, WithoutANameItAsksForAList) {
  selector.caption.clear();  // so that all the white ink is the name's
  selector.SelectList(u"nowhere");
  Clear();
  selector.Draw();
  // "Select a list" beside the box, 4 pixels down with the small skin.
  EXPECT_EQ(InkColumns(44, 52).first, 35);
  EXPECT_EQ(InkColumns(52, 60).first, -1);
  EXPECT_EQ(InkColumns(44, 52, ReduceColor(0x0000FF)).first, -1);
  // A long name is cut to the 75 pixels beside the box.
  table.SetList(u"Measurements of the day", ComplexList{{1, 0}});
  selector.SelectList(u"Measurements of the day");
  Clear();
  selector.Draw();
  const auto ink = InkColumns(44, 52);
  EXPECT_LT(ink.second, 35 + 75);
  EXPECT_GT(ink.second, 35 + 60);
}

TEST_F(ListSelectorTest, ThePickerOffersTheColumnsThatHoldSomething) {
  MenuList& picker = *ListSelector::GetPicker();
  EXPECT_TRUE(picker.modal);
  selector.OpenPicker();
  ASSERT_TRUE(selector.IsOpen());
  EXPECT_TRUE(gModalActive);
  std::vector<std::u16string> names;
  for (const MenuItem& row : picker.items) names.push_back(row.text);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"x", u"z", u"root"}));
  EXPECT_EQ(Edges(picker.GetRect()), Edges(Rect{0, 18, 240, 18 + 320 - 18}));
  selector.ClosePicker();
  EXPECT_FALSE(gModalActive);

  grid.columns = {{u" "}, {}, {u""}, {}};
  selector.OpenPicker();
  EXPECT_FALSE(selector.IsOpen());
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_FALSE(gModalActive);
}

TEST_F(ListSelectorTest, TappingTheBoxOpensThePickerAndAPickLoadsTheColumn) {
  EXPECT_TRUE(Tap(selector, 20, 49));
  ASSERT_TRUE(selector.IsOpen());
  EXPECT_FALSE(selector.TakeChanged());
  Clear();
  selector.Draw();
  // Only the picker is drawn: its rows, not the box.
  EXPECT_EQ(FrameAt(11, 41, kCellTag), -1);
  const Rect z = ListSelector::GetPicker()->GetItemRect(1);
  // A tap on another selector's box is refused while the picker is open.
  ListSelector other;
  other.SetPosition(10, 200);
  EXPECT_FALSE(other.OnPenDown(Point{20, 209}));

  EXPECT_TRUE(Tap(selector, 60, z.top + 2));
  EXPECT_FALSE(selector.IsOpen());
  EXPECT_FALSE(gModalActive);
  EXPECT_EQ(selector.GetListName(), u"z");
  EXPECT_EQ(Reals(), (std::vector<double>{7}));
  EXPECT_TRUE(selector.TakeChanged());
  EXPECT_FALSE(selector.TakeChanged());

  // An inactive selector takes nothing.
  selector.active = false;
  EXPECT_FALSE(Tap(selector, 20, 49));
  EXPECT_FALSE(selector.IsOpen());
}

TEST_F(ListSelectorTest, ThePickerIsSharedAndGoesWithTheLastSelector) {
  MenuList* shared = ListSelector::GetPicker();
  {
    ListSelector second;
    EXPECT_EQ(ListSelector::GetPicker(), shared);
    second.OpenPicker();
    EXPECT_TRUE(gModalActive);
  }
  // A selector that goes while its picker is open lets the screen go too.
  EXPECT_FALSE(gModalActive);
  EXPECT_EQ(ListSelector::GetPicker(), shared);

  // A load by name closes only this selector's own picker.
  ListSelector second;
  second.OpenPicker();
  selector.SelectList(u"L");
  EXPECT_TRUE(second.IsOpen());
  EXPECT_TRUE(shared->IsOpen());
  second.ClosePicker();
  gModalActive = true;  // a message box's
  selector.SelectList(u"L");
  EXPECT_TRUE(gModalActive);
}

TEST(ListPickerLifetime, TheLastSelectorDeletesThePicker) {
  EXPECT_EQ(gListPicker, nullptr);
  {
    auto first = std::make_unique<ListSelector>();
    MenuList* picker = gListPicker;
    ASSERT_NE(picker, nullptr);
    ListSelector copy = *first;
    first.reset();
    EXPECT_EQ(gListPicker, picker);
  }
  EXPECT_EQ(gListPicker, nullptr);
}

}  // namespace
}  // namespace qm::test

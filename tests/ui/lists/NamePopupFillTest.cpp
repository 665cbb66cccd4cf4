// The name pop-up fill the key pad and the list picker share.
#include <gtest/gtest.h>

#include <array>

#include "ListTestSupport.h"
#include "ui/lists/NamePopupFill.h"

namespace qm::test {
namespace {

// The table mixes plain and editor variables so that each kind picks out its own names; column y
// of the grid holds only blank cells.
class NamePopupFillTest : public ListTest {
protected:
  void SetUp() override {
    ListTest::SetUp();
    table.SetNumber(u"a", Complex{1, 0});
    table.SetNumber(u"Ans", Complex{2, 0});
    table.SetList(u"L", ComplexList{{1, 0}});
    AddColumn(u"x", 0);
    AddColumn(u"y", 1);
    int index = 0;
    table.AddOrUpdate(u"m", &grid, VariableKindEditorMatrix, index);
    table.SetNumber(u"b", Complex{3, 0});
  }
  void AddColumn(const char16_t* name, int column) {
    int index = column;
    table.AddOrUpdate(name, &grid, VariableKindEditorList, index);
  }
  static std::vector<std::pair<std::u16string, int32_t>> Shown(const MenuList& list) {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (const MenuItem& row : list.items) out.emplace_back(row.text, row.icon);
    return out;
  }

  // y holds only a space and an empty cell.
  TextColumns grid{{{u"4", u" "}, {u" ", u""}}};
  MenuList popup;
};

using Rows = std::vector<std::pair<std::u16string, int32_t>>;

TEST_F(NamePopupFillTest, ExtraNamesComeFirstThenTheVariablesOfTheKind) {
  const std::array<std::u16string, 2> functions{u"cumSum", u"sum"};
  struct Case {
    int32_t kind;
    bool withFunctions;
    Rows rows;
  };
  // Extra names come first with icon 0, then the kind's variables with icon 1. Ans is left out of
  // the numbers and y is left out of the editor lists, and a kind with no names and no extras
  // leaves the pop-up closed.
  const Case cases[] = {
      {VariableKindNumber, false, {{u"a", 1}, {u"b", 1}}},
      {VariableKindEditorList, true, {{u"cumSum", 0}, {u"sum", 0}, {u"x", 1}}},
      {VariableKindEditorMatrix, false, {{u"m", 1}}},
      {-1, true, {{u"cumSum", 0}, {u"sum", 0}}},
      {VariableKindMatrix, false, {}},
  };
  for (const Case& c : cases) {
    // The pop-up is closed and given a stale row before each fill, and each fill replaces it.
    popup.Close();
    MenuList::AddItem(popup.items, u"stale", 1);
    FillNamePopup(popup, c.kind, c.withFunctions ? std::span<const std::u16string>(functions)
                                                 : std::span<const std::u16string>(), 190);
    EXPECT_EQ(Shown(popup), c.rows) << c.kind;
    EXPECT_EQ(popup.IsOpen(), !c.rows.empty()) << c.kind;
    EXPECT_EQ(popup.GetSelection(), -1);
    // The rectangle's bottom is the 190 passed in, whether or not anything is shown.
    EXPECT_EQ(Edges(popup.GetRect()), Edges(Rect{0, 18, 240, 190})) << c.kind;
  }
  // With no table, only the extra names remain.
  gEvalVariables = nullptr;
  FillNamePopup(popup, VariableKindNumber, functions, 190);
  EXPECT_EQ(Shown(popup), (Rows{{u"cumSum", 0}, {u"sum", 0}}));
}

TEST_F(NamePopupFillTest, AnEmptyPopUpSaysSo) {
  // An empty pop-up draws its notice with ink from column 5 in rows 23 to 31, while one holding a
  // and b draws nothing there.
  FillNamePopup(popup, VariableKindMatrix, {}, 190);
  DrawNoVariablesNotice(popup);
  EXPECT_EQ(InkColumns(23, 31).first, 5);
  Clear();
  FillNamePopup(popup, VariableKindNumber, {}, 190);
  DrawNoVariablesNotice(popup);
  EXPECT_EQ(InkColumns(23, 31).first, -1);
}

}  // namespace
}  // namespace qm::test

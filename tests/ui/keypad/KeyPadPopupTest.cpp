// The Vars, List, Matrix and Distr pop-ups: what they offer, how they take
// the pen and what a pick inserts.
#include <gtest/gtest.h>

#include "KeyPadTestSupport.h"

namespace qm::test {
namespace {

constexpr int32_t kVars = 14, kList = 21, kMatrix = 28, kDistr = 35;

using Rows = std::vector<std::pair<std::u16string, int32_t>>;

class KeyPadPopupTest : public KeyPadTest {
protected:
  void AddVariables() {
    table.SetNumber(u"a", Complex{1, 0});
    table.SetNumber(u"Ans", Complex{2, 0});
    table.SetList(u"L", ComplexList{{1, 0}});
    int index = 0;
    table.AddOrUpdate(u"x", &grid, VariableKindEditorList, index);
    index = 1;
    table.AddOrUpdate(u"y", &grid, VariableKindEditorList, index);
    index = 0;
    table.AddOrUpdate(u"m", &grid, VariableKindEditorMatrix, index);
    table.SetNumber(u"b", Complex{3, 0});
  }
  Rows Shown() const {
    Rows out;
    for (const MenuItem& row : pad->namePopup.items) out.emplace_back(row.text, row.icon);
    return out;
  }
  // The pop-up drawn once, so that its rows have their rectangles.
  void OpenWithRows(int32_t key) {
    Press(key);
    pad->Draw();
  }
  Point RowCentre(int32_t row) const { return Centre(pad->namePopup.GetItemRect(row)); }

  // Column y holds only a space and an empty cell.
  TextColumns grid{{{u"4", u" "}, {u" ", u""}}};
};

TEST_F(KeyPadPopupTest, EachPopUpOffersItsNames) {
  AddVariables();
  struct Case {
    int32_t key, kind;
    Rows rows;
  };
  Rows distr;
  for (const std::u16string& name : pad->distrNames) distr.emplace_back(name, 0);
  const Case cases[] = {
      {kVars, 0, {{u"a", 1}, {u"b", 1}}},
      {kList, 1, {{u"cumSum", 0}, {u"sum", 0}, {u"product", 0}, {u"x", 1}}},
      {kMatrix, 2, {{u"det", 0}, {u"transpose", 0}, {u"reducedEchelon", 0}, {u"m", 1}}},
      {kDistr, 3, distr},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Press(c.key));
    EXPECT_EQ(pad->GetPopupKind(), c.kind);
    EXPECT_EQ(Shown(), c.rows) << c.kind;
    EXPECT_TRUE(pad->namePopup.IsOpen());
    // From below the program bar down to the pad's top + 1.
    EXPECT_EQ(Edges(pad->namePopup.GetRect()), Edges(Rect{0, 18, 240, 175}));
    pad->ClosePopup();
  }
  EXPECT_EQ(Text(), u"");
  EXPECT_EQ(pad->GetLayer(), 0);
}

TEST_F(KeyPadPopupTest, AnEmptyPopUpSaysSoAndStaysOpenUntilATapOutside) {
  EXPECT_TRUE(Press(kVars));
  EXPECT_TRUE(pad->IsPopupOpen());
  EXPECT_TRUE(pad->namePopup.items.empty());
  Clear();
  pad->Draw();
  // "No variables have been created." at (5, pop-up y + 5).
  EXPECT_EQ(InkColumns(23, 31).first, 5);
  // Inside the pop-up: taken, nothing happens.
  EXPECT_TRUE(TapAt(Point{120, 100}));
  EXPECT_TRUE(pad->IsPopupOpen());
  // Outside it, on a key: taken to close the pop-up, and the key does not act.
  EXPECT_TRUE(Press(16));
  EXPECT_FALSE(pad->IsPopupOpen());
  EXPECT_FALSE(pad->GetHighlight()->visible);
  EXPECT_EQ(Text(), u"");
  EXPECT_TRUE(Press(16));
  EXPECT_EQ(Text(), u"7");
}

TEST_F(KeyPadPopupTest, APickInsertsTheNameAndAFunctionGetsItsParenthesis) {
  AddVariables();
  OpenWithRows(kVars);
  EXPECT_TRUE(TapAt(RowCentre(1)));
  EXPECT_EQ(Text(), u"b");
  EXPECT_FALSE(pad->IsPopupOpen());
  EXPECT_FALSE(pad->GetHighlight()->visible);
  OpenWithRows(kList);
  TapAt(RowCentre(0));
  EXPECT_EQ(Text(), u"bcumSum(");
  OpenWithRows(kList);
  TapAt(RowCentre(3));
  EXPECT_EQ(Text(), u"bcumSum(x");

  // With inserts text off the shell reads the pick itself.
  pad->insertsText = false;
  OpenWithRows(kDistr);
  gPenDown = true;
  const Point p = RowCentre(2);
  EXPECT_TRUE(pad->OnPenDown(p));
  gPenDown = false;
  NamePopupPick pick;
  EXPECT_TRUE(pad->OnPopupPenUp(p, pick));
  EXPECT_TRUE(pick.picked);
  EXPECT_EQ(pick.name, u"inverseNormal");
  EXPECT_TRUE(pick.isFunction);
  EXPECT_EQ(pick.InsertedText(), u"inverseNormal(");
  EXPECT_EQ(Text(), u"bcumSum(x");
  EXPECT_FALSE(pad->OnPopupPenUp(p, pick));
  EXPECT_FALSE(pick.picked);
}

// Every pop-up shares one list: one scrolled down must not leave the next
// one opened part way down.
TEST_F(KeyPadPopupTest, AFreshlyFilledPopUpStartsAtItsFirstRow) {
  AddVariables();
  OpenWithRows(kDistr);
  Slider& bar = pad->namePopup.GetScrollBar();
  ASSERT_GT(bar.GetCount(), 3) << "the distributions do not fit the pop-up";
  bar.SetPosition(3);
  pad->Draw();
  EXPECT_FALSE(pad->namePopup.IsRowVisible(0));
  TapAt(Point{120, 300});  // outside: closes it
  ASSERT_FALSE(pad->IsPopupOpen());
  OpenWithRows(kMatrix);
  EXPECT_EQ(bar.GetPosition(), 0);
  EXPECT_TRUE(pad->namePopup.IsRowVisible(0));
  EXPECT_TRUE(TapAt(RowCentre(0)));
  EXPECT_EQ(Text(), u"det(");
}

TEST_F(KeyPadPopupTest, ATapInThePopUpThatHitsNoRowIsTaken) {
  AddVariables();
  OpenWithRows(kVars);
  // Two rows at the top; far below them lies only the pop-up's empty space.
  EXPECT_TRUE(TapAt(Point{100, 150}));
  EXPECT_TRUE(pad->IsPopupOpen());
  EXPECT_EQ(Text(), u"");
  // Released off the row it went down on: no pick, still open.
  gPenDown = true;
  pad->OnPenDown(RowCentre(0));
  gPenDown = false;
  NamePopupPick pick;
  EXPECT_TRUE(pad->OnPopupPenUp(Point{100, 150}, pick));
  EXPECT_FALSE(pick.picked);
  EXPECT_TRUE(pad->IsPopupOpen());
  // Moves go to the pop-up.
  EXPECT_TRUE(pad->OnPenMove(Point{100, 40}));
}

TEST_F(KeyPadPopupTest, AHiddenPadClosesItsPopUpAndTakesNoTaps) {
  AddVariables();
  OpenWithRows(kVars);
  const Point row = RowCentre(0);
  // The shell switches to a screen that hides the pad.
  gInputPadHidden = true;
  EXPECT_FALSE(TapAt(row));
  EXPECT_FALSE(pad->IsPopupOpen());
  EXPECT_EQ(Text(), u"");
  gInputPadHidden = false;

  OpenWithRows(kVars);
  gInputPadHidden = true;
  pad->Draw();
  EXPECT_FALSE(pad->IsPopupOpen());
  EXPECT_FALSE(pad->namePopup.IsOpen());
  EXPECT_FALSE(TapAt(row));
  EXPECT_EQ(Text(), u"");

  // Pressed before the pad went away and released after: nothing picked.
  gInputPadHidden = false;
  OpenWithRows(kVars);
  gPenDown = true;
  pad->OnPenDown(row);
  gPenDown = false;
  gInputPadHidden = true;
  NamePopupPick pick;
  EXPECT_FALSE(pad->OnPopupPenUp(row, pick));
  EXPECT_FALSE(pick.picked);
  EXPECT_EQ(Text(), u"");
}

TEST_F(KeyPadPopupTest, DuringATutorialOnlyTapsInsideThePopUpAreTaken) {
  AddVariables();
  OpenWithRows(kVars);
  gInputRestricted = true;
  gAllowedInputRect = pad->namePopup.GetItemRect(0);
  // The tutorial's arrows lie outside: the pop-up lets those taps through.
  EXPECT_FALSE(TapAt(Point{120, 300}));
  EXPECT_TRUE(pad->IsPopupOpen());
  EXPECT_TRUE(TapAt(Point{100, 150}));
  EXPECT_TRUE(TapAt(RowCentre(0)));
  EXPECT_EQ(Text(), u"a");
  EXPECT_FALSE(pad->IsPopupOpen());
}

TEST_F(KeyPadPopupTest, OpenersAndPopUpKeysOnlyOnLayerZero) {
  pad->OpenMatrixPopup();
  EXPECT_EQ(pad->GetPopupKind(), 2);
  pad->ClosePopup();
  EXPECT_EQ(pad->GetPopupKind(), -1);
  Type({0, kList});
  EXPECT_FALSE(pad->IsPopupOpen());
  EXPECT_EQ(Text(), u"ln(");
  // The wide and landscape pads have their pop-up keys elsewhere.
  MakePad(kWideSkin);
  Press(28);
  EXPECT_EQ(pad->GetPopupKind(), 0);
  pad->ClosePopup();
  Press(70);
  EXPECT_EQ(pad->GetPopupKind(), 3);
  // Landscape: Vars, List and Matrix in column 0; Distr is "2nd" Vars, and
  // the shift is spent on it.
  MakePad(kLandscapeSkin);
  Press(18);
  EXPECT_EQ(pad->GetPopupKind(), 1);
  pad->ClosePopup();
  Press(27);
  EXPECT_EQ(pad->GetPopupKind(), 2);
  pad->ClosePopup();
  Type({0, 9});
  EXPECT_EQ(pad->GetPopupKind(), 3);
  EXPECT_EQ(pad->GetLayer(), 0);
}

}  // namespace
}  // namespace qm::test

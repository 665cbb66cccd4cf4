// The interpreter on a calculator in this process: every row, menu row,
// pop-up row and key a table names is checked against what the screen has,
// and the solve step's arrows.

#include <optional>

#include "tests/tools/calculator/CalculatorFixture.h"
#include "tools/calculator/CalculatorTutorialSteps.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm::test {
namespace {

using namespace tutorial;

class TutorialRunner : public CalculatorFixture {
protected:
  void SetUp() override {
    CalculatorFixture::SetUp();
    frame().Start();
  }
  void TearDown() override {
    frame().Stop();
    frame().TakeClosed();
    CalculatorFixture::TearDown();
  }
  static TutorialFrame& frame() { return TutorialFrame::GetInstance(); }
  TutorialContext Context() {
    host.emplace(*screen, nullptr);
    return TutorialContext{frame(), &*host};
  }
  std::optional<CalculatorTutorialHost> host;
};

// A history of one row, no key pad and no menu bar: whatever a step names
// beyond that is nothing.
TEST_F(TutorialRunner, IndicesTheScreenLacksGiveNoAreaHoldNoConditionAndDoNothing) {
  TutorialContext context = Context();
  History().rows[0].caption = u"7";
  for (const AreaRef& where : {RowArea(1), RowArea(-1), RowArea(0, 500, 500), MenuRow(Menu::kEdit, 6),
                               MenuRow(Menu::kFile, -2), PopupRow(0), KeyArea(PadKey::kVars),
                               KeyArea(PadKey::kPlusMinus), BarItem(Area::kMenuAction), CustomArea(nullptr)}) {
    const Rect rect = ResolveArea(where, context);
    EXPECT_LE(rect.right - rect.left, 0) << static_cast<int>(where.area) << " " << where.index;
  }
  for (const Condition& when : {RowFocused(3), RowEmpty(1), RowReads(-1, u""), SecondCharacterIsNot(2, u"9"),
                                SecondCharacterIsNot(0, u""), MenuOpen(Menu::kFile), MenuClosed(Menu::kEdit),
                                PopupOpen(), PopupClosed(), RowCountIs(3), CustomCondition(nullptr)})
    EXPECT_FALSE(ConditionHolds(when, context)) << static_cast<int>(when.check) << " " << when.index;
  for (const Action& action : {SetRow(1, u"x"), SetRow(-1, u"x"), FocusRow(4), UndoSolve(), OpenMenu(Menu::kEdit),
                               CloseMenus(), OpenPadPopup(PadKey::kRoot), ClosePopup(), CustomAction(nullptr)})
    RunAction(action, context);
  ASSERT_EQ(History().rows.size(), 1u);
  EXPECT_EQ(Row(0), u"7");
  EXPECT_TRUE(History().rows[0].HasFocus());
  // A row whose text is one character long has no second character left.
  EXPECT_TRUE(ConditionHolds(SecondCharacterIsNot(0, u"7"), context));
}

TEST_F(TutorialRunner, TypingIntoARowTheHistoryLacksTypesNowhere) {
  const Script script{0, 100, {Type(u"1+1", 5), Finished()}};
  TutorialContext context = Context();
  frame().nextPressed = true;
  RunTutorialStep(script, context);
  EXPECT_EQ(frame().GetCurrentStep(), 1);
  EXPECT_EQ(Row(0), u"");
}

// The next arrow solves for the user and the step moves on once, although
// SolveInput adds a step of its own; the previous arrow puts the text back.
TEST_F(TutorialRunner, SolveStepArrows) {
  const Script script{0, 100, {Type(u"2+2", 0), tutorial::Solve(u"2+"), Finished()}};
  // SolveInput counts steps only while a calculator tutorial runs.
  screen->StartTutorial(1);
  TutorialContext context = Context();
  frame().SetCurrentStep(1);
  History().rows[0].caption = u"2+2";
  History().Select(0);
  frame().nextPressed = true;
  RunTutorialStep(script, context);
  EXPECT_EQ(frame().GetCurrentStep(), 2);
  ASSERT_EQ(History().rows.size(), 3u);
  EXPECT_EQ(Row(1), u"4");

  frame().SetCurrentStep(1);
  History().Select(2);
  frame().previousPressed = true;
  RunTutorialStep(script, context);
  EXPECT_EQ(frame().GetCurrentStep(), 0);
  EXPECT_EQ(Row(2), u"2+");

  TutorialUndoSolve(*screen);
  ASSERT_EQ(History().rows.size(), 1u);
  EXPECT_TRUE(History().rows[0].HasFocus());
}

}  // namespace
}  // namespace qm::test

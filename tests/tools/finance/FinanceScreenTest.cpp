// The finance screen in this process: its layout, what Solve refuses and
// what it writes, the navigation, and the tutorial's steps and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "FinanceScreenFixture.h"
#include "math/format/FormatValue.h"

namespace qm::test {
namespace {

using namespace finance;

int32_t U(int32_t v) { return IsVgaSkin() ? v * 2 : v; }

TEST_P(FinanceScreenTest, RowsTimingAndCaptionStandWhereTheLayoutSays) {
  FinanceScreen& screen = Screen();
  ASSERT_EQ(screen.Inputs().rows.size(), 7u);
  for (int32_t r = 0; r < kRowCount; ++r) {
    EXPECT_EQ(Row(r).label, kRowLabels[r]) << r;
    EXPECT_EQ(Row(r).labelColor, r >= kPaymentsPerYearRow ? 0xC8C8C8u : 0xFFFFFFu) << r;
  }
  EXPECT_EQ(Row(kCompoundsPerYearRow).label, u"Compunds Per Year=");
  EXPECT_EQ(screen.Inputs().x, 0);
  EXPECT_EQ(screen.Inputs().y, gSkinSpacing);
  EXPECT_EQ(screen.Inputs().height, U(126));
  EXPECT_EQ(screen.Inputs().topMargin, 1);
  EXPECT_EQ(screen.Header().y, gSkinSpacing + U(126));
  RadioButtonGroup& timing = screen.PaymentTiming();
  ASSERT_EQ(timing.GetCount(), 2);
  EXPECT_EQ(timing.items[0].caption, u"End");
  EXPECT_EQ(timing.items[1].caption, u"Begin");
  EXPECT_EQ(timing.GetSelected(), kEndTiming);
  EXPECT_EQ(timing.items[0].x, U(100));
  EXPECT_EQ(timing.items[1].x, U(160));
  EXPECT_EQ(timing.items[1].y, U(152));
  EXPECT_EQ(screen.TimingCaption().caption, u"Pmt Timing:");
  EXPECT_EQ(screen.TimingCaption().x, U(10));
  EXPECT_EQ(screen.TimingCaption().y, U(155));
  EXPECT_EQ(screen.TutorialLauncher().label.caption, kTutorialName);
  EXPECT_EQ(screen.TutorialLauncher().x, 5);
  EXPECT_EQ(screen.TutorialLauncher().y, gSkinSpacing + 5);
}

TEST_P(FinanceScreenTest, SolveWritesOnlyWhenEveryOtherRowEvaluates) {
  struct Case {
    const char* name;
    int32_t row;
    const char16_t* texts[7];
    std::optional<std::u16string> result;  // none: nothing changes
  };
  const Case cases[] = {
      {"payment", kPaymentRow, {u"360", u"6", u"100000", u"", u"0", u"12", u"12"}, u"-599.5505252"},
      // The row being solved may hold anything.
      {"invalid solved row", kPaymentRow, {u"360", u"6", u"100000", u"3+", u"0", u"12", u"12"}, u"-599.5505252"},
      {"expressions", kPaymentRow, {u"30*12", u"3*2", u"10^5", u"", u"0", u"12", u"24/2"}, u"-599.5505252"},
      {"periods", kPeriodsRow, {u"", u"6", u"100000", u"-599.5505252", u"0", u"12", u"12"}, u"359.99999992"},
      // The rate solver's own answer for a true rate of 0.
      {"zero rate", kInterestRow, {u"10", u"", u"1000", u"-100", u"0", u"1", u"1"}, u"0"},
      {"empty other row", kPaymentRow, {u"360", u"", u"100000", u"", u"0", u"12", u"12"}, std::nullopt},
      {"invalid other row", kPaymentRow, {u"360", u"6", u"1)", u"", u"0", u"12", u"12"}, std::nullopt},
      // A symbol names no number: it must not stand in for 0.
      {"symbol in another row", kPaymentRow, {u"360", u"6", u"100000", u"", u"@", u"12", u"12"}, std::nullopt},
      {"infinity in another row", kPaymentRow, {u"360", u"6", u"100000", u"", u"\u00DB", u"12", u"12"},
       std::nullopt},
      {"payments per year", kPaymentsPerYearRow, {u"360", u"6", u"100000", u"", u"0", u"12", u"12"}, std::nullopt},
      {"compounds per year", kCompoundsPerYearRow, {u"360", u"6", u"100000", u"", u"0", u"12", u"12"},
       std::nullopt},
      {"no row", -1, {u"360", u"6", u"100000", u"", u"0", u"12", u"12"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t r = 0; r < kRowCount; ++r) Row(r).SetTextKeepingCaretValid(c.texts[r]);
    Screen().Solve(c.row);
    for (int32_t r = 0; r < kRowCount; ++r) {
      const std::u16string want = (c.result && r == c.row) ? *c.result : std::u16string(c.texts[r]);
      EXPECT_EQ(Row(r).GetText(), want) << r;
    }
  }
}

TEST_P(FinanceScreenTest, SolveFocusedUsesTheTimingAndTheSelectedRow) {
  Fill({u"360", u"6", u"100000", u"", u"0", u"12", u"12"});
  Screen().PaymentTiming().Select(kBeginTiming);
  Screen().Inputs().Select(kPaymentRow);
  Screen().SolveFocused();
  EXPECT_EQ(Row(kPaymentRow).GetText(), u"-596.5676867");
  EXPECT_EQ(gTvmPaymentAtBegin, 1);
  // The caret follows the new text, however long the old one was.
  EXPECT_EQ(Row(kPaymentRow).GetCaret(), Row(kPaymentRow).GetText().size());
  Row(kInterestRow).SetTextKeepingCaretValid(u"6.000000000000000000");
  Screen().Inputs().Select(kInterestRow);
  Screen().SolveFocused();
  EXPECT_EQ(Row(kInterestRow).GetText().substr(0, 4), u"5.99");
  EXPECT_LE(Row(kInterestRow).GetCaret(), Row(kInterestRow).GetText().size());
}

// A result that is not finite comes back from the formatter at once and is
// written as it renders it.
TEST_P(FinanceScreenTest, NonFiniteResultsAreWrittenAsFormatted) {
  struct Case {
    int32_t row;
    const char16_t* texts[7];
    double value;
  };
  const Case cases[] = {
      {kPeriodsRow, {u"", u"0", u"1000", u"0", u"0", u"12", u"12"}, SolveTvmPeriods(0, 1000, 0, 0, 12, 12)},
      {kPaymentRow, {u"360", u"6", u"1000", u"", u"0", u"0", u"12"}, SolveTvmPayment(360, 6, 1000, 0, 0, 12)},
      // No rate balances cash flows that are all received.
      {kInterestRow, {u"10", u"", u"1000", u"100", u"1000", u"1", u"1"}, SolveTvmInterestRate(10, 1000, 100, 1000, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_FALSE(std::isfinite(c.value));
    for (int32_t r = 0; r < kRowCount; ++r) Row(r).SetTextKeepingCaretValid(c.texts[r]);
    Screen().Solve(c.row);
    std::u16string want;
    AppendReal(want, c.value);
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(Row(c.row).GetText(), want);
  }
}

TEST_P(FinanceScreenTest, NextBoxMovesDownAndStaysOnTheLastRow) {
  Screen().Inputs().Select(kFutureValueRow);
  Screen().NextBox();
  EXPECT_TRUE(Row(kPaymentsPerYearRow).HasFocus());
  Screen().NextBox();
  Screen().NextBox();
  EXPECT_TRUE(Row(kCompoundsPerYearRow).HasFocus());
  EXPECT_EQ(Screen().Inputs().GetSelected(), kCompoundsPerYearRow);
}

TEST_P(FinanceScreenTest, ClearInputsEmptiesEveryRow) {
  Fill({u"1", u"2", u"3", u"4", u"5", u"6", u"7"});
  Screen().Inputs().Select(kPaymentRow);
  Screen().ClearInputs();
  for (int32_t r = 0; r < kRowCount; ++r) EXPECT_EQ(Row(r).GetText(), u"") << r;
  EXPECT_EQ(Row(kPaymentRow).GetCaret(), 0u);
  FocusedInsertText(u"9");
  EXPECT_EQ(Row(kPaymentRow).GetText(), u"9");
}

TEST_P(FinanceScreenTest, UnderTheLauncherListOnlyTheLauncherTakesThePen) {
  FinanceScreen& screen = Screen();
  screen.Draw();
  screen.ToggleTutorialList();
  EXPECT_TRUE(screen.TutorialListShown());
  Tap(Centre(screen.PaymentTiming().items[kBeginTiming].GetRect()));
  Tap(Centre(Row(kFutureValueRow).GetRect()));
  EXPECT_EQ(screen.PaymentTiming().GetSelected(), kEndTiming);
  EXPECT_FALSE(Row(kFutureValueRow).HasFocus());
  screen.ToggleTutorialList();
  Tap(Centre(screen.PaymentTiming().items[kBeginTiming].GetRect()));
  EXPECT_EQ(screen.PaymentTiming().GetSelected(), kBeginTiming);
}

class FinanceTutorialTest : public FinanceScreenTest {
protected:
  // One frame in the shell's order: the screen (which runs the step), then
  // the tutorial frame over the bars.
  void DrawFrame() {
    Screen().Draw();
    Frame().Draw();
  }
  // The user opens the launcher list and taps "Go".
  void StartTutorial() {
    Screen().ToggleTutorialList();
    DrawFrame();
    Tap(Centre(Screen().TutorialLauncher().button.GetRect()));
    ASSERT_TRUE(Frame().IsActive());
    ASSERT_FALSE(Screen().TutorialListShown());
  }
  void Next() {
    Frame().nextPressed = true;
    DrawFrame();
  }
  void Previous() {
    Frame().previousPressed = true;
    DrawFrame();
  }
};

TEST_P(FinanceTutorialTest, StartingEmptiesTheRowsAndKeepsTheTiming) {
  Fill({u"1", u"2", u"3", u"4", u"5", u"6", u"7"});
  Screen().PaymentTiming().Select(kBeginTiming);
  StartTutorial();
  for (int32_t r = 0; r < kRowCount; ++r) EXPECT_EQ(Row(r).GetText(), u"") << r;
  EXPECT_TRUE(Row(kPeriodsRow).HasFocus());
  EXPECT_EQ(Screen().PaymentTiming().GetSelected(), kBeginTiming);
  DrawFrame();
  EXPECT_EQ(Frame().stepCount, kTutorialSteps);
  EXPECT_EQ(Frame().y, kTutorialTop);
}

// Every text the tutorial sets itself, step by step as "next" walks it;
// the typing steps show the key pad's hint instead.
TEST_P(FinanceTutorialTest, EveryStepTextAsWalkedByNext) {
  const std::u16string closing = u"\n\n[green]Tap next or press right to continue.[/]";
  const std::optional<std::u16string> texts[kTutorialSteps] = {
      u"This tutorial will teach you how to use the TVM Solver.  The TVM Solver allows you to solve for "
      u"time-value-of-money (TVM) variables." + closing,
      std::nullopt,
      u"Press down on your navigation pad twice to select [yellow]Present Value[/].",
      std::nullopt,
      u"Press down on your navigation pad to select [yellow]Payment[/].",
      std::nullopt,
      u"Press down on your navigation pad to select [yellow]Future Value[/].",
      std::nullopt,
      u"Press down on your navigation pad to select [yellow]Payments Per Year[/].",
      std::nullopt,
      u"Press down on your navigation pad to select [yellow]Compounds Per Year[/].",
      std::nullopt,
      u"Select [yellow]Interest Rate[/].",
      u"Press [yellow]Solve[/] to solve the Interest Rate.",
      u"You've finished this tutorial!\n\n[green]Tap the close button to exit.[/]",
  };
  StartTutorial();
  for (int32_t step = 0; step < kTutorialSteps; ++step) {
    DrawFrame();
    ASSERT_EQ(Frame().GetCurrentStep(), step);
    if (texts[step]) {
      EXPECT_EQ(Frame().caption, *texts[step]) << step;
    }
    if (step == 12) {
      Rect want = Row(kInterestRow).GetRect();
      want.top -= 4;
      EXPECT_TRUE(gAllowedInputRect.left == want.left && gAllowedInputRect.top == want.top &&
                  gAllowedInputRect.bottom == want.bottom)
          << step;
    }
    if (step == 13) {
      EXPECT_EQ(gAllowedInputRect.left, gMenuBar->GetTitleRect(MenuBar::kHitAction).left);
    }
    if (step + 1 < kTutorialSteps) Next();
  }
  const char16_t* want[kRowCount] = {u"240", u"8.0524718873", u"10", u"5", u"-3000", u"12", u"5"};
  for (int32_t r = 0; r < kRowCount; ++r) EXPECT_EQ(Row(r).GetText(), want[r]) << r;
}

TEST_P(FinanceTutorialTest, PreviousEmptiesWhatTheStepBeforeTyped) {
  StartTutorial();
  Next();  // step 1, typing 240
  Next();  // step 2
  ASSERT_EQ(Row(kPeriodsRow).GetText(), u"240");
  Previous();
  EXPECT_EQ(Frame().GetCurrentStep(), 1);
  EXPECT_EQ(Row(kPeriodsRow).GetText(), u"");
  Next();
  Next();  // step 3, row 2 focused
  ASSERT_TRUE(Row(kPresentValueRow).HasFocus());
  Previous();  // the typing step's back press focuses row 0 again
  EXPECT_TRUE(Row(kPeriodsRow).HasFocus());
  EXPECT_EQ(Frame().GetCurrentStep(), 2);
  // Reaching the row by the navigation pad moves on by itself.
  Screen().Inputs().Select(kPresentValueRow);
  DrawFrame();
  EXPECT_EQ(Frame().GetCurrentStep(), 3);
}

// Typing goes to the finance row even when another screen's box held the
// focus when the step began.
TEST_P(FinanceTutorialTest, TheFirstTypingStepFocusesThePeriodsRow) {
  StartTutorial();
  Next();
  TextBox elsewhere;
  SetFocusedTextBox(&elsewhere);
  DrawFrame();
  EXPECT_TRUE(Row(kPeriodsRow).HasFocus());
  SetFocusedTextBox(nullptr);
}

// The shell hands the frame the pen-up; the screen must not hand it on
// again, or the close it records would end the next tutorial at once.
TEST_P(FinanceTutorialTest, PenUpIsNotForwardedToTheFrame) {
  StartTutorial();
  DrawFrame();
  const Point close = Centre(Frame().closeBox.GetRect());
  SetPenDown(true);
  Frame().OnPenDown(close);
  SetPenDown(false);
  EXPECT_FALSE(Screen().OnPenUp(close));
  EXPECT_TRUE(Frame().IsActive());
  EXPECT_FALSE(Frame().closedByUser);
}

TEST_P(FinanceTutorialTest, NoStepsDuringTheWelcomeTour) {
  StartTutorial();
  gWelcomeTourActive = true;
  Frame().stepCount = 0;
  DrawFrame();
  EXPECT_EQ(Frame().stepCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, FinanceScreenTest, ::testing::ValuesIn(kFinanceSkins),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Skins, FinanceTutorialTest, ::testing::ValuesIn(kFinanceSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

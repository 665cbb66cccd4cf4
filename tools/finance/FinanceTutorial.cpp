// "Finding the Interest Rate": the user types a savings plan into the rows
// one by one and solves for the rate. Each step is one case, run every
// frame from the screen's draw; a step that sees its task done moves the
// frame on.

#include "tools/finance/FinanceTutorial.h"

#include <string>

#include "tools/finance/FinanceScreen.h"
#include "ui/bars/MenuBar.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"

namespace qm {

using namespace finance;

namespace {

// The row each typing step fills, with the text typed (steps 1, 3, ... 11).
struct TypingStep {
  int32_t step;
  int32_t row;
  std::u16string_view value;
};
constexpr TypingStep kTypingSteps[] = {
    {1, kPeriodsRow, u"240"},        {3, kPresentValueRow, u"10"},    {5, kPaymentRow, u"5"},
    {7, kFutureValueRow, u"-3000"},  {9, kPaymentsPerYearRow, u"12"}, {11, kCompoundsPerYearRow, u"5"},
};

// The steps that ask for the next row by its name (steps 4 ... 10); the
// tutorial spells this row's name correctly, unlike its label.
struct NamedSelectStep {
  int32_t step;
  int32_t row;
  std::u16string_view name;
};
constexpr NamedSelectStep kNamedSelectSteps[] = {
    {4, kPaymentRow, u"Payment"},
    {6, kFutureValueRow, u"Future Value"},
    {8, kPaymentsPerYearRow, u"Payments Per Year"},
    {10, kCompoundsPerYearRow, u"Compounds Per Year"},
};

constexpr int32_t kIntroStep = 0;
constexpr int32_t kSelectPresentValueStep = 2;
constexpr int32_t kSelectInterestStep = 12;
constexpr int32_t kSolveStep = 13;
constexpr int32_t kFinishedStep = 14;
// Row 1's rectangle is widened upwards by this much for the tap.
constexpr int32_t kInterestRectRaise = 4;

}  // namespace

bool FinanceScreen::RowFocused(int32_t row) { return RowBox(row).HasFocus(); }

void FinanceScreen::FocusRow(int32_t row) { inputs.Select(row); }

void FinanceScreen::EmptyRow(int32_t row) {
  if (row >= 0 && row < kRowCount) RowBox(row).SetTextKeepingCaretValid(u"");
}

// Explains which row to go to; previous empties the row the step before
// filled, next goes there, and reaching it by the navigation pad moves on.
void FinanceScreen::SelectRowStep(int32_t row, std::u16string_view text) {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  frame.SetStepText(u"");
  frame.SetText(text);
  const int32_t filledBefore = row == kPresentValueRow ? kPeriodsRow : row - 1;
  if (frame.TakePrevious()) {
    EmptyRow(filledBefore);
  } else if (frame.TakeNext()) {
    FocusRow(row);
  } else if (RowFocused(row)) {
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
  }
}

// The row is focused first, so that key-pad taps land in it and not in
// whatever box had the focus before (a hidden row of another screen).
void FinanceScreen::TypeIntoRowStep(std::u16string_view value, int32_t row) {
  if (!RowFocused(row)) FocusRow(row);
  const TutorialTypeResult result = TutorialFrame::GetInstance().TutorialTypeStep(value, RowBox(row), false);
  if (result == kTypeWentBack && row > kPeriodsRow) {
    // Back to the step that selected this row: from Present Value that is
    // two rows up, as the user came.
    FocusRow(row == kPresentValueRow ? kPeriodsRow : row - 1);
  }
}

// A step that is done at once (an arrow taken, a row reached) shows the
// next one in the same frame.
void FinanceScreen::RunTutorialStep() {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  frame.SetStepCount(kTutorialSteps);
  frame.SetPosition(0, kTutorialTop);
  RunStepsOfThisFrame(frame, kTutorialSteps, [this] { RunCurrentTutorialStep(); });
}

void FinanceScreen::RunCurrentTutorialStep() {
  TutorialFrame& frame = TutorialFrame::GetInstance();
  const int32_t step = frame.GetCurrentStep();
  for (const TypingStep& typing : kTypingSteps) {
    if (typing.step != step) continue;
    TypeIntoRowStep(typing.value, typing.row);
    return;
  }
  for (const NamedSelectStep& select : kNamedSelectSteps) {
    if (select.step != step) continue;
    std::u16string text(kSelectPrefix);
    text += select.name;
    text += kSelectSuffix;
    SelectRowStep(select.row, text);
    return;
  }
  switch (step) {
    case kIntroStep:
      frame.SetStepText(kIntroText);
      // Taken here rather than by the frame's draw, so that the loop shows
      // the first typing step at once.
      frame.TakeNext();
      break;
    case kSelectPresentValueStep:
      SelectRowStep(kPresentValueRow, kSelectPresentValueText);
      break;
    case kSelectInterestStep: {
      frame.SetText(kSelectInterestText);
      Rect allowed = RowBox(kInterestRow).GetRect();
      allowed.top -= kInterestRectRaise;
      gAllowedInputRect = allowed;
      if (frame.TakePrevious()) {
        EmptyRow(kCompoundsPerYearRow);
      } else if (frame.TakeNext()) {
        FocusRow(kInterestRow);
      } else if (RowFocused(kInterestRow)) {
        frame.SetCurrentStep(step + 1);
      }
      break;
    }
    case kSolveStep:
      frame.SetText(kPressSolveText);
      gAllowedInputRect = gMenuBar != nullptr ? gMenuBar->GetTitleRect(MenuBar::kHitAction) : Rect{};
      if (frame.TakeNext()) {
        Solve(kInterestRow);
      } else if (frame.TakePrevious()) {
        FocusRow(kCompoundsPerYearRow);
      } else if (!RowBox(kInterestRow).GetText().empty()) {
        frame.SetCurrentStep(step + 1);
      }
      break;
    case kFinishedStep:
      frame.ShowFinished();
      if (frame.TakePrevious()) EmptyRow(kInterestRow);
      break;
    default:
      break;
  }
}

}  // namespace qm

// "Finding the Interest Rate" as a table: the user types a savings plan
// into the rows one by one, going down to each with the navigation pad,
// and solves for the rate. The rows are the host's rows.

#include "tools/finance/FinanceTutorial.h"

#include <array>
#include <string>

#include "tools/finance/FinanceScreen.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/ListTutorialHost.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm {

using namespace finance;

namespace {

// Row 1's rectangle is widened upwards by this much for the tap.
constexpr int32_t kInterestRectRaise = 4;

Rect RaisedInterestRow(TutorialContext& context) {
  const TextBox* row = tutorial::RowAt(context, kInterestRow);
  if (row == nullptr) return {};
  Rect allowed = row->GetRect();
  allowed.top -= kInterestRectRaise;
  return allowed;
}

// The row emptied as the screen empties a row, the caret kept valid.
void EmptyRowVerb(const tutorial::Action& action, TutorialContext& context) {
  if (TextBox* row = tutorial::RowAt(context, action.index)) row->SetTextKeepingCaretValid(u"");
}
tutorial::Action EmptyRow(int32_t row) { return tutorial::Verb(&EmptyRowVerb, row); }

void SolveForInterest(TutorialContext& context) {
  if (FinanceScreen* screen = HostScreen<FinanceScreen>(context)) screen->Solve(kInterestRow);
}

// A typing step; going back selects the row the user came from (two rows
// up from Present Value, as the user came).
tutorial::Step TypeInto(std::u16string_view value, int32_t row, int32_t cameFrom) {
  return tutorial::Type(value, row).OnPrevious({tutorial::FocusRow(cameFrom)});
}

// Explains which row to go to; previous empties the row the step before
// filled, next goes there, and reaching it by the navigation pad moves on.
tutorial::Step SelectRow(std::u16string_view text, int32_t row, int32_t filledBefore) {
  return tutorial::FrameText(text)
      .AdvanceWhen(tutorial::RowFocused(row))
      .OnNext({tutorial::FocusRow(row)})
      .OnPrevious({EmptyRow(filledBefore)});
}

// "Press down on your navigation pad to select [yellow]" + name + "[/].",
// with each row's name spelt right (unlike the label of row 6).
const std::u16string& NamedSelectText(int32_t row) {
  static const std::array<std::u16string, kRowCount> texts = [] {
    std::array<std::u16string, kRowCount> made;
    const std::pair<int32_t, std::u16string_view> names[] = {{kPaymentRow, u"Payment"},
                                                             {kFutureValueRow, u"Future Value"},
                                                             {kPaymentsPerYearRow, u"Payments Per Year"},
                                                             {kCompoundsPerYearRow, u"Compounds Per Year"}};
    for (const auto& [named, name] : names) {
      std::u16string& text = made[static_cast<size_t>(named)];
      text = kSelectPrefix;
      text += name;
      text += kSelectSuffix;
    }
    return made;
  }();
  return texts[static_cast<size_t>(row)];
}

const tutorial::Script& FindingTheInterestRate() {
  using namespace tutorial;
  static const Script script{0, kTutorialTop, {
      StepText(kIntroText),
      Type(u"240", kPeriodsRow),
      SelectRow(kSelectPresentValueText, kPresentValueRow, kPeriodsRow),
      TypeInto(u"10", kPresentValueRow, kPeriodsRow),
      SelectRow(NamedSelectText(kPaymentRow), kPaymentRow, kPresentValueRow),
      TypeInto(u"5", kPaymentRow, kPresentValueRow),
      SelectRow(NamedSelectText(kFutureValueRow), kFutureValueRow, kPaymentRow),
      TypeInto(u"-3000", kFutureValueRow, kPaymentRow),
      SelectRow(NamedSelectText(kPaymentsPerYearRow), kPaymentsPerYearRow, kFutureValueRow),
      TypeInto(u"12", kPaymentsPerYearRow, kFutureValueRow),
      SelectRow(NamedSelectText(kCompoundsPerYearRow), kCompoundsPerYearRow, kPaymentsPerYearRow),
      TypeInto(u"5", kCompoundsPerYearRow, kPaymentsPerYearRow),
      FrameText(kSelectInterestText, CustomArea(&RaisedInterestRow))
          .AdvanceWhen(RowFocused(kInterestRow))
          .OnNext({FocusRow(kInterestRow)})
          .OnPrevious({EmptyRow(kCompoundsPerYearRow)}),
      FrameText(kPressSolveText, BarItem(Area::kMenuAction))
          .AdvanceWhen(RowNotEmpty(kInterestRow))
          .OnNext({CustomAction(&SolveForInterest)})
          .OnPrevious({FocusRow(kCompoundsPerYearRow)}),
      Finished().OnPrevious({EmptyRow(kInterestRow)}),
  }};
  return script;
}

}  // namespace

void FinanceScreen::RunTutorialStep() {
  ListTutorialHost<FinanceScreen> host(*this, inputs);
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  tutorial::RunTutorialStep(FindingTheInterestRate(), context);
}

}  // namespace qm

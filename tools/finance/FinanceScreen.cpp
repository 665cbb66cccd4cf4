#include "tools/finance/FinanceScreen.h"

#include <string>

#include "math/finance/TimeValueOfMoney.h"
#include "math/format/FormatValue.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/skin/SkinScale.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"

namespace qm {

using namespace finance;

namespace {

// Small-skin layout; the VGA skin doubles each of these.
constexpr int32_t kListHeight = 126;
constexpr int32_t kEndX = 100;
constexpr int32_t kTimingY = 152;
constexpr int32_t kBeginOffset = 60;
constexpr int32_t kCaptionX = 10;
constexpr int32_t kCaptionY = 155;
constexpr int32_t kLauncherX = 5;
constexpr int32_t kLauncherDrop = 5;
constexpr int32_t kListTopMargin = 1;

// A landscape screen is too low for the rows and the timing stacked as
// above (they would lie under the key pad), but wide: the rows fill the
// height the shell leaves, scrolling when the pad or the keyboard takes
// its share, and the timing stands in a column at their right, where it
// never moves.
constexpr int32_t kLandscapeTimingColumn = 95;
constexpr int32_t kLandscapeCaptionDrop = 4;
constexpr int32_t kLandscapeItemIndent = 5;
constexpr int32_t kLandscapeItemPitch = 20;

}  // namespace

FinanceScreen::FinanceScreen(int32_t screenWidth, int32_t) {
  AppendTextBoxes(inputs.rows, kRowCount);
  for (int32_t r = 0; r < kRowCount; ++r) {
    TextBox& row = RowBox(r);
    row.label.assign(kRowLabels[r]);
    if (r == kPaymentsPerYearRow || r == kCompoundsPerYearRow) row.labelColor = kYearRowLabelColor;
  }
  inputs.topMargin = kListTopMargin;
  inputs.SetPosition(0, gSkinSpacing);
  inputs.SetSize(screenWidth, SkinScaled(kListHeight));

  paymentTiming.AddButton(u"End", SkinScaled(kEndX), SkinScaled(kTimingY));
  paymentTiming.AddButton(u"Begin", SkinScaled(kEndX + kBeginOffset), SkinScaled(kTimingY));
  paymentTiming.Select(kEndTiming);

  header.SetPosition(0, inputs.y + inputs.height);
  timingCaption.caption = u"Pmt Timing:";
  timingCaption.SetPosition(SkinScaled(kCaptionX), SkinScaled(kCaptionY));
  tutorialLauncher.SetCaption(std::u16string(kTutorialName));
  tutorialLauncher.SetPosition(kLauncherX, gSkinSpacing + kLauncherDrop);

  TransferFile(DataFileRead);
}

FinanceScreen::~FinanceScreen() {
  // The data file's stream puts a written file in place only when it is
  // complete, so a failed write leaves the last good file.
  if (entered) TransferFile(DataFileWrite);
}

bool FinanceScreen::TransferFile(int direction) {
  DataFile file;
  SetDataDirectory(kDataFolder);
  const bool opened = file.Open(kFileName, direction);
  ClearDataDirectory();
  if (!opened) return false;
  TransferTexts(file);
  return file.Close();
}

void FinanceScreen::TransferTexts(DataFile& file) {
  for (TextBox& row : inputs.rows) {
    if (file.IsWriting()) {
      file.TransferString(row.caption);
      continue;
    }
    std::u16string text;
    file.TransferString(text);
    row.SetTextKeepingCaretValid(text);
  }
}

void FinanceScreen::OnEnter() {
  entered = true;
  if (gMenuBar != nullptr) {
    gMenuBar->SetActionCaption(u"Solve");
    gMenuBar->SetMode(MenuMode::FinanceAndScreenshots);
  }
  gInputPadHidden = false;
}

void FinanceScreen::FitToWorkArea(const Rect& workArea) {
  if (!gLandscape) return;
  const int32_t columnX = workArea.right - SkinScaled(kLandscapeTimingColumn);
  const int32_t listHeight = workArea.bottom - inputs.y - header.GetHeight();
  if (inputs.width != columnX || inputs.GetHeight() != listHeight) inputs.SetSize(columnX, listHeight);
  // The rows end on the pad's, the keyboard's or the menu bar's own edge;
  // the header, one skin image narrower than the screen, would only cut
  // that edge short.
  header.active = false;
  header.SetPosition(0, inputs.y + inputs.GetHeight());
  timingCaption.SetPosition(columnX, inputs.y + SkinScaled(kLandscapeCaptionDrop));
  for (int32_t i = 0; i < paymentTiming.GetCount(); ++i) {
    RadioButton& item = paymentTiming.items[static_cast<size_t>(i)];
    item.SetPosition(columnX + SkinScaled(kLandscapeItemIndent),
                     timingCaption.y + SkinScaled(kLandscapeItemPitch * (i + 1)) - SkinScaled(4));
  }
}

void FinanceScreen::Draw() {
  if (tutorialListShown) {
    tutorialLauncher.Draw();
    return;
  }
  inputs.Draw();
  paymentTiming.Draw();
  header.Draw();
  timingCaption.Draw();
  // The step only; the frame itself is drawn once a frame by the shell,
  // over the bars. Drawn here as well, it would take the arrow presses
  // before the step could see them.
  if (gTutorialFrame != nullptr && gTutorialFrame->IsActive() && !gWelcomeTourActive) RunTutorialStep();
}

bool FinanceScreen::OnPenDown(const Point& point) {
  // The rows and the timing are not drawn under the launcher list, so they
  // must not take a tap the user cannot see.
  if (tutorialListShown) return tutorialLauncher.OnPenDown(point);
  if (gTutorialFrame != nullptr && gTutorialFrame->OnPenDown(point)) return true;
  if (inputs.OnPenDown(point)) return true;
  return paymentTiming.OnPenDown(point);
}

bool FinanceScreen::OnPenUp(const Point& point) {
  if (!tutorialListShown || !tutorialLauncher.OnPenUp(point)) return false;
  userRows.Keep(inputs);
  tutorialRunning = true;
  TutorialFrame::GetInstance().Start();
  tutorialListShown = false;
  ClearInputs();
  inputs.Select(kPeriodsRow);
  return true;
}

void FinanceScreen::OnKeyDown(uint32_t virtualKey, const KeyList& keys) { inputs.OnKey(virtualKey, keys); }

void FinanceScreen::NextBox() { inputs.SelectNext(); }

void FinanceScreen::SolveFocused() { Solve(inputs.GetSelected()); }

void FinanceScreen::Solve(int32_t r) {
  if (r < kPeriodsRow || r > kFutureValueRow) return;
  SetTvmPaymentAtBegin(paymentTiming.GetSelected() == kBeginTiming ? 1 : 0);
  double v[kRowCount] = {};
  for (int32_t i = 0; i < kRowCount; ++i) {
    EvalError error = EvalError{};
    // The row being solved may hold anything: its value is replaced.
    if (!RowBox(i).Evaluate(v[i], error) && i != r) return;
  }
  const double n = v[kPeriodsRow], rate = v[kInterestRow], pv = v[kPresentValueRow], pmt = v[kPaymentRow],
               fv = v[kFutureValueRow], py = v[kPaymentsPerYearRow], cy = v[kCompoundsPerYearRow];
  double result = 0;
  switch (r) {
    case kPeriodsRow: result = SolveTvmPeriods(rate, pv, pmt, fv, py, cy); break;
    case kInterestRow: result = SolveTvmInterestRate(n, pv, pmt, fv, py, cy); break;
    case kPresentValueRow: result = SolveTvmPresentValue(n, rate, pmt, fv, py, cy); break;
    case kPaymentRow: result = SolveTvmPayment(n, rate, pv, fv, py, cy); break;
    default: result = SolveTvmFutureValue(n, rate, pv, pmt, py, cy); break;
  }
  std::u16string text;
  AppendReal(text, result);
  RowBox(r).SetTextKeepingCaretValid(text);
}

void FinanceScreen::ClearInputs() {
  for (TextBox& row : inputs.rows) row.SetTextKeepingCaretValid(u"");
}

void FinanceScreen::EndTutorial() {
  if (!tutorialRunning) return;
  tutorialRunning = false;
  userRows.PutBack(inputs);
}

}  // namespace qm

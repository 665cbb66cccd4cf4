#pragma once
// Program 5, finance: a time-value-of-money solver. Seven rows hold N, I%,
// PV, PMT, FV, P/Y and C/Y as expressions; Solve computes the focused row's
// quantity from the other six and writes it into that row. The payment
// timing is chosen by a radio group and is not saved.
//
// The seven texts live in "finance.dat" as seven strings and nothing else.
// The file is read when the screen is built and written when it is
// destroyed, and only if the screen was entered in this run, so a run that
// never showed the screen cannot overwrite the user's values.
//
// The shell calls the operations by program index; the screen has no
// virtual operations of its own.

#include <cstdint>
#include <string_view>

#include "tools/common/KeptRows.h"
#include "ui/controls/Divider.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioButton.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

class DataFile;

namespace finance {

// The rows, in the order of the list and of the file.
enum Row : int32_t {
  kPeriodsRow = 0,
  kInterestRow = 1,
  kPresentValueRow = 2,
  kPaymentRow = 3,
  kFutureValueRow = 4,
  kPaymentsPerYearRow = 5,
  kCompoundsPerYearRow = 6,
  kRowCount = 7,
};

enum Timing : int32_t { kEndTiming = 0, kBeginTiming = 1 };

inline constexpr std::u16string_view kRowLabels[kRowCount] = {
    u"Periods=",     u"Interest Rate=",     u"Present Value=",     u"Payment=",
    u"Future Value=", u"Payments Per Year=", u"Compunds Per Year="};
inline constexpr uint32_t kYearRowLabelColor = 0xC8C8C8;
inline constexpr std::u16string_view kTutorialName = u"Finding the Interest Rate";
inline constexpr std::u16string_view kFileName = u"finance.dat";
inline constexpr std::u16string_view kDataFolder = u"\\My Documents\\Velmorant\\";

inline constexpr int32_t kTutorialSteps = 15;
// The band's top, in small-skin units.
inline constexpr int32_t kTutorialTop = 110;

}  // namespace finance

class FinanceScreen {
public:
  // Builds the members for a screen of this size and reads "finance.dat".
  FinanceScreen(int32_t screenWidth, int32_t screenHeight);
  FinanceScreen(const FinanceScreen&) = delete;
  FinanceScreen& operator=(const FinanceScreen&) = delete;
  // Writes "finance.dat" when the screen was entered.
  ~FinanceScreen();

  void OnEnter();
  // In landscape, lays the rows and the payment timing out in the room the
  // shell leaves this frame; nothing in portrait, whose places are fixed.
  void FitToWorkArea(const Rect& workArea);
  void Draw();
  bool OnPenDown(const Point& point);
  // Only the launcher's release; the shell hands the tutorial frame its
  // pen-up itself (a second call would record the close twice).
  bool OnPenUp(const Point& point);
  void OnKeyDown(uint32_t virtualKey, const KeyList& keys);
  // The hardware "Solve/Enter Equations" button: the next row, staying on
  // the last.
  void NextBox();
  void SolveFocused();
  // Solves row r; rows 5 and 6 and -1 solve nothing. Stops without a change
  // when a row other than r does not evaluate.
  void Solve(int32_t r);
  // File menu "New".
  void ClearInputs();

  // "Finding the Interest Rate" types its own values into the rows; its end
  // (the band closed, or the run ending) puts the user's back.
  bool TutorialRunning() const { return tutorialRunning; }
  void EndTutorial();

  // The menu bar's "?" area.
  void ToggleTutorialList() { tutorialListShown = !tutorialListShown; }
  bool TutorialListShown() const { return tutorialListShown; }
  bool WasEntered() const { return entered; }

  // For the shell, the tutorial and the tests.
  TextBoxList& Inputs() { return inputs; }
  RadioButtonGroup& PaymentTiming() { return paymentTiming; }
  GoButtonRow& TutorialLauncher() { return tutorialLauncher; }
  const Divider& Header() const { return header; }
  const Label& TimingCaption() const { return timingCaption; }

  // The seven texts in the file's form, either way.
  void TransferTexts(DataFile& file);

private:
  // One frame of the running tutorial (FinanceTutorial.cpp).
  void RunTutorialStep();
  TextBox& RowBox(int32_t row) { return inputs.rows[static_cast<size_t>(row)]; }
  bool TransferFile(int direction);

  bool tutorialListShown = false;
  TextBoxList inputs;
  RadioButtonGroup paymentTiming;
  Divider header;
  Label timingCaption;
  GoButtonRow tutorialLauncher;
  bool entered = false;
  bool tutorialRunning = false;
  KeptRows userRows;
};

}  // namespace qm

// "Using Formulas" as a table: three expressions typed into the quadratic
// formula's rows, with the action button moving from row to row between
// them. The rows are the host's rows.

#include "tools/formulas/FormulasTutorial.h"

#include <array>

#include "tools/formulas/FormulasScreen.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/ListTutorialHost.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"

namespace qm {

std::u16string formulas::TypeStepText(std::u16string_view expression) {
  std::u16string text(u"Enter the expression [yellow]");
  text += expression;
  text += u"[/].";
  return text;
}

namespace {

using namespace formulas;

constexpr size_t kTypedRows = std::size(kTutorialInputs);

// A typing step types into its row as it stands: the focus is where the
// step before left it (the tutorial's start puts it on "a=").
template <int32_t Row>
TextBox* RowAsItStands(TutorialContext& context) {
  return tutorial::RowAt(context, Row);
}

// The typing steps' text; the key pad's hint writes the same, and without a
// pad it stays.
const std::u16string& TypeText(int32_t row) {
  static const std::array<std::u16string, kTypedRows> texts = [] {
    std::array<std::u16string, kTypedRows> made;
    for (size_t row = 0; row < kTypedRows; ++row) made[row] = TypeStepText(kTutorialInputs[row]);
    return made;
  }();
  return texts[static_cast<size_t>(row)];
}

template <int32_t Row>
tutorial::Step TypeStep() {
  using namespace tutorial;
  Step step = Type(kTutorialInputs[Row], Row).Showing(TypeText(Row)).TypingInto(&RowAsItStands<Row>);
  // Going back focuses the row before it.
  if constexpr (Row > 0) step = step.OnPrevious({FocusRow(Row - 1)});
  return step;
}

// Waits until row gives up the focus: the action button or a tap on
// another row.
tutorial::Step EnterStep(int32_t row) {
  using namespace tutorial;
  return FrameText(kEnterStepText, BarItem(Area::kMenuAction))
      .AdvanceWhen(RowNotFocused(row))
      .OnNext({FocusRow(row + 1)})
      .OnPrevious({ClearFocused()});
}

void ClearRowVerb(const tutorial::Action& action, TutorialContext& context) {
  if (TextBox* row = tutorial::RowAt(context, action.index)) row->Clear();
}

const tutorial::Script& UsingFormulas() {
  using namespace tutorial;
  static const Script script{0, kTutorialFrameTop, {
      StepText(kIntroText),
      TypeStep<0>(),
      EnterStep(0),
      TypeStep<1>(),
      EnterStep(1),
      TypeStep<2>(),
      Finished().OnPrevious({Verb(&ClearRowVerb, 2)}),
  }};
  return script;
}

}  // namespace

// The frame itself is drawn by the shell, after the step has seen the
// presses.
void FormulasScreen::RunTutorialStep() {
  // The rows are the quadratic formula's.
  ListTutorialHost<FormulasScreen> host(*this, lists_[kFormulaQuadratic]);
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  tutorial::RunTutorialStep(UsingFormulas(), context);
}

}  // namespace qm

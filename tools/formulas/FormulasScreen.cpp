#include "tools/formulas/FormulasScreen.h"

#include <algorithm>

#include "math/format/FormatValue.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kOutputColor = 0x0000FF;
constexpr uint32_t kListLineColor = 0x7D7D7D;
// Small-skin units, doubled with the VGA skin: the gap between the list's
// foot line and the description, and below the description.
constexpr int32_t kLandscapeDescriptionGap = 3;
constexpr int32_t kDescriptionLines = 2;

// Only a changed text is written, so a focused output's caret stays put
// while its value does.
void SetOutputText(TextBox& box, const std::u16string& text) {
  if (box.caption != text) box.SetTextKeepingCaretValid(text);
}

}  // namespace

FormulasScreen::FormulasScreen(const Rect& workArea) {
  const int32_t v = SkinScaled(1);
  const int32_t screenWidth = GetTargetWidth();
  const auto& definitions = FormulaDefinitions();

  for (const FormulaDefinition& definition : definitions) chooser_.items.push_back(definition.item);
  chooser_.selected = 0;
  chooser_.SetPosition(0, gSkinSpacing);
  const int32_t listTop = chooser_.y + chooser_.GetHeight();

  for (size_t f = 0; f < definitions.size(); ++f) {
    const FormulaDefinition& definition = definitions[f];
    TextBoxList& list = lists_[f];
    list.SetPosition(0, listTop);
    list.topMargin = 2;
    list.SetSize(screenWidth, 106 * v);
    AppendTextBoxes(list.rows, definition.inputs.size() + definition.outputs.size());
    for (size_t i = 0; i < definition.inputs.size(); ++i) list.rows[i].label = definition.inputs[i];
    for (size_t j = 0; j < definition.outputs.size(); ++j) {
      TextBox& row = list.rows[definition.inputs.size() + j];
      row.label = definition.outputs[j];
      row.readOnly = true;
      row.textColor = kOutputColor;
      row.labelColor = kOutputColor;
    }

    Label& description = descriptions_[f];
    description.caption = definition.description;
    // work top + 117 + 12 in the small skin; the 12 is doubled with the VGA
    // skin too, or the list's bottom line and the divider cover the first
    // line of the two-line texts.
    description.SetPosition(10, definition.twoLineDescription ? workArea.top + 117 * v + 12 * v : workArea.top + 129 * v);
  }

  tutorialRow_.SetCaption(u"Using Formulas");
  tutorialRow_.SetPosition(5, workArea.top + 5);
}

void FormulasScreen::OnEnter() {
  entered = true;
  if (gMenuBar != nullptr) {
    gMenuBar->SetActionCaption(u"Enter");
    gMenuBar->SetMode(MenuMode::Formulas);
  }
  gInputPadHidden = false;
}

// A landscape screen is too low for the portrait stack (its descriptions
// lay over the key pad): the descriptions stand at the foot of the room,
// two lines high for every formula so that nothing moves when the formula
// changes, and the lists take what is left above them, scrolling to the
// focused row when the pad or the keyboard takes its share. Where that
// would leave the list no line (the keyboard on a 320 x 240 screen), the
// description gives way until the room comes back, so that the row typed
// into shows.
void FormulasScreen::FitToWorkArea(const Rect& workArea) {
  if (!gLandscape) return;
  const int32_t lineHeight = gTextRenderer != nullptr ? gTextRenderer->GetLineHeight() : 0;
  const int32_t gap = SkinScaled(kLandscapeDescriptionGap);
  const int32_t listTop = lists_.front().y;
  const int32_t withDescription = workArea.bottom - 2 * gap - kDescriptionLines * lineHeight - listTop;
  descriptionShown_ = lists_.front().LinesShownIn(withDescription) > 0;
  const int32_t height = std::max(0, descriptionShown_ ? withDescription : workArea.bottom - gap - listTop);
  for (size_t f = 0; f < lists_.size(); ++f) {
    TextBoxList& list = lists_[f];
    if (list.GetHeight() != height) list.SetSize(list.width, height);
    descriptions_[f].SetPosition(descriptions_[f].x, list.y + height + gap);
  }
  // One skin image narrower than the screen; the grey line ends the list.
  divider_.active = false;
}

void FormulasScreen::Draw(const Rect& workArea) {
  FitToWorkArea(workArea);
  if (tutorialListShown) {
    tutorialRow_.Draw();
    return;
  }
  currentFormula = std::clamp(chooser_.selected, 0, static_cast<int32_t>(kFormulaCount) - 1);
  if (descriptionShown_) descriptions_[static_cast<size_t>(currentFormula)].Draw();
  RunFormula(currentFormula);
  TextBoxList& list = CurrentList();
  list.Draw();

  const int32_t listBottom = list.y + list.GetHeight();
  DrawHLineAcross(listBottom, kListLineColor);
  divider_.SetPosition(0, listBottom);
  divider_.Draw();
  // Last, so that its open panel covers the rest.
  chooser_.Draw();

  if (gTutorialFrame != nullptr && gTutorialFrame->IsActive() && !gWelcomeTourActive) RunTutorialStep();
}

void FormulasScreen::RunFormula(int32_t formula) {
  const FormulaDefinition& definition = FormulaDefinitions()[static_cast<size_t>(formula)];
  TextBoxList& list = lists_[static_cast<size_t>(formula)];
  const size_t inputCount = definition.inputs.size();

  std::vector<Complex> inputs(inputCount);
  inputsValid = true;
  for (size_t i = 0; i < inputCount && inputsValid; ++i) {
    EvalError error = EvalErrorInvalid;
    inputsValid = EvaluateFormulaText(list.rows[i].GetText(), inputs[i], error);
  }
  const std::vector<Complex> outputs = inputsValid ? ComputeFormula(formula, inputs) : std::vector<Complex>{};

  for (size_t j = 0; j < definition.outputs.size(); ++j) {
    std::u16string text;
    // A result that overflowed (a = 0, a huge radius) shows nothing, as an
    // invalid input does.
    if (j < outputs.size() && outputs[j].IsFinite()) AppendComplex(text, outputs[j]);
    SetOutputText(list.rows[inputCount + j], text);
  }
}

void FormulasScreen::ClearInputs() {
  for (TextBox& row : CurrentList().rows) row.Clear();
}

void FormulasScreen::NextBox() {
  TextBoxList& list = CurrentList();
  const int32_t selected = list.GetSelected();
  if (selected >= 0 && selected + 1 < static_cast<int32_t>(list.rows.size())) list.Select(selected + 1);
}

bool FormulasScreen::OnPenDown(const Point& point) {
  // The launcher alone: the chooser and the rows are not shown.
  if (tutorialListShown) return tutorialRow_.OnPenDown(point);
  // A press on the open panel belongs to the panel, never to the row under it.
  const bool chooserWasOpen = chooser_.IsOpen();
  if (chooser_.OnPenDown(point) || chooserWasOpen) return true;
  return CurrentList().OnPenDown(point);
}

bool FormulasScreen::OnPenUp(const Point& point) {
  if (tutorialListShown) {
    if (!tutorialRow_.OnPenUp(point)) return false;
    StartTutorial();
    return true;
  }
  const bool chooserWasOpen = chooser_.IsOpen();
  if (chooser_.OnPenUp(point) || chooserWasOpen) return true;
  return CurrentList().OnPenUp(point);
}

bool FormulasScreen::OnPenMove(const Point& point) {
  if (tutorialListShown) return false;
  return chooser_.OnPenMove(point);
}

void FormulasScreen::OnKeyDown(uint32_t key, const KeyList& keys) {
  if (tutorialListShown) return;
  CurrentList().OnKey(key, keys);
}

void FormulasScreen::ToggleTutorialList() {
  tutorialListShown = !tutorialListShown;
  if (chooser_.IsOpen()) chooser_.Close();
}

void FormulasScreen::StartTutorial() {
  // Every list, for the focus: the user's may be in another formula's.
  for (size_t f = 0; f < lists_.size(); ++f) userRows_[f].Keep(lists_[f]);
  userFormula_ = chooser_.selected;
  tutorialRunning_ = true;
  chooser_.selected = 0;
  chooser_.Close();
  currentFormula = 0;
  TutorialFrame::GetInstance().Start();
  tutorialListShown = false;
  ClearInputs();
  tutorialNumber = 0;
  // The key pad's taps go to "a=", never to a row of a hidden list.
  lists_[0].Select(0);
}

void FormulasScreen::EndTutorial() {
  if (!tutorialRunning_) return;
  tutorialRunning_ = false;
  chooser_.Close();
  chooser_.selected = userFormula_;
  currentFormula = std::clamp(userFormula_, 0, static_cast<int32_t>(kFormulaCount) - 1);
  // Only the list that had the focus takes it; the tutorial's leaves it.
  for (size_t f = 0; f < lists_.size(); ++f) userRows_[f].PutBack(lists_[f]);
}

}  // namespace qm

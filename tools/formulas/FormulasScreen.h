#pragma once
// Program 4, formulas: eight ready-made geometric and algebraic formulas.
// The user picks one in the chooser and types expressions into its input
// rows; the read-only output rows are recomputed at every draw, so they
// follow the variables and the display settings at once. Nothing is kept
// on disk: the rows start empty at every run.

#include <array>
#include <cstdint>

#include "tools/common/KeptRows.h"
#include "tools/formulas/FormulaArithmetic.h"
#include "ui/controls/Divider.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/controls/Label.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

class FormulasScreen {
public:
  // Lays the chooser, the lists and the descriptions out on the work area.
  explicit FormulasScreen(const Rect& workArea);
  FormulasScreen(const FormulasScreen&) = delete;
  FormulasScreen& operator=(const FormulasScreen&) = delete;

  // The action caption "Enter", the key pad shown, menu-bar mode 8.
  void OnEnter();
  void Draw(const Rect& workArea);
  // File "Clear": every row of the shown formula, outputs included.
  void ClearInputs();
  // The action button and the solve key: the row after the selected one.
  void NextBox();
  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  bool OnPenMove(const Point& point);
  void OnKeyDown(uint32_t key, const KeyList& keys);
  // The menu bar's "?" area. An open chooser closes: hidden, it would
  // still hold the pen.
  void ToggleTutorialList();
  // "Using Formulas" types into the quadratic formula's rows and shows that
  // formula; its end (the band closed, or the run ending) puts back the
  // user's rows and formula.
  bool TutorialRunning() const { return tutorialRunning_; }
  void EndTutorial();

  // For the tests and the shell.
  TextBoxList& List(int32_t formula) { return lists_[static_cast<size_t>(formula)]; }
  BigDropDownList& Chooser() { return chooser_; }
  GoButtonRow& TutorialRow() { return tutorialRow_; }
  const Label& Description(int32_t formula) const { return descriptions_[static_cast<size_t>(formula)]; }
  // False while a landscape screen's room leaves the description out.
  bool DescriptionShown() const { return descriptionShown_; }

  bool tutorialListShown = false;
  bool inputsValid = false;
  int32_t currentFormula = 0;
  bool entered = false;
  int32_t tutorialNumber = 0;

private:
  TextBoxList& CurrentList() { return lists_[static_cast<size_t>(currentFormula)]; }
  void StartTutorial();
  // Evaluates the inputs in order, stopping at the first that fails, and
  // writes every output: "" unless all inputs and the output are numbers.
  void RunFormula(int32_t formula);
  // One frame of the running tutorial (FormulasTutorial.cpp).
  void RunTutorialStep();
  // In landscape: the lists down to the descriptions, which stand at the
  // foot of the room the shell leaves this frame.
  void FitToWorkArea(const Rect& workArea);

  bool descriptionShown_ = true;
  Divider divider_;
  std::array<TextBoxList, kFormulaCount> lists_;
  std::array<Label, kFormulaCount> descriptions_;
  GoButtonRow tutorialRow_;
  BigDropDownList chooser_;
  bool tutorialRunning_ = false;
  int32_t userFormula_ = 0;
  std::array<KeptRows, kFormulaCount> userRows_;
};

}  // namespace qm

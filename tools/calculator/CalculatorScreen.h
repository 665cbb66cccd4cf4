#pragma once
// Program 0, the calculator in Standard mode: a history of input rows, each
// followed by its read-only result row, ending with one editable input row.
// Solving a row evaluates it, assigns a variable, or hands it to the
// computer-algebra program; the history survives the run in
// "calculator.dat" and can be kept in documents of its own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "math/evaluator/Evaluator.h"
#include "math/variables/VariableTable.h"
#include "tools/calculator/CalculatorRpn.h"
#include "tools/calculator/RpnStack.h"
#include "ui/controls/GoButtonRow.h"
#include "ui/dialogs/FileBrowser.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/dialogs/SaveDialog.h"
#include "ui/textbox/TextBoxList.h"

namespace qm {

class KitDisplay;
class ProgramBar;

class CalculatorScreen {
public:
  // The stack assigns through the same call, so both modes share one outcome.
  using AssignResult = RpnCalculator::AssignOutcome;
  using enum RpnCalculator::AssignOutcome;
  static constexpr int32_t kTutorialCount = 9;

  // Lays the history over the work area, points the evaluators at the
  // variable tables and restores the history from "calculator.dat".
  explicit CalculatorScreen(const Rect& workArea);
  CalculatorScreen(const CalculatorScreen&) = delete;
  CalculatorScreen& operator=(const CalculatorScreen&) = delete;
  // Saves "calculator.dat" (once entered); the key pad and the menu bar are
  // left alone, as the shell may already have destroyed them.
  ~CalculatorScreen();

  void OnEnter();
  void OnLeave();
  void Draw(const Rect& workArea, ProgramBar* programBar, KitDisplay* display);
  int32_t GetTutorialNumber() const { return tutorialNumber_; }

  // The tutorials (the steps themselves belong to the tutorial content):
  // the user's history is saved first and comes back at the end.
  void StartTutorial(int32_t number);
  // The tutorial's mode, and for the list and matrix tutorials an empty
  // data editor (its files saved first). False, with nothing changed, when
  // the data editor's files could not be saved.
  bool PrepareTutorial(int32_t number);
  // What the calculator says when a list or matrix tutorial did not start.
  static constexpr std::u16string_view kListsNotSavedMessage =
      u"The lists and matrices could not be saved, so the tutorial did not start.";
  void StartWelcomeTour();
  // Brings back the user's data editor, number variables, history and mode.
  void EndTutorial();

  void SolveInput();
  void FileNew();
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  void InsertLine();
  void DeleteLine();

  bool OnPenDown(const Point& point);
  bool OnPenUp(const Point& point);
  bool OnPenMove(const Point& point);
  void OnKeyDown(uint32_t virtualKey, const KeyList& keys);

  // Reading a document the browser chose (the path becomes the current
  // document only when the read succeeds) and writing one the save dialog
  // accepted.
  bool OpenDocument(const std::u16string& path);
  bool SaveDocument(const std::u16string& path);
  const std::u16string& GetDocumentPath() const { return documentPath_; }

  bool Evaluate(std::u16string_view text);
  void StoreAnswer(std::u16string& text);
  AssignResult AssignVariable(const std::u16string& name, std::u16string_view expression, std::u16string& message);
  void ClearAll();
  void LoadCalculatorFile();
  void SaveCalculatorFile();
  bool TransferFile(std::u16string_view path, int direction);

  // The stack mode (entered mode RPN); the stack itself is RpnStack.
  void RpnEnter();
  void OnPadKey(std::u16string_view label);
  void RelabelStack();
  void RpnDrop();
  void RpnCloseList();
  RpnStack& Rpn() { return rpn_; }

  TextBoxList& History() { return history_; }
  RealVariableTable& RealVariables() { return realVariables_; }
  Evaluator& GetEvaluator() { return evaluator_; }
  const PromptBox& NewFilePrompt() const { return newFilePrompt_; }
  FileBrowser& GetFileBrowser() { return fileBrowser_; }
  SaveDialog& GetSaveDialog() { return saveDialog_; }
  const GoButtonRow& TutorialRow(int32_t i) const { return tutorialRows_[static_cast<size_t>(i)]; }
  bool tutorialListShown = false;

private:
  void SolveStandardRow(int32_t inputRow, int32_t resultRow);
  void SolveAssignment(const std::u16string& input, size_t equals, int32_t resultRow);
  bool TransferStandard(DataFile& file);
  void SelectRememberedRow();
  bool TutorialStepsRun() const;
  // The history over the work area, or while a tutorial runs the part of it
  // above the band.
  void FitHistory(const Rect& workArea);
  void AfterRpnDeleteLine();
  void PlaceTutorialRows();
  void SetDocumentExtension(const char16_t* extension);
  void StartNewDocument();

  bool entered_ = false;
  Rect workArea_{};
  RealVariableTable realVariables_;
  Evaluator evaluator_;
  std::array<GoButtonRow, kTutorialCount> tutorialRows_;
  int32_t tutorialNumber_ = 0;
  TextBoxList history_;
  ScreenRpnCalculator rpnCalculator_{*this};
  RpnStack rpn_{history_, rpnCalculator_};
  FileBrowser fileBrowser_;
  SaveDialog saveDialog_;
  std::u16string documentPath_;
  PromptBox newFilePrompt_;
  int32_t enteredMode_ = 0;
  // The mode the user's history was saved in when the tutorial started.
  int32_t userMode_ = 0;
  KitDisplay* display_ = nullptr;
  int32_t rememberedRow_ = -1;
};

}  // namespace qm

// DataEditorScreen: the start of "Creating List Sets", its steps and its
// Enter step.
// The tutorial works on list sets of its own: the user's are saved to
// "tables.dat" before it and read back at its end (ReloadListSets).

#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/dataeditor/ListSetTutorial.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/bars/MenuBar.h"
#include "ui/grid/CellGrid.h"
#include "ui/textbox/TextBox.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr char16_t kEnterStepText[] = u"Tap [yellow]Enter[/] to select the next cell.";
constexpr char16_t kNotStartedMessage[] = u"The list sets could not be saved, so the tutorial did not start.";

}  // namespace

void DataEditorScreen::StartTutorial() {
  tutorialListShown = false;
  // The end reads the user's sets back from "tables.dat": unless they are
  // safe there, nothing is emptied.
  if (!SaveListSetsFile()) {
    ShowMessage(kNotStartedMessage);
    return;
  }
  TutorialFrame::GetInstance().Start();
  tutorialNumber = 0;
  tutorialRunning_ = true;
  userMatrixSelection_ = matrixChooser.GetSelection();
  userListSetPlaces_.clear();
  for (const std::unique_ptr<CellGrid>& set : listSets_) userListSetPlaces_.push_back(set->GetRect());
  DeleteAllListSets();
  pages.SetSelected(kPageList);
}

void DataEditorScreen::RunTutorialStep() {
  ScreenTutorialHost<DataEditorScreen> host(*this);
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  tutorial::RunTutorialStep(tutorial::CreatingListSets(), context);
}

TextBox* DataEditorScreen::FirstListSetCell(int32_t column, int32_t row) {
  if (listSets_.empty()) return nullptr;
  return listSets_.front()->GetCell(column, row);
}

void DataEditorScreen::TutorialEnterStep(int32_t row) {
  TutorialStepFrame& frame = *gTutorialFrame;
  frame.SetText(kEnterStepText);
  if (gMenuBar != nullptr) gAllowedInputRect = gMenuBar->GetTitleRect(MenuBar::kHitAction);
  // A cell that is gone (the user deleted the set) is never left: only the
  // arrows move on.
  const TextBox* cell = FirstListSetCell(0, row);
  if (cell != nullptr && !cell->HasFocus()) {
    frame.SetCurrentStep(frame.GetCurrentStep() + 1);
    return;
  }
  if (frame.TakePrevious()) {
    FocusedClear();
  } else if (frame.TakeNext() && !listSets_.empty()) {
    listSets_.front()->MoveDown();
  }
}

}  // namespace qm

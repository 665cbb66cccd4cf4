// The calculator's life, drawing, input routing and history edits.

#include "tools/calculator/CalculatorScreen.h"

#include <algorithm>

#include "math/graph/GraphExpression.h"
#include "tools/calculator/CalculatorHandOffs.h"
#include "tools/calculator/CalculatorTutorials.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/keypad/KeyPadLayouts.h"
#include "ui/bars/MenuBar.h"
#include "ui/dialogs/OpenPages.h"
#include "ui/draw/Draw.h"
#include "ui/files/FileHelpers.h"
#include "ui/skin/SkinScale.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/TutorialStepFrame.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

constexpr const char16_t* kTutorialCaptions[CalculatorScreen::kTutorialCount] = {
    u"Introduction",           u"Calculator I: Basics", u"Calculator II: Intermediate",
    u"Calculator III: Variables", u"Calculator IV: Lists", u"Calculator V: Matrices",
    u"RPN I: Basics",          u"RPN II: Lists",        u"RPN III: Matrices"};
constexpr int32_t kPromptTop = 80;

// The six layer-0 keys the calculator relabels, by their role on the pad
// (the pads place them differently), with their texts in Standard and in
// RPN mode.
struct RelabelledKey {
  int32_t KeyPadLayout::*role;
  const char16_t* standard;
  const char16_t* rpn;
};
constexpr RelabelledKey kRelabelledKeys[] = {
    {&KeyPadLayout::firstLetterKey, u"x", u"x"},    {&KeyPadLayout::secondLetterKey, u"y", u"y"},
    {&KeyPadLayout::equalsKey, u"=", u"="},         {&KeyPadLayout::commaKey, u",", u"+/-"},
    {&KeyPadLayout::openBracketKey, u"(", u"swap"}, {&KeyPadLayout::closeBracketKey, u")", u"last"},
};

void RelabelKeys(bool rpn) {
  if (gKeyPad == nullptr) return;
  const KeyPadLayout& layout = gKeyPad->GetLayout();
  for (const RelabelledKey& key : kRelabelledKeys) gKeyPad->SetKeyLabel(0, layout.*key.role, rpn ? key.rpn : key.standard);
}

}  // namespace

CalculatorScreen::CalculatorScreen(const Rect& workArea) : workArea_(workArea), enteredMode_(gCalculatorMode) {
  gEvalVariables = gComplexVariables;
  gRealVariables = &realVariables_;
  history_.separatorInterval = 2;
  history_.topMargin = -1;
  history_.SetPosition(0, workArea.top);
  history_.SetSize(GetTargetWidth(), workArea.bottom - workArea.top);
  AppendTextBoxes(history_.rows, 1);
  history_.Select(0);
  newFilePrompt_.mode = PromptBox::kYesNo;
  newFilePrompt_.x = 0;
  newFilePrompt_.y = kPromptTop;
  newFilePrompt_.caption = u"Are you sure you to create a new file?";
  fileBrowser_.folder = saveDialog_.folder = u"Calculator";
  fileBrowser_.caption = u"Calculator Files";
  SetDocumentExtension(u"pqc");
  PlaceTutorialRows();
  LoadCalculatorFile();
  CreateDataDirectory(u"Calculator");
}

CalculatorScreen::~CalculatorScreen() {
  SaveCalculatorFile();
  // The pages close while the history row they give the focus back to
  // exists, whatever order the members go in.
  CloseOpenPages(saveDialog_, fileBrowser_, newFilePrompt_, rpn_.errorPrompt);
  if (gRealVariables == &realVariables_) gRealVariables = nullptr;
}

void CalculatorScreen::PlaceTutorialRows() {
  // The nine rows are 225 (450) high at the portrait spacing, more than a
  // landscape screen has above its menu bar: closer there, so the last
  // ones are not under it.
  const int32_t spacing = SkinScaled(gLandscape ? 22 : 25);
  for (int32_t i = 0; i < kTutorialCount; ++i) {
    GoButtonRow& row = tutorialRows_[static_cast<size_t>(i)];
    row.SetCaption(kTutorialCaptions[i]);
    row.SetPosition(5, workArea_.top + 5 + i * spacing);
  }
}

void CalculatorScreen::SetDocumentExtension(const char16_t* extension) {
  fileBrowser_.extension = saveDialog_.extension = extension;
}

void CalculatorScreen::StartNewDocument() {
  ClearAll();
  // Save must not write the new history over the last document.
  documentPath_.clear();
}

void CalculatorScreen::OnEnter() {
  entered_ = true;
  if (gCalculatorMode != enteredMode_) {
    // The old document was in the other mode's layout.
    StartNewDocument();
    enteredMode_ = gCalculatorMode;
  }
  const bool rpn = enteredMode_ == 1;
  RelabelKeys(rpn);
  if (gMenuBar != nullptr) {
    gMenuBar->SetMode(MenuMode::Calculator);
    gMenuBar->SetTitles(u"File", u"Edit");
    gMenuBar->SetActionCaption(rpn ? u"Enter" : u"Solve");
  }
  history_.separatorInterval = rpn ? 1 : 2;
  SetDocumentExtension(rpn ? u"rpn" : u"pqc");
  if (!rpn)
    for (size_t i = 1; i < history_.rows.size(); i += 2) history_.rows[i].textColor = gResultColor;
  if (rpn) RelabelStack();
  gInputPadHidden = false;
  SelectRememberedRow();
  for (char16_t& name : gGraphVariableNames) name = 0;
  if (gInputRestricted && gTutorialFrame != nullptr && tutorialNumber_ == 6)
    gTutorialFrame->SetCurrentStep(rpn ? 4 : 1);
}

void CalculatorScreen::OnLeave() {
  // Only the three RPN keys differ; the others say the same in both modes.
  RelabelKeys(false);
  if (gMenuBar != nullptr) gMenuBar->SetActionCaption(u"Solve");
}

void CalculatorScreen::SelectRememberedRow() {
  // A history replaced since the last draw may be shorter than the row
  // remembered then.
  const int32_t count = static_cast<int32_t>(history_.rows.size());
  history_.Select(rememberedRow_ >= 0 && rememberedRow_ < count ? rememberedRow_ : count - 1);
}

void CalculatorScreen::Draw(const Rect& workArea, ProgramBar* programBar, KitDisplay* display) {
  workArea_ = workArea;
  display_ = display;
  history_.SetPosition(0, workArea.top);
  FitHistory(workArea);
  if (tutorialListShown) {
    for (GoButtonRow& row : tutorialRows_) row.Draw();
    return;
  }
  fileBrowser_.Draw();
  saveDialog_.Draw();
  // The pad's name list covers the history.
  if (gKeyPad == nullptr || !gKeyPad->IsPopupOpen()) {
    history_.Draw();
    rememberedRow_ = history_.GetSelected();
  }
  newFilePrompt_.Draw();
  rpn_.errorPrompt.Draw();
  if (TutorialStepsRun()) {
    RunCalculatorTutorialStep(*this, tutorialNumber_, programBar);
    // The step may have moved the band (a tutorial's first step puts it in
    // place): the next frame's history ends above it.
    FitHistory(workArea);
  }
}

bool CalculatorScreen::TutorialStepsRun() const {
  return tutorialNumber_ > 0 && gTutorialFrame != nullptr && gTutorialFrame->IsActive() && !gWelcomeTourActive;
}

void CalculatorScreen::FitHistory(const Rect& workArea) {
  int32_t height = workArea.bottom - workArea.top;
  if (TutorialStepsRun()) {
    // The band covers the work area from its top down: the history ends
    // above it, so that the rows a step has just solved, its last ones,
    // stay in sight (the list follows its last row).
    // A landscape screen moves the band to keep the typed row in sight:
    // the history ends above its upper rule where it was drawn last.
    const TutorialFrame& frame = TutorialFrame::GetInstance();
    const int32_t bandTop = gLandscape ? frame.GetBandRect().top : SkinScaled(frame.y);
    if (bandTop > workArea.top) height = std::min(height, bandTop - workArea.top);
  }
  if (history_.GetHeight() != height) history_.SetSize(GetTargetWidth(), height);
}

void CalculatorScreen::ClearAll() {
  history_.Clear();
  AppendTextBoxes(history_.rows, 1);
  history_.Select(0);
  rememberedRow_ = -1;
  if (gComplexVariables != nullptr) gComplexVariables->RemoveKind(VariableKindNumber);
  realVariables_.Clear();
}

void CalculatorScreen::InsertLine() {
  const int32_t selected = history_.GetSelected();
  if (selected < 0 || selected >= static_cast<int32_t>(history_.rows.size())) return;
  if (enteredMode_ == 1) {
    InsertTextBoxes(history_.rows, static_cast<size_t>(selected), 1);
    history_.Select(selected);
    RelabelStack();
    return;
  }
  const int32_t i = selected % 2 == 1 ? selected - 1 : selected;
  InsertTextBoxes(history_.rows, static_cast<size_t>(i), 2);
  history_.rows[static_cast<size_t>(i) + 1].readOnly = true;
  history_.rows[static_cast<size_t>(i) + 1].textColor = gResultColor;
  history_.Select(i);
}

void CalculatorScreen::DeleteLine() {
  const int32_t selected = history_.GetSelected();
  const int32_t count = static_cast<int32_t>(history_.rows.size());
  if (selected < 0 || selected >= count || count < 2) return;
  if (enteredMode_ == 1) {
    history_.rows.erase(history_.rows.begin() + selected);
    AfterRpnDeleteLine();
    return;
  }
  // A pair goes only when a row is left after it, so that the history keeps
  // ending in its input row whichever row is selected.
  const int32_t i = selected % 2 == 1 ? selected - 1 : selected;
  if (i + 2 >= count) return;
  history_.rows.erase(history_.rows.begin() + i, history_.rows.begin() + i + 2);
  history_.Select(i);
}

void CalculatorScreen::FileNew() {
  if (gInputRestricted) {
    StartNewDocument();
    return;
  }
  newFilePrompt_.Show();
}

bool CalculatorScreen::OnPenDown(const Point& point) {
  if (tutorialListShown) {
    for (GoButtonRow& row : tutorialRows_)
      if (row.OnPenDown(point)) return true;
    return false;
  }
  if (newFilePrompt_.OnPenDown(point)) return true;
  if (rpn_.errorPrompt.OnPenDown(point)) return true;
  if (fileBrowser_.IsOpen()) return fileBrowser_.OnPenDown(point);
  if (saveDialog_.IsOpen()) return saveDialog_.OnPenDown(point);
  return history_.OnPenDown(point);
}

bool CalculatorScreen::OnPenUp(const Point& point) {
  if (tutorialListShown) {
    for (int32_t i = 0; i < kTutorialCount; ++i) {
      if (!tutorialRows_[static_cast<size_t>(i)].OnPenUp(point)) continue;
      StartTutorial(i);
      return true;
    }
    return false;
  }
  if (rpn_.errorPrompt.OnPenUp(point)) return true;
  if (newFilePrompt_.OnPenUp(point)) {
    if (newFilePrompt_.WasAccepted()) StartNewDocument();
    return true;
  }
  if (fileBrowser_.IsOpen()) {
    if (fileBrowser_.OnPenUp(point) && !fileBrowser_.resultPath.empty()) OpenDocument(fileBrowser_.resultPath);
    return true;
  }
  if (saveDialog_.IsOpen()) {
    saveDialog_.OnPenUp(point);
    // Only the Save button's confirmed path is written; a cancel writes
    // nothing.
    if (!saveDialog_.IsOpen() && saveDialog_.WasAccepted()) SaveDocument(saveDialog_.fullPath);
    return true;
  }
  return false;
}

void CalculatorScreen::StartTutorial(int32_t number) {
  if (number <= 0) {
    StartWelcomeTour();
    return;
  }
  // The user's history is saved in the layout of the mode it was made in,
  // before the tutorial switches the mode, and comes back with that mode.
  SaveCalculatorFile();
  userMode_ = gCalculatorMode;
  if (!PrepareTutorial(number)) {
    // The user's lists were not saved: they stay on the screen as they
    // are, and the tutorial that would have replaced them does not start.
    tutorialListShown = false;
    rpn_.errorPrompt.caption = kListsNotSavedMessage;
    rpn_.errorPrompt.Show();
    return;
  }
  TutorialFrame::GetInstance().Start();
  ClearAll();
  tutorialListShown = false;
  tutorialNumber_ = number;
}

bool CalculatorScreen::PrepareTutorial(int32_t number) {
  if (number <= 0) return true;
  // First, so that a failed save leaves the mode and the history alone.
  if ((number == 4 || number == 5) && !SaveAndEmptyDataEditor()) return false;
  // Set here, not through the settings screen's control, so that a later
  // visit to the settings shows the mode as it is.
  gCalculatorMode = number >= 6 ? 1 : 0;
  OnEnter();
  return true;
}

void CalculatorScreen::StartWelcomeTour() {
  SaveCalculatorFile();
  TutorialFrame& frame = TutorialFrame::GetInstance();
  frame.Start();
  ClearAll();
  tutorialListShown = false;
  tutorialNumber_ = 0;
  frame.SetCurrentStep(0);
  frame.closeAllowed = false;
  gWelcomeTourActive = true;
}

void CalculatorScreen::EndTutorial() {
  const int32_t number = tutorialNumber_;
  if (number == 0) return;
  tutorialNumber_ = 0;
  // The pad's pop-up lists the tutorial's names, which go now.
  if (gKeyPad != nullptr) gKeyPad->ClosePopup();
  if (number == 4 || number == 5) ReloadDataEditor();
  // A history that cannot be read back leaves an empty one, never the
  // tutorial's.
  ClearAll();
  gCalculatorMode = userMode_;
  enteredMode_ = userMode_;
  LoadCalculatorFile();
  // The input row takes the focus, as at a start: the next thing typed is
  // a new input, not an edit of the user's first one.
  rememberedRow_ = -1;
  OnEnter();
}

bool CalculatorScreen::OnPenMove(const Point& point) {
  if (tutorialListShown) return false;
  return fileBrowser_.IsOpen() && fileBrowser_.OnPenMove(point);
}

void CalculatorScreen::OnKeyDown(uint32_t virtualKey, const KeyList& keys) {
  if (tutorialListShown) return;
  if (gInputRestricted && gTutorialFrame != nullptr) {
    gTutorialFrame->OnKey(virtualKey, keys);
    return;
  }
  // The save dialog's name box has the keys while it is open.
  if (saveDialog_.IsOpen() || fileBrowser_.IsOpen()) return;
  history_.OnKey(virtualKey, keys);
}

}  // namespace qm

#pragma once
// The one interpreter of the scripted tutorials (TutorialScript.h): the
// owning screen calls RunTutorialStep from its Draw every frame while its
// tutorial runs; it lays out the band, shows the current step, sets
// gAllowedInputRect, runs the actions of an arrow press and moves on when
// the step is done.
//
// The shared step routines are here too, for steps that a table cannot
// describe and for tests.

#include <cstdint>
#include <string_view>

#include "tools/tutorial/TutorialScript.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class CalculatorScreen;
class DataEditorScreen;
class GraphScreen;
class ProgramBar;
class TextBox;
class TutorialFrame;

// What a step works on: the frame, and the screens it may touch (null when
// the step's owner has none).
struct TutorialContext {
  TutorialFrame& frame;
  CalculatorScreen* calculator = nullptr;
  ProgramBar* programBar = nullptr;
  DataEditorScreen* dataEditor = nullptr;
  GraphScreen* graph = nullptr;
  // This is the tutorial's first frame (the owner took its flag): the
  // script's first-frame actions run.
  bool firstFrame = false;
};

namespace tutorial {

void RunTutorialStep(const Script& script, TutorialContext& context);
// What every shown step does after its text and area: a next or previous
// press runs the step's actions, else the step moves on once its check
// holds. For a step routine that shows the step its own way.
void RunArrowsAndCheck(const Step& step, TutorialContext& context);

// The step's allowed area on the screen as it is now; empty when the role
// names something the screen does not have.
Rect ResolveArea(const AreaRef& where, TutorialContext& context);
bool ConditionHolds(const Condition& when, TutorialContext& context);
void RunAction(const Action& action, TutorialContext& context);
void RunActions(const std::vector<Action>& actions, TutorialContext& context);

// History row row of the context's calculator; null without the calculator
// or the row. FocusHistoryRow also focuses it first, so that a hint reads it.
TextBox* HistoryRowAt(TutorialContext& context, int32_t row);
TextBox* FocusHistoryRow(TutorialContext& context, int32_t row);
// The pad key of that role on the pad's layout now; -1 when it has none.
int32_t FindPadKey(PadKey key);
// The box's text := text, the caret at its end.
void SetTextCaretAtEnd(TextBox& box, std::u16string_view text);

}  // namespace tutorial

// "Tap Solve": the action item; a next press solves for the user (and takes
// back the step SolveInput adds), a previous press puts restore back into
// the focused box.
// Answers what the arrows did (kTypeWaiting, kTypeWentBack or kTypeSkipped).
int32_t TutorialSolveStep(TutorialContext& context, std::u16string_view restore);
// "Tap Enter" in the stack: the action item; a next press pushes for the
// user, a previous press clears the focused box; done once the history has
// rows rows (a tap on "Enter" moves the step itself, in SolveInput).
// Answers what the arrows did, as TutorialSolveStep does.
int32_t TutorialRpnEnterStep(TutorialContext& context, int32_t rows);
// Takes back the last solve: the last two history rows go and the new last
// row is focused. Nothing with fewer than three rows.
void TutorialUndoSolve(CalculatorScreen& calculator);

}  // namespace qm

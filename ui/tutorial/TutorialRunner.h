#pragma once
// The one interpreter of the scripted tutorials (TutorialScript.h): the
// owning screen calls RunTutorialStep from its Draw every frame while its
// tutorial runs; it lays out the band, shows the current step, sets
// gAllowedInputRect, runs the actions of an arrow press and moves on when
// the step is done.
//
// The pieces it is made of are here too, for the step routines and verbs
// of the screens' own folders and for tests.

#include <cstdint>
#include <string_view>

#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/tutorial/TutorialHost.h"
#include "ui/tutorial/TutorialScript.h"

namespace qm {

class TextBox;
class TutorialFrame;

// What a step works on: the frame, and the screen the tutorial runs on
// (null when the step's owner lends none).
struct TutorialContext {
  TutorialFrame& frame;
  TutorialHost* host = nullptr;
  // This is the tutorial's first frame (the owner took its flag): the
  // script's first-frame actions run.
  bool firstFrame = false;
};

// The host's screen, for that screen's own verbs and hooks; null when the
// tutorial runs on no host or on another screen's.
template <class Screen>
Screen* HostScreen(const TutorialContext& context) {
  const auto* host = dynamic_cast<const ScreenTutorialHost<Screen>*>(context.host);
  return host != nullptr ? &host->GetScreen() : nullptr;
}

namespace tutorial {

void RunTutorialStep(const Script& script, TutorialContext& context);
// What every shown step does after its text and area: a next or previous
// press runs the step's actions, else the step moves on once its check
// holds. For a step routine that shows the step its own way.
void RunArrowsAndCheck(const Step& step, TutorialContext& context);
// A step routine that ran a shared step of the frame's (a TutorialTypeStep
// result, kTypeWentBack or kTypeSkipped): the step's own actions for that
// arrow on top.
void RunArrowActions(int32_t result, const Step& step, TutorialContext& context);

// The step's allowed area on the screen as it is now; empty when the role
// names something the screen does not have.
Rect ResolveArea(const AreaRef& where, TutorialContext& context);
bool ConditionHolds(const Condition& when, TutorialContext& context);
void RunAction(const Action& action, TutorialContext& context);
void RunActions(const std::vector<Action>& actions, TutorialContext& context);

// Row row of the context's host; null without the host or the row.
// FocusRowAt also focuses it first, so that a hint reads it.
TextBox* RowAt(TutorialContext& context, int32_t row);
TextBox* FocusRowAt(TutorialContext& context, int32_t row);
// The pad key of that role on the pad's layout now; -1 when it has none.
int32_t FindPadKey(PadKey key);
// The box's text := text, the caret at its end.
void SetTextCaretAtEnd(TextBox& box, std::u16string_view text);

}  // namespace tutorial

}  // namespace qm

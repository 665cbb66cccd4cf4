#pragma once
// Table pieces the stack tutorials share beyond the interpreter's own: a
// step that points at one pad key by the key pad's typing hint but waits
// for what the key does to the stack, and the drop that leaves the dropped
// level's text in the entry line.
//
// Going back over an Enter must leave the stack as it was before it: the
// entry line holds the text again, so that the next Enter pushes that text
// and not a copy of level 1.

#include <cstdint>
#include <string_view>

#include "ui/tutorial/TutorialScript.h"

namespace qm {

// "Tap Enter" in the stack: the action item; a next press pushes for the
// user, a previous press clears the focused box; done once the history has
// rows rows (a tap on "Enter" moves the step itself, in SolveInput).
// Answers what the arrows did, as TutorialSolveStep does.
int32_t TutorialRpnEnterStep(TutorialContext& context, int32_t rows);

namespace tutorial {

// The stack's Enter step (TutorialRpnEnterStep).
Step RpnEnter(int32_t rows);

// The pad's hint for the next key of expression in history row row; the
// step is done when its condition holds, not when the row reads the
// expression (the stack keys change the rows instead). A previous press
// clears the row; neither arrow types the expression.
Step KeyHintStep(std::u16string_view expression, int32_t row, const Condition& done);
// The stack's own actions; each does nothing on another screen.
Action StackEnter();
Action StackDrop();
Action StackCloseList();
// label: the pad key's label as the stack reads it.
Action PressPadKey(std::u16string_view label);
// Level 1 is dropped and its text goes back into the entry line.
Action StackDropToEntry();

}  // namespace tutorial
}  // namespace qm

#pragma once
// The stack tutorials, the calculator's numbers 6 to 8 ("RPN I: Basics",
// "RPN II: Lists", "RPN III: Matrices").

#include <cstdint>

#include "ui/tutorial/TutorialScript.h"

namespace qm::tutorial {

// Null for a number that has no table.
const Script* FindRpnTutorial(int32_t number);

}  // namespace qm::tutorial

#pragma once
// The calculator's tutorial tables by tutorial number (1-8, the rows of its
// tutorial list) and the step run its Draw calls every frame.

#include <cstdint>

#include "ui/tutorial/TutorialScript.h"

namespace qm {

class CalculatorScreen;
class ProgramBar;

namespace tutorial {

// "Calculator I: Basics" to "Calculator V: Matrices".
const Script& CalculatorBasics();
const Script& CalculatorIntermediate();
const Script& CalculatorVariables();
const Script& CalculatorLists();
const Script& CalculatorMatrices();

// The table of a calculator tutorial; null for a number that has none.
const Script* FindCalculatorTutorial(int32_t number);

}  // namespace tutorial

// One frame of the calculator's running tutorial (nothing without a table).
void RunCalculatorTutorialStep(CalculatorScreen& calculator, int32_t number, ProgramBar* programBar);

}  // namespace qm

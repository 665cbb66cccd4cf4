#pragma once
// For the tutorial tests: when QUENMORAL_HOST_STATE names a file, each frame
// whose state differs from the last one appends it there (the tutorial's
// step, the calculator's history and focus, the open menus and pop-up and
// whether the keyboard shows), so that a run can be checked step by step
// without a tutorial saving anything of its own.

namespace qm {
class CalculatorScreen;
}

namespace qm::host {

void RecordHostState(CalculatorScreen* calculator);

}  // namespace qm::host

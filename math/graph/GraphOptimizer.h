#pragma once
// Rewrites a compiled graph program into an equivalent one with fewer steps:
// constant parts are computed once, a constant operand rides inside the
// instruction that uses it, and small whole powers take the exact fast path.
// Every result stays the same to the last bit: folding runs the very steps
// the evaluation would run, a constant only changes sides of + and *, which
// are exactly commutative, functions that read the angle mode are never
// folded, and the steps that can fail keep their order.

#include <string>
#include <vector>

#include "math/graph/GraphInstruction.h"

namespace qm {

// code must hold no Fail step and never take more values than it has pushed.
// names runs parallel to code (the names of variable pushes).
void OptimizeGraphProgram(std::vector<GraphInstruction>& code, std::vector<std::u16string>& names);

}  // namespace qm

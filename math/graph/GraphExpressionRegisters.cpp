// One evaluation of the register form: the letters and variables are read
// first, in the order the stack program would read them, then each step
// combines registers. Failures can only come from those reads and from the
// final value, so they arrive with the codes the stack program gives.

#include <cmath>

#include "math/graph/GraphExpression.h"

namespace qm {

// Kept out of the loop, which then needs fewer registers.
__attribute__((noinline)) void GraphExpression::RunStackStep(const RegisterStep& step) {
  double* sp = program_.registers.data() + step.a;
  Step(instructions_[step.instruction], sp);
}

bool GraphExpression::Evaluate(double& out) {
  if (program_.ready) return RunRegisters(out);
  if (instructions_.empty()) return Fail(error);
  return Run(out);
}

bool GraphExpression::RunRegisters(double& out) {
  double* const r = program_.registers.data();
  for (const RegisterRead& read : program_.reads) {
    double& value = r[read.target];
    if (read.isLetter && read.letter == gGraphVariableNames[0]) {
      value = gGraphVariableValues[0];
    } else if (read.isLetter && read.letter == gGraphVariableNames[1]) {
      value = gGraphVariableValues[1];
    } else if (read.isLetter && read.letter == gGraphVariableNames[2]) {
      value = gGraphVariableValues[2];
    } else if (!ReadNamedValue(read.instruction, value)) {
      return false;
    }
  }
  for (const RegisterStep& s : program_.steps) {
    switch (s.op) {
      case RegisterOp::Move: r[s.target] = r[s.a]; break;
      case RegisterOp::Negate: r[s.target] = -r[s.a]; break;
      case RegisterOp::Add: r[s.target] = r[s.a] + r[s.b]; break;
      case RegisterOp::Subtract: r[s.target] = r[s.a] - r[s.b]; break;
      case RegisterOp::Multiply: r[s.target] = r[s.a] * r[s.b]; break;
      case RegisterOp::Divide: r[s.target] = r[s.a] / r[s.b]; break;
      case RegisterOp::Power: r[s.target] = std::pow(r[s.a], r[s.b]); break;
      case RegisterOp::Function1: r[s.target] = s.fn(r[s.a]); break;
      case RegisterOp::SquareAndCube: PowerSquareAndCube(r[s.a], r[s.target], r[s.second]); break;
      case RegisterOp::Stack: RunStackStep(s); break;
    }
  }
  out = r[program_.result];
  if (!std::isfinite(out)) return Fail(EvalErrorOverflow);
  return true;
}

}  // namespace qm

// One evaluation of the register form: the letters and variables are read
// first, in the order the stack program would read them, then each step
// combines registers. Failures can only come from those reads and from the
// final value, so they arrive with the codes the stack program gives.

#include <cmath>

#include "math/graph/GraphExpression.h"
#include "math/graph/RealFunctions.h"
#include "math/Settings.h"

namespace qm {

// Kept out of the loop, which then needs fewer registers.
__attribute__((noinline)) void GraphExpression::RunStackStep(const RegisterStep& step) {
  double* sp = program_.registers.data() + step.a;
  Step(instructions_[step.instruction], sp);
}

// The register form runs here, not in a routine of its own: one call less
// per evaluation.
bool GraphExpression::Evaluate(double& out) {
  if (!program_.ready) {
    if (instructions_.empty()) return Fail(error);
    return Run(out);
  }
  double* const r = program_.registers.data();
  for (const RegisterRead& read : program_.reads) {
    double& value = r[read.target];
    if (read.letter == gGraphVariableNames[0]) {
      value = gGraphVariableValues[0];
    } else if (read.letter == gGraphVariableNames[1]) {
      value = gGraphVariableValues[1];
    } else if (read.letter == gGraphVariableNames[2]) {
      value = gGraphVariableValues[2];
    } else if (!ReadNamedValue(read.instruction, value)) {
      return false;
    }
  }
  if (program_.readsAngleMode && program_.angleMode != gEvalAngleMode) {
    program_.angleMode = gEvalAngleMode;
    r[program_.angleFactor] = RadiansPerAngleUnit(gEvalAngleMode);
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
      case RegisterOp::FunctionAdd: r[s.target] = s.fn(r[s.a]) + r[s.b]; break;
      case RegisterOp::FunctionSubtract: r[s.target] = s.fn(r[s.a]) - r[s.b]; break;
      case RegisterOp::FunctionMultiply: r[s.target] = s.fn(r[s.a]) * r[s.b]; break;
      case RegisterOp::FunctionDivide: r[s.target] = s.fn(r[s.a]) / r[s.b]; break;
      case RegisterOp::AddFunction: r[s.target] = r[s.b] + s.fn(r[s.a]); break;
      case RegisterOp::SubtractFunction: r[s.target] = r[s.b] - s.fn(r[s.a]); break;
      case RegisterOp::MultiplyFunction: r[s.target] = r[s.b] * s.fn(r[s.a]); break;
      case RegisterOp::DivideFunction: r[s.target] = r[s.b] / s.fn(r[s.a]); break;
      case RegisterOp::RadianFunction: r[s.target] = s.fn(r[s.a] * r[s.b]); break;
      case RegisterOp::SquareAndCube: PowerSquareAndCube(r[s.a], r[s.target], r[s.second]); break;
      case RegisterOp::Stack: RunStackStep(s); break;
      default: __builtin_unreachable();  // no range check in the dispatch
    }
  }
  out = r[program_.result];
  if (!std::isfinite(out)) return Fail(EvalErrorOverflow);
  return true;
}

}  // namespace qm

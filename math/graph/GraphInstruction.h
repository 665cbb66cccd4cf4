#pragma once
// The compiled form of a graph expression: one compact instruction per step,
// decoded once, and the one routine that carries out every step that needs
// neither the graph letters nor the variable table. The run loop, the
// constant folder and the function interface all go through Step, so they
// cannot disagree about a result.

#include <cmath>
#include <cstdint>

#include "math/distributions/Distributions.h"
#include "math/graph/ExactPower.h"
#include "math/special/SpecialFunctions.h"
#include "math/compiler/Token.h"

namespace qm {

enum class GraphOp : std::uint8_t {
  PushNumber,
  PushLetter,    // graph letter, else a one-letter real variable
  PushVariable,  // named real variable
  Negate,
  Factorial,
  Add,
  Subtract,
  Multiply,
  Divide,
  Power,
  ExponentMark,
  Function1,  // a real function of the top value, through fn
  Permutations,
  Combinations,
  Atan2,
  Distribution,
  Wave,
  // The top value combined with the constant in value, on either side.
  AddConstant,
  SubtractConstant,
  ConstantSubtract,
  MultiplyConstant,
  DivideConstant,
  ConstantDivide,
  PowerConstant,
  ConstantPower,
  Square,
  Cube,
  Fail,  // fails the evaluation with code 4 when reached
};

using RealFunction = double (*)(double);

// kind, code and count keep the compiler's meaning: an operator character, a
// FunctionId, a table entry index, or the letter.
struct GraphInstruction {
  GraphOp op = GraphOp::Fail;
  ItemKind kind = ItemKindOperator;
  std::int32_t code = 0;
  std::int32_t count = 0;
  double value = 0.0;
  RealFunction fn = nullptr;
};

// How many values an instruction takes from the stack, and how many it puts
// in their place.
struct StackEffect {
  int needs;
  int leaves;
};

inline StackEffect EffectOf(const GraphInstruction& in) {
  switch (in.op) {
    case GraphOp::PushNumber:
    case GraphOp::PushLetter:
    case GraphOp::PushVariable:
      return {0, 1};
    case GraphOp::Add:
    case GraphOp::Subtract:
    case GraphOp::Multiply:
    case GraphOp::Divide:
    case GraphOp::Power:
    case GraphOp::ExponentMark:
    case GraphOp::Permutations:
    case GraphOp::Combinations:
    case GraphOp::Atan2:
      return {2, 1};
    case GraphOp::Wave:
      return {3, 1};
    case GraphOp::Distribution:
      return {in.count, 1};
    case GraphOp::Fail:
      return {0, 0};
    default:
      return {1, 1};
  }
}

// The angle of the point (first, second), both taken into radians by the
// same factor; in radians whatever the angle mode.
double RealAtan2(double first, double second);

// Carries out one instruction that needs no letters or table; false for the
// pushes of letters and variables and for Fail. sp points one past the top.
inline bool Step(const GraphInstruction& in, double*& sp) {
  switch (in.op) {
    case GraphOp::PushNumber: *sp++ = in.value; return true;
    case GraphOp::Negate: sp[-1] = -sp[-1]; return true;
    case GraphOp::Factorial: sp[-1] = GammaFactorial(sp[-1]); return true;
    case GraphOp::Add: --sp; sp[-1] = sp[-1] + sp[0]; return true;
    case GraphOp::Subtract: --sp; sp[-1] = sp[-1] - sp[0]; return true;
    case GraphOp::Multiply: --sp; sp[-1] = sp[-1] * sp[0]; return true;
    case GraphOp::Divide: --sp; sp[-1] = sp[-1] / sp[0]; return true;
    case GraphOp::Power: --sp; sp[-1] = std::pow(sp[-1], sp[0]); return true;
    case GraphOp::ExponentMark: --sp; sp[-1] = ScaleByPowerOfTen(sp[-1], sp[0]); return true;
    case GraphOp::Function1: sp[-1] = in.fn(sp[-1]); return true;
    case GraphOp::Permutations: --sp; sp[-1] = Permutations(sp[-1], sp[0]); return true;
    case GraphOp::Combinations: --sp; sp[-1] = Combinations(sp[-1], sp[0]); return true;
    case GraphOp::Atan2: --sp; sp[-1] = RealAtan2(sp[-1], sp[0]); return true;
    case GraphOp::Wave: sp -= 2; sp[-1] = ScaledHaarWavelet(sp[-1], sp[0], sp[1]); return true;
    case GraphOp::Distribution: {
      DistributionArguments args;  // slot 0 receives the last argument typed
      for (int k = 0; k < in.count; ++k) args.slot[k] = *--sp;
      *sp++ = EvaluateDistribution(args, in.code);
      return true;
    }
    case GraphOp::AddConstant: sp[-1] = sp[-1] + in.value; return true;
    case GraphOp::SubtractConstant: sp[-1] = sp[-1] - in.value; return true;
    case GraphOp::ConstantSubtract: sp[-1] = in.value - sp[-1]; return true;
    case GraphOp::MultiplyConstant: sp[-1] = sp[-1] * in.value; return true;
    case GraphOp::DivideConstant: sp[-1] = sp[-1] / in.value; return true;
    case GraphOp::ConstantDivide: sp[-1] = in.value / sp[-1]; return true;
    case GraphOp::PowerConstant: sp[-1] = std::pow(sp[-1], in.value); return true;
    case GraphOp::ConstantPower: sp[-1] = std::pow(in.value, sp[-1]); return true;
    case GraphOp::Square: sp[-1] = PowerSquare(sp[-1]); return true;
    case GraphOp::Cube: sp[-1] = PowerCube(sp[-1]); return true;
    case GraphOp::PushLetter:
    case GraphOp::PushVariable:
    case GraphOp::Fail:
      break;
  }
  return false;
}

}  // namespace qm

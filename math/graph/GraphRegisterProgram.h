#pragma once
// The form a simplified graph program takes for one evaluation at a time.
// The stack program pushes every letter and constant only to pop it again;
// here each step names the registers of its operands and of its result, so a
// letter or a constant is an operand in place, and each letter or variable is
// read once per evaluation, before the first step. What keeps every result
// the same to the last bit:
//  - each step is the operation of the stack step it comes from, on the same
//    operands in the same order (a constant on the left stays on the left);
//  - the reads come in the order in which the stack program first pushes
//    them, and nothing an evaluation does changes a letter or the table, so
//    the first read that fails is the one the stack program fails at, with
//    the same code.
// Registers: one temporary per stack position first, then the values read
// per evaluation, then the constants, filled once, then the radians per unit
// of the angle mode, then the shared powers.

#include <cstdint>
#include <string>
#include <vector>

#include "math/graph/GraphInstruction.h"

namespace qm {

enum class RegisterOp : std::uint8_t {
  Move,
  Negate,
  Add,
  Subtract,
  Multiply,
  Divide,
  Power,
  Function1,  // also x^2 and x^3, through their exact routines
  // fn of a times b, the radians per unit of the angle mode: sin, cos, tan
  // without a call to convert their argument.
  RadianFunction,
  // A function step and the arithmetic step that takes its value, as one:
  // fn(a) op b, in the order Add, Subtract, Multiply, Divide,
  FunctionAdd,
  FunctionSubtract,
  FunctionMultiply,
  FunctionDivide,
  // and b op fn(a).
  AddFunction,
  SubtractFunction,
  MultiplyFunction,
  DivideFunction,
  // x^2 into target and x^3 into second from one exact product.
  SquareAndCube,
  // A rarer step in its stack form: its operands are in the temporaries of
  // their stack positions, a is the register one past the top.
  Stack,
};

struct RegisterStep {
  RegisterOp op = RegisterOp::Move;
  std::uint16_t target = 0;
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  std::uint16_t second = 0;       // SquareAndCube: the register of the cube
  std::uint32_t instruction = 0;  // Stack: the index of the stack step
  RealFunction fn = nullptr;      // the routine of the function steps
};

// A value read at the start of each evaluation, by the first push of it.
struct RegisterRead {
  std::uint32_t instruction = 0;  // that push, in the stack program
  std::uint16_t target = 0;
  // The letter of a letter push; for a named variable a value that no
  // letter has, so that it never equals a graph letter, not even "none" (0).
  std::uint32_t letter = kNoLetter;
  static constexpr std::uint32_t kNoLetter = 0x10000;
};

struct GraphRegisterProgram {
  // From a simplified stack program with no Fail step; false, and empty, when
  // it needs more registers than a step can name.
  bool Build(const std::vector<GraphInstruction>& code, const std::vector<std::u16string>& names);
  void Clear();

  bool ready = false;
  std::vector<RegisterRead> reads;
  std::vector<RegisterStep> steps;
  std::vector<double> registers;  // the constants filled in
  std::uint16_t result = 0;
  // Whether a step reads the radians per angle unit, its register, and the
  // angle mode it holds the factor of (-1: none yet).
  bool readsAngleMode = false;
  std::uint16_t angleFactor = 0;
  int angleMode = -1;
};

}  // namespace qm

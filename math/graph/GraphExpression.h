#pragma once
// The real-valued expression of the grapher: compiled once from text, then
// evaluated for every sample point of every graph, every frame while time
// animates. What keeps that path cheap:
//  - the instructions are decoded and simplified once, at compile time;
//  - the value stack is sized at compile time from the instructions' own
//    stack effects, so an evaluation allocates nothing and can never read
//    below or past its stack (an instruction that would is compiled into a
//    failure at its own place, so failures still arrive in evaluation order);
//  - no name look-up happens per evaluation, except for a one-letter name
//    that is not one of the graph's letters;
//  - one point at a time runs the register form of the simplified program
//    (GraphRegisterProgram.h): each letter is read once, constants and
//    letters are operands in place, and no value is pushed and popped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "math/EvalError.h"
#include "math/graph/GraphInstruction.h"
#include "math/graph/GraphRegisterProgram.h"
#include "math/compiler/Token.h"

namespace qm {

class GraphExpression {
 public:
  GraphExpression() = default;
  virtual ~GraphExpression() = default;

  // Compiles the text; a compiler failure leaves its code in error.
  bool Parse(std::u16string_view text);
  virtual bool Compile(const TokenList& tokens);
  // One evaluation with the current graph-variable values.
  bool Evaluate(double& out);
  // Evaluates with the first graph letter taking each of inputs in turn (the
  // other letters keep their values): the same steps as Evaluate, each done
  // for a block of points at once. outputs[k] is the value, or NaN where the
  // evaluation failed; returns how many succeeded.
  std::size_t EvaluateMany(const double* inputs, double* outputs, std::size_t count);
  // Applies one function to the top of a value stack (its arguments are the
  // top argCount values, the last typed on top) and leaves the result in
  // their place. False when the function is not defined on reals or the
  // stack holds too few values; the stack is then unchanged.
  static bool ApplyFunction(std::vector<double>& stack, int id, int argCount);
  // Whether a compiled instruction reads the one-letter name (a graph letter
  // or a one-letter variable); false before a successful compile. The graphs
  // ask it to know whether they change with time.
  bool UsesLetter(char16_t letter) const;

  // The code of the last failure.
  EvalError error = EvalErrorInvalid;
  // Whether Compile simplifies the program; off, the steps are exactly the
  // compiler's (the differential tests compare the two).
  bool simplify = true;

 private:
  bool Fail(EvalError code);
  bool Run(double& out);
  void RunStackStep(const RegisterStep& step);
  // The entry of a named variable, checked against its name and looked up
  // again when the table changed since the compile; -1 when gone.
  int ResolveVariable(std::size_t instruction);
  bool ReadNamedValue(std::size_t instruction, double& value);

  std::vector<GraphInstruction> instructions_;
  std::vector<std::u16string> variableNames_;  // parallel to instructions_
  std::vector<double> values_;
  std::size_t depth_ = 1;        // stack slots one evaluation needs
  std::vector<double> columns_;  // the batch's stack: depth_ rows of points
  // The simplified program for one point at a time; not ready for the
  // compiler's plain steps, which then run as they are.
  GraphRegisterProgram program_;
};

// The up to three letters a graph binds (a zero character binds nothing) and
// their values, set by the graph right before it evaluates. Each thread has
// its own: the 3D plot samples its meshes on several threads at once, each
// graph with its own letters.
extern thread_local char16_t gGraphVariableNames[3];
extern thread_local double gGraphVariableValues[3];

// Evaluates a text once. Graph letters left by an earlier plot are not seen:
// a text box's number is never the value of some graph's x.
bool EvaluateRealText(std::u16string_view text, double& out, EvalError& error);

}  // namespace qm

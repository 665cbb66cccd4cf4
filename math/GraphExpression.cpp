/*
 * Compiles expression text, via the token list of ExpressionCompiler, into a flat stack program of
 * GraphInstruction steps. It checks that no step takes more values than the stack holds,
 * optionally simplifies the program, and runs it on a value array sized to the deepest point.
 * Single letters are bound at run time: first to the three graph slots, which callers set before
 * Evaluate, then to gRealVariables. Errors land in error; after a failed Parse the program is
 * empty, and Evaluate repeats that error.
 */
#include "math/GraphExpression.h"

#include <cmath>
#include <limits>

#include "math/ExpressionCompiler.h"
#include "math/FunctionTable.h"
#include "math/Glyphs.h"
#include "math/GraphOptimizer.h"
#include "math/RealFunctions.h"
#include "math/ScalarEvaluator.h"
#include "math/VariableTable.h"

namespace qm {

// Run checks a letter against slots 0, 1 and 2 in that order, so a letter named in two slots takes
// the first one's value.
char16_t gGraphVariableNames[3] = {0, 0, 0};
double gGraphVariableValues[3] = {0.0, 0.0, 0.0};

namespace {

// Programs longer than this run as compiled, unsimplified: the simplifier
// walks the expression tree recursively.
constexpr std::size_t kLongestOptimizedProgram = 4096;

// Codes with no real-number step become Fail, which MarkShortSteps later finds and uses to cut the
// program.
GraphOp OperatorOp(std::int32_t code) {
  switch (code) {
    case u'+': return GraphOp::Add;
    case u'-': return GraphOp::Subtract;
    case u'*': return GraphOp::Multiply;
    case u'/': return GraphOp::Divide;
    case u'^': return GraphOp::Power;
    case kGlyphExponentMark: return GraphOp::ExponentMark;
    case u'!': return GraphOp::Factorial;
    case kOpNegate: return GraphOp::Negate;
    default: return GraphOp::Fail;  // the imaginary unit, list and matrix literals
  }
}

// Decodes a function token; Fail for a function that has no real meaning or
// was called with the wrong number of arguments.
GraphInstruction FunctionInstruction(int id, int argCount) {
  GraphInstruction in;
  in.kind = ItemKindFunction;
  in.code = id;
  in.count = argCount;
  if (id == FunctionNPr) {
    in.op = GraphOp::Permutations;
  } else if (id == FunctionNCr) {
    in.op = GraphOp::Combinations;
  } else if (id == FunctionAtan2) {
    in.op = GraphOp::Atan2;
  } else if (id == FunctionWave) {
    in.op = GraphOp::Wave;
  } else if (id >= kFirstDistributionId && id <= kLastDistributionId) {
    in.op = argCount == FunctionArity(id) ? GraphOp::Distribution : GraphOp::Fail;
  } else if ((in.fn = RealFunctionFor(id)) != nullptr) {
    in.op = GraphOp::Function1;
  }
  return in;
}

// The deepest the stack gets, -1 when some step would take more values than
// it holds or the program leaves nothing. Steps from the first short one on
// become Fail.
int MarkShortSteps(std::vector<GraphInstruction>& code) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const StackEffect effect = EffectOf(code[i]);
    // A Fail step, or one needing more values than depth, would read below the start of values_,
    // so the program is cut after it and reported unusable.
    if (code[i].op == GraphOp::Fail || depth < effect.needs) {
      code[i].op = GraphOp::Fail;
      code.resize(i + 1);  // nothing after a failure is ever reached
      return -1;
    }
    depth += effect.leaves - effect.needs;
    if (depth > deepest) deepest = depth;
  }
  // A program that leaves no value gets a Fail step appended, so instructions_ is never empty
  // after Compile and the failure stays in the program.
  if (depth < 1) {
    code.emplace_back();  // a Fail step
    return -1;
  }
  return deepest;
}

}  // namespace

bool GraphExpression::Fail(EvalError code) {
  error = code;
  return false;
}

bool GraphExpression::Parse(std::u16string_view text) {
  TokenList tokens;
  ExpressionCompiler compiler;
  if (!compiler.Compile(tokens, text)) {
    instructions_.clear();
    variableNames_.clear();
    return Fail(compiler.GetError());
  }
  return Compile(tokens);
}

// Builds one instruction per token with a parallel names vector that holds text only for
// multi-letter variables, so ResolveVariable can find them again by name.
bool GraphExpression::Compile(const TokenList& tokens) {
  instructions_.clear();
  variableNames_.clear();
  std::vector<GraphInstruction> code;
  std::vector<std::u16string> names;
  code.reserve(tokens.size());
  names.reserve(tokens.size());
  for (const Token& token : tokens) {
    GraphInstruction in;
    in.kind = token.kind;
    std::u16string name;
    switch (token.kind) {
      case ItemKindNumber:
        in.op = GraphOp::PushNumber;
        if (token.IsGlyph(kGlyphPi)) {
          in.value = 3.141592653589793;
        } else if (token.IsGlyph(kGlyphE)) {
          in.value = 2.718281828459045;
        } else {
          in.value = ParseNumberText(token.text);
        }
        break;
      case ItemKindVariable:
        if (token.IsSingleChar()) {
          in.op = GraphOp::PushLetter;
          in.kind = ItemKindLetterVariable;
          in.code = token.text[0];
        } else {
          // instructions_ was already cleared above, so after this failure Evaluate repeats the
          // error.
          if (!gRealVariables) return Fail(EvalErrorInvalid);
          int kind = -1;
          const int entry = gRealVariables->Find(token.text, kind);
          if (entry < 0) return Fail(EvalErrorVariableNotFound);
          in.op = GraphOp::PushVariable;
          in.code = entry;
          name = token.text;
        }
        break;
      case ItemKindFunction:
        in = FunctionInstruction(token.code - kFunctionCodeBase, static_cast<int>(token.count));
        break;
      default:
        in.code = token.code;
        in.count = static_cast<std::int32_t>(token.count);
        in.op = OperatorOp(token.code);
        break;
    }
    code.push_back(in);
    names.push_back(std::move(name));
  }
  int deepest = MarkShortSteps(code);
  // MarkShortSteps may cut code or append a step, so names is resized to keep its indexes paired
  // with code.
  names.resize(code.size());
  // Only a program that passed the depth check is simplified; simplifying can change the steps and
  // the depth, so the check runs again.
  if (simplify && deepest > 0 && code.size() <= kLongestOptimizedProgram) {
    OptimizeGraphProgram(code, names);
    deepest = MarkShortSteps(code);
  }
  instructions_ = std::move(code);
  variableNames_ = std::move(names);
  // At least one slot, so base is a valid pointer even for a program of a single Fail step.
  values_.assign(static_cast<std::size_t>(deepest < 1 ? 1 : deepest), 0.0);
  return true;
}

// Trusts the cached entry while it still carries the same name; otherwise it searches by name,
// caches the new entry, and returns -1 when the name is gone.
int GraphExpression::ResolveVariable(std::size_t i) {
  GraphInstruction& in = instructions_[i];
  const std::u16string& name = variableNames_[i];
  if (in.code < gRealVariables->Count() && gRealVariables->Name(in.code) == name) return in.code;
  int kind = -1;
  const int entry = gRealVariables->Find(name, kind);
  if (entry >= 0) in.code = entry;
  return entry;
}

bool GraphExpression::Run(double& out) {
  double* const base = values_.data();
  double* sp = base;
  const GraphInstruction* const code = instructions_.data();
  const std::size_t n = instructions_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const GraphInstruction& in = code[i];
    if (in.op == GraphOp::PushLetter) {
      const char16_t letter = static_cast<char16_t>(in.code);
      if (letter == gGraphVariableNames[0]) {
        *sp++ = gGraphVariableValues[0];
      } else if (letter == gGraphVariableNames[1]) {
        *sp++ = gGraphVariableValues[1];
      } else if (letter == gGraphVariableNames[2]) {
        *sp++ = gGraphVariableValues[2];
      } else {
        if (!gRealVariables) return Fail(EvalErrorInvalid);
        int kind = -1;
        const int entry = gRealVariables->Find(std::u16string_view(&letter, 1), kind);
        if (entry < 0) return Fail(EvalErrorVariableNotFound);
        double value = 0.0;
        if (!gRealVariables->GetNumber(entry, value)) return Fail(EvalErrorInvalid);
        *sp++ = value;
      }
    } else if (!Step(in, sp)) {
      // A failed step is retried only for a named variable, whose entry is found again by name;
      // any other failed step ends the run as invalid.
      if (in.op != GraphOp::PushVariable) return Fail(EvalErrorInvalid);
      if (!gRealVariables) return Fail(EvalErrorInvalid);
      const int entry = ResolveVariable(i);
      if (entry < 0) return Fail(EvalErrorVariableNotFound);
      double value = 0.0;
      if (!gRealVariables->GetNumber(entry, value)) return Fail(EvalErrorInvalid);
      *sp++ = value;
    }
  }
  // sp points one past the top, so sp[-1] is the result; a NaN or an infinity is reported as
  // overflow.
  out = sp[-1];
  if (!std::isfinite(out)) return Fail(EvalErrorOverflow);
  return true;
}

bool GraphExpression::Evaluate(double& out) {
  if (instructions_.empty()) return Fail(error);
  return Run(out);
}

// Sweeps slot 0 over the inputs and writes NaN for each point that fails. It restores slot 0
// afterwards and returns the number of points that succeeded.
std::size_t GraphExpression::EvaluateMany(const double* inputs, double* outputs, std::size_t count) {
  std::size_t succeeded = 0;
  const double saved = gGraphVariableValues[0];
  for (std::size_t k = 0; k < count; ++k) {
    gGraphVariableValues[0] = inputs[k];
    double y = 0.0;
    if (Evaluate(y)) {
      outputs[k] = y;
      ++succeeded;
    } else {
      outputs[k] = std::numeric_limits<double>::quiet_NaN();
    }
  }
  gGraphVariableValues[0] = saved;
  return succeeded;
}

bool GraphExpression::ApplyFunction(std::vector<double>& stack, int id, int argCount) {
  const GraphInstruction in = FunctionInstruction(id, argCount);
  const StackEffect effect = EffectOf(in);
  // Uses the same decoding and stack-effect check as Compile; on false the caller's stack is left
  // as it was.
  if (in.op == GraphOp::Fail || stack.size() < static_cast<std::size_t>(effect.needs)) return false;
  stack.push_back(0.0);  // room for a push, so the step never writes past the end
  double* sp = stack.data() + stack.size() - 1;
  Step(in, sp);
  // sp ends one past the result, so the stack is cut to the new depth and the spare slot goes.
  stack.resize(static_cast<std::size_t>(sp - stack.data()));
  return true;
}

bool EvaluateRealText(std::u16string_view text, double& out, EvalError& error) {
  // All three slots are set to zero for the evaluation, so letters are looked up in
  // gRealVariables; the slots are restored afterwards whatever the outcome.
  char16_t savedNames[3];
  for (int k = 0; k < 3; ++k) {
    savedNames[k] = gGraphVariableNames[k];
    gGraphVariableNames[k] = 0;
  }
  GraphExpression expression;
  const bool ok = expression.Parse(text) && expression.Evaluate(out);
  for (int k = 0; k < 3; ++k) gGraphVariableNames[k] = savedNames[k];
  error = expression.error;
  return ok;
}

}  // namespace qm

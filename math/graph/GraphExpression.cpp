#include "math/graph/GraphExpression.h"

#include <cmath>
#include <limits>

#include "math/compiler/ExpressionCompiler.h"
#include "math/compiler/FunctionTable.h"
#include "math/Glyphs.h"
#include "math/graph/GraphOptimizer.h"
#include "math/graph/RealFunctions.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/special/SpecialFunctions.h"
#include "math/variables/VariableTable.h"

namespace qm {

thread_local char16_t gGraphVariableNames[3] = {0, 0, 0};
thread_local double gGraphVariableValues[3] = {0.0, 0.0, 0.0};

namespace {

// Programs longer than this run as compiled, unsimplified: the simplifier
// walks the expression tree recursively.
constexpr std::size_t kLongestOptimizedProgram = 4096;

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

struct StackCheck {
  bool complete;  // every step has its values and one is left at the end
  int deepest;    // the deepest the stack gets on the way
};

// Steps from the first one short of values on become a single Fail, and so
// does the end of a program that leaves nothing.
StackCheck MarkShortSteps(std::vector<GraphInstruction>& code) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const StackEffect effect = EffectOf(code[i]);
    if (code[i].op == GraphOp::Fail || depth < effect.needs) {
      code[i].op = GraphOp::Fail;
      code.resize(i + 1);  // nothing after a failure is ever reached
      return {false, deepest};
    }
    depth += effect.leaves - effect.needs;
    if (depth > deepest) deepest = depth;
  }
  if (depth < 1) {
    code.emplace_back();  // a Fail step
    return {false, deepest};
  }
  return {true, deepest};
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
    program_.Clear();
    return Fail(compiler.GetError());
  }
  return Compile(tokens);
}

bool GraphExpression::Compile(const TokenList& tokens) {
  instructions_.clear();
  variableNames_.clear();
  program_.Clear();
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
        // A text that names no number (a stray symbol) must not graph as 0.
        if (!NumberTokenValue(token, in.value)) return Fail(EvalErrorInvalid);
        break;
      case ItemKindVariable:
        if (token.IsSingleChar()) {
          in.op = GraphOp::PushLetter;
          in.kind = ItemKindLetterVariable;
          in.code = token.text[0];
        } else {
          if (!gRealVariables) return Fail(EvalErrorInvalid);
          int kind = -1;
          const int entry = gRealVariables->Find(token.text, kind);
          if (entry < 0) return Fail(EvalErrorUnknownVariable);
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
  StackCheck check = MarkShortSteps(code);
  names.resize(code.size());
  const bool simplified = simplify && check.complete && code.size() <= kLongestOptimizedProgram;
  if (simplified) {
    OptimizeGraphProgram(code, names);
    check = MarkShortSteps(code);
  }
  instructions_ = std::move(code);
  variableNames_ = std::move(names);
  if (simplified && check.complete) program_.Build(instructions_, variableNames_);
  // One slot more than the deepest stack: the run loop keeps the top in a
  // register and spills it on every push.
  depth_ = static_cast<std::size_t>(check.deepest < 1 ? 1 : check.deepest) + 1;
  values_.assign(depth_, 0.0);
  return true;
}

int GraphExpression::ResolveVariable(std::size_t i) {
  GraphInstruction& in = instructions_[i];
  const std::u16string& name = variableNames_[i];
  if (in.code < gRealVariables->Count() && gRealVariables->Name(in.code) == name) return in.code;
  int kind = -1;
  const int entry = gRealVariables->Find(name, kind);
  if (entry >= 0) in.code = entry;
  return entry;
}

// The value of a letter that is no graph letter, or of a named variable, from
// the real table. Kept out of the run loop, which then needs fewer registers.
__attribute__((noinline)) bool GraphExpression::ReadNamedValue(std::size_t i, double& value) {
  if (!gRealVariables) return Fail(EvalErrorInvalid);
  int entry;
  if (instructions_[i].op == GraphOp::PushLetter) {
    const char16_t letter = static_cast<char16_t>(instructions_[i].code);
    int kind = -1;
    entry = gRealVariables->Find(std::u16string_view(&letter, 1), kind);
  } else {
    entry = ResolveVariable(i);
  }
  if (entry < 0) return Fail(EvalErrorUnknownVariable);
  if (!gRealVariables->GetNumber(entry, value)) return Fail(EvalErrorInvalid);
  return true;
}

// The top of the stack lives in a register (top); the values below it are in
// values_. A push first spills the old top, so the stack holds one slot more
// than the program's depth (the first spill stores a meaningless value).
bool GraphExpression::Run(double& out) {
  double* sp = values_.data();
  double top = 0.0;
  const GraphInstruction* const first = instructions_.data();
  const GraphInstruction* const end = first + instructions_.size();
  for (const GraphInstruction* in = first; in != end; ++in) {
    switch (in->op) {
      case GraphOp::PushNumber: *sp++ = top; top = in->value; break;
      case GraphOp::PushLetter: {
        const char16_t letter = static_cast<char16_t>(in->code);
        *sp++ = top;
        if (letter == gGraphVariableNames[0]) {
          top = gGraphVariableValues[0];
        } else if (letter == gGraphVariableNames[1]) {
          top = gGraphVariableValues[1];
        } else if (letter == gGraphVariableNames[2]) {
          top = gGraphVariableValues[2];
        } else if (!ReadNamedValue(static_cast<std::size_t>(in - first), top)) {
          return false;
        }
        break;
      }
      case GraphOp::PushVariable:
        *sp++ = top;
        if (!ReadNamedValue(static_cast<std::size_t>(in - first), top)) return false;
        break;
      case GraphOp::Negate: top = -top; break;
      case GraphOp::Factorial: top = GammaFactorial(top); break;
      case GraphOp::Add: top = *--sp + top; break;
      case GraphOp::Subtract: top = *--sp - top; break;
      case GraphOp::Multiply: top = *--sp * top; break;
      case GraphOp::Divide: top = *--sp / top; break;
      case GraphOp::Power: --sp; top = std::pow(*sp, top); break;
      case GraphOp::ExponentMark: --sp; top = ScaleByPowerOfTen(*sp, top); break;
      case GraphOp::Function1: top = in->fn(top); break;
      case GraphOp::Permutations: --sp; top = Permutations(*sp, top); break;
      case GraphOp::Combinations: --sp; top = Combinations(*sp, top); break;
      case GraphOp::Atan2: --sp; top = RealAtan2(*sp, top); break;
      case GraphOp::AddConstant: top = top + in->value; break;
      case GraphOp::SubtractConstant: top = top - in->value; break;
      case GraphOp::ConstantSubtract: top = in->value - top; break;
      case GraphOp::MultiplyConstant: top = top * in->value; break;
      case GraphOp::DivideConstant: top = top / in->value; break;
      case GraphOp::ConstantDivide: top = in->value / top; break;
      case GraphOp::PowerConstant: top = std::pow(top, in->value); break;
      case GraphOp::ConstantPower: top = std::pow(in->value, top); break;
      case GraphOp::Square: top = PowerSquare(top); break;
      case GraphOp::Cube: top = PowerCube(top); break;
      case GraphOp::Fail: return Fail(EvalErrorInvalid);
      default: {
        // The rarer steps of three or four arguments: through the shared
        // stack form, with the top put back in its place first.
        *sp++ = top;
        if (!Step(*in, sp)) return Fail(EvalErrorInvalid);
        top = *--sp;
        break;
      }
    }
  }
  out = top;
  if (!std::isfinite(out)) return Fail(EvalErrorOverflow);
  return true;
}

bool GraphExpression::ApplyFunction(std::vector<double>& stack, int id, int argCount) {
  const GraphInstruction in = FunctionInstruction(id, argCount);
  const StackEffect effect = EffectOf(in);
  if (in.op == GraphOp::Fail || stack.size() < static_cast<std::size_t>(effect.needs)) return false;
  stack.push_back(0.0);  // room for a push, so the step never writes past the end
  double* sp = stack.data() + stack.size() - 1;
  Step(in, sp);
  stack.resize(static_cast<std::size_t>(sp - stack.data()));
  return true;
}

bool EvaluateRealText(std::u16string_view text, double& out, EvalError& error) {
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

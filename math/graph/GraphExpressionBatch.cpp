// Many sample points per call: each step runs over a block of points before
// the next step starts, so the cost of decoding a step is shared by the whole
// block. Every point sees exactly the operations, in exactly the order, of a
// single evaluation; only failures that do not depend on the point (a name
// that cannot be found, a step short of values) end the whole call.

#include <algorithm>
#include <cmath>

#include "math/NumberHelpers.h"
#include "math/graph/GraphExpression.h"

namespace qm {

namespace {

// Each row of the batch stack is kBlock points wide; a short last block still uses whole rows but
// fills only its first m entries. For example, count 150 runs blocks of 64, 64 and 22.
constexpr std::size_t kBlock = 64;

template <typename Operation>
inline void Binary(double*& sp, std::size_t m, Operation op) {
  sp -= kBlock;
  double* left = sp - kBlock;
  for (std::size_t k = 0; k < m; ++k) left[k] = op(left[k], sp[k]);
}

template <typename Operation>
inline void Unary(double* sp, std::size_t m, Operation op) {
  double* top = sp - kBlock;
  for (std::size_t k = 0; k < m; ++k) top[k] = op(top[k]);
}

}  // namespace

std::size_t GraphExpression::EvaluateMany(const double* inputs, double* outputs, std::size_t count) {
  // No instructions means no compile succeeded: every point is NaN, and error keeps the code that
  // failure left.
  if (instructions_.empty()) {
    std::fill(outputs, outputs + count, kNaN);
    return 0;
  }
  // columns_ only grows. depth_ rows are enough, because the stack never holds more rows than the
  // deepest point the stack check found.
  if (columns_.size() < depth_ * kBlock) columns_.assign(depth_ * kBlock, 0.0);
  std::size_t succeeded = 0;
  const GraphInstruction* const first = instructions_.data();
  const GraphInstruction* const end = first + instructions_.size();
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t m = std::min(kBlock, count - start);
    double* sp = columns_.data();
    for (const GraphInstruction* in = first; in != end; ++in) {
      // A push leaves its value in constant and breaks to the fill at the end of the loop; every
      // other step continues past that fill.
      double constant = 0.0;
      switch (in->op) {
        case GraphOp::PushNumber:
          constant = in->value;
          break;
        case GraphOp::PushLetter: {
          const char16_t letter = static_cast<char16_t>(in->code);
          // Only the first graph letter varies by point, taking inputs from start onward; the
          // other two letters hold one value for the whole block.
          if (letter == gGraphVariableNames[0]) {
            std::copy(inputs + start, inputs + start + m, sp);
            sp += kBlock;
            continue;
          }
          if (letter == gGraphVariableNames[1]) {
            constant = gGraphVariableValues[1];
          } else if (letter == gGraphVariableNames[2]) {
            constant = gGraphVariableValues[2];
          } else if (!ReadNamedValue(static_cast<std::size_t>(in - first), constant)) {
            // A name that cannot be read fails every remaining point. Blocks already done keep
            // their outputs and their count, and error holds the code ReadNamedValue set.
            std::fill(outputs + start, outputs + count, kNaN);
            return succeeded;
          }
          break;
        }
        case GraphOp::PushVariable:
          if (!ReadNamedValue(static_cast<std::size_t>(in - first), constant)) {
            std::fill(outputs + start, outputs + count, kNaN);
            return succeeded;
          }
          break;
        case GraphOp::Negate: Unary(sp, m, [](double a) { return -a; }); continue;
        case GraphOp::Add: Binary(sp, m, [](double a, double b) { return a + b; }); continue;
        case GraphOp::Subtract: Binary(sp, m, [](double a, double b) { return a - b; }); continue;
        case GraphOp::Multiply: Binary(sp, m, [](double a, double b) { return a * b; }); continue;
        case GraphOp::Divide: Binary(sp, m, [](double a, double b) { return a / b; }); continue;
        case GraphOp::Function1: {
          const RealFunction fn = in->fn;
          Unary(sp, m, [fn](double a) { return fn(a); });
          continue;
        }
        case GraphOp::AddConstant: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return a + c; });
          continue;
        }
        case GraphOp::SubtractConstant: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return a - c; });
          continue;
        }
        case GraphOp::ConstantSubtract: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return c - a; });
          continue;
        }
        case GraphOp::MultiplyConstant: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return a * c; });
          continue;
        }
        case GraphOp::DivideConstant: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return a / c; });
          continue;
        }
        case GraphOp::ConstantDivide: {
          const double c = in->value;
          Unary(sp, m, [c](double a) { return c / a; });
          continue;
        }
        case GraphOp::Square: Unary(sp, m, [](double a) { return PowerSquare(a); }); continue;
        case GraphOp::Cube: Unary(sp, m, [](double a) { return PowerCube(a); }); continue;
        case GraphOp::Fail:
          Fail(EvalErrorInvalid);
          std::fill(outputs + start, outputs + count, kNaN);
          return succeeded;
        default: {
          // Every other step point by point, through the one stack form.
          const StackEffect effect = EffectOf(*in);
          // Steps not handled above gather each point's arguments from their rows into args, in
          // stack order, so Step sees the same layout it sees in Run. Wave, for example, takes
          // rows base, base+64 and base+128 and writes into row base, which leaves sp one row
          // above it.
          double* base = sp - static_cast<std::ptrdiff_t>(effect.needs) * static_cast<std::ptrdiff_t>(kBlock);
          for (std::size_t k = 0; k < m; ++k) {
            double args[4];
            for (int a = 0; a < effect.needs; ++a) args[a] = base[a * kBlock + k];
            double* top = args + effect.needs;
            Step(*in, top);
            // Step consumes every argument and leaves the one result in args[0], which goes back
            // into the lowest argument row.
            base[k] = args[0];
          }
          sp = base + kBlock;
          continue;
        }
      }
      std::fill(sp, sp + m, constant);
      sp += kBlock;
    }
    // After the last step the top row holds the results. As in Run, a value that is not finite
    // becomes NaN with the overflow code, while the other points still count.
    const double* result = sp - kBlock;
    for (std::size_t k = 0; k < m; ++k) {
      if (std::isfinite(result[k])) {
        outputs[start + k] = result[k];
        ++succeeded;
      } else {
        outputs[start + k] = kNaN;
        error = EvalErrorOverflow;
      }
    }
  }
  return succeeded;
}

}  // namespace qm

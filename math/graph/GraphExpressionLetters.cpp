/*
 * Scans the compiled steps for a PushLetter whose code is the given letter.
 */
#include "math/graph/GraphExpression.h"

namespace qm {

bool GraphExpression::UsesLetter(char16_t letter) const {
  for (const GraphInstruction& in : instructions_)
    if (in.op == GraphOp::PushLetter && in.code == static_cast<std::int32_t>(letter)) return true;
  return false;
}

}  // namespace qm

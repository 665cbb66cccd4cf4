// The calculator's inverse and reduced echelon form pivot by magnitude, and a
// pivot that is only rounding counts as zero.

#include <gtest/gtest.h>

#include "EvaluatorFixture.h"

namespace qm::test {
namespace {

TEST_F(EvaluatorTest, InverseAndEchelonPivotByMagnitude) {
  const TextCase cases[] = {
      {"{{1ᴇ-20,1},{1,1}}^-1", -1, "{{-1,1},{1,-1ᴇ-20}}"},
      {"{{1ᴇ-20,1},{1,1}}⁻¹", -1, "{{-1,1},{1,-1ᴇ-20}}"},
      {"reducedEchelon({{1ᴇ-20,1,1},{1,1,2}})", -1, "{{1,0,1},{0,1,1}}"},
      {"{{0.1,0.2,0.3},{0.4,0.5,0.6},{0.7,0.8,0.9}}^-1", 12, ""},
      {"reducedEchelon({{0.1,0.2,0.3},{0.4,0.5,0.6},{0.7,0.8,0.9}})", -1, "{{1,0,-1},{0,1,2},{0,0,0}}"},
  };
  for (const TextCase& c : cases) ExpectOutcome(Evaluate(c.text), c);
}

}  // namespace
}  // namespace qm::test

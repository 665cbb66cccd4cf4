// PLACEHOLDER: the table is written by its owner.

#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

const Script& Graphing2DEquations() {
  static const Script script{};
  return script;
}

const Script& Graphing3DEquations() {
  static const Script script{};
  return script;
}

}  // namespace qm::tutorial

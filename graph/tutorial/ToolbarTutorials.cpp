// PLACEHOLDER: the table is written by its owner.

#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

const Script& Graph2DToolbar() {
  static const Script script{};
  return script;
}

const Script& Graph3DToolbar() {
  static const Script script{};
  return script;
}

}  // namespace qm::tutorial

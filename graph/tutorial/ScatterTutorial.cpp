// PLACEHOLDER: the table is written by its owner.

#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

const Script& GraphingScatterPlots() {
  static const Script script{};
  return script;
}

}  // namespace qm::tutorial

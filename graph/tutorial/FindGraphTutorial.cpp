// The grapher's tutorial tables by launcher row.

#include <iterator>

#include "graph/tutorial/GraphTutorials.h"

namespace qm::tutorial {

const Script* FindGraphTutorial(int32_t index) {
  using Table = const Script& (*)();
  static constexpr Table kTables[] = {
      Graphing2DEquations, Graphing3DEquations, GraphingTimeEquationsI, GraphingTimeEquationsII,
      Graph2DToolbar,      Graph3DToolbar,      GraphingScatterPlots,
  };
  if (index < 0 || index >= static_cast<int32_t>(std::size(kTables))) return nullptr;
  const Script& script = kTables[index]();
  // A table not written yet starts nothing.
  return script.steps.empty() ? nullptr : &script;
}

}  // namespace qm::tutorial

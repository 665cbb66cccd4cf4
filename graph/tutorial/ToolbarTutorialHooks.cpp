#include "graph/tutorial/ToolbarTutorialHooks.h"

#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm::tutorial {

void ShowToolbarTool(std::span<const ToolbarTool> tools, TutorialContext& context) {
  TutorialFrame& frame = context.frame;
  // An arrow moves the band first: the step now current shows itself in this
  // frame, so that this step's icon is never drawn over its neighbour.
  if (frame.TakeNext() || frame.TakePrevious()) return;
  const int32_t k = frame.GetCurrentStep();
  const auto view = ViewOf(context);
  if (!view || k < 1 || k > static_cast<int32_t>(tools.size())) return;
  const ToolbarTool& tool = tools[static_cast<size_t>(k - 1)];
  view->ShowToolbarStep(tool.name, tool.description, k, tool.icon);
  // Coming back from the finished step the close box would still be the
  // tap area; these steps are left with the next arrow.
  gAllowedInputRect = ResolveArea(AreaOf(Area::kNextButton), context);
}

}  // namespace qm::tutorial

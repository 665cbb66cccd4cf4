// The time tutorials' own checks, actions and band top on the graph screen.

#include "graph/tutorial/TimeTutorialHooks.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "graph/plot2d/GraphTypes.h"
#include "graph/screen/WindowTab.h"
#include "graph/time/TimeStepping.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "graph/tutorial/GraphTutorialView.h"
#include "math/EvalError.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::tutorial::timehooks {

using namespace graphscreen;

bool OriginShadeSelected(TutorialContext& context) {
  const auto view = ViewOf(context);
  // Without a graph screen the check is false.
  return view && view->PickedStyle() == LineStyleOriginShade;
}

void ReopenStylePickerOnLine(TutorialContext& context) {
  const auto view = ViewOf(context);
  if (!view) return;
  view->SetPickedStyle(LineStyleLine);
  // The picker is reopened through the same action a step's OpenTarget uses.
  RunAction(OpenTarget(kStylePicker), context);
}

int32_t BelowZoomInTop(TutorialContext& context) {
  const auto view = ViewOf(context);
  // The zoom button's top is converted to small-skin units and 24 is added; without a view the top
  // is 0.
  return view ? SmallSkinUnits(view->ZoomInRect().top) + 24 : 0;
}

bool ZoomedThreeTimes3D(TutorialContext& context) {
  const auto view = ViewOf(context);
  if (!view) return false;
  const TextBoxList& rows = view->WindowRows3D();
  // Without an "Xmin=" row the check fails rather than indexing past the rows.
  if (static_cast<int32_t>(rows.rows.size()) <= kRowXMin) return false;
  double value = 0.0;
  EvalError error = EvalErrorSyntax;
  // A failed evaluation gives false; otherwise the value must be within 1e-9 of kZoomedXMin3D.
  return rows.rows[kRowXMin].Evaluate(value, error) && std::abs(value - kZoomedXMin3D) < 1e-9;
}

void ZoomStandardWindow3D(TutorialContext& context) {
  const auto view = ViewOf(context);
  if (!view) return;
  // The window is reset first, so the zoom is the same whatever the user tapped before.
  view->SetStandardWindow3D();
  view->ZoomWindow3D(kThreeZoomsIn);
}

void SetTutorialTimeTexts(TutorialContext& context) {
  const auto view = ViewOf(context);
  if (!view) return;
  view->ResetTimeDefaults();
  std::vector<TextBox>& rows = view->TimeRows();
  // Texts are written only to rows that exist, and only as many as there are texts.
  for (size_t row = 0; row < std::size(kTutorialTimeTexts) && row < rows.size(); ++row)
    rows[row].SetTextKeepingCaretValid(kTutorialTimeTexts[row]);
}

void ResetTimeTab(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->ResetTimeDefaults();
}

void ClearPlotted(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->SetPlotted(false);
}

void SelectAddedGraph(TutorialContext& context) {
  if (const auto view = ViewOf(context)) view->ReselectCurrent();
}

}  // namespace qm::tutorial::timehooks

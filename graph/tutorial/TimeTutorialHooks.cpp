// The time tutorials' own checks, actions and band top on the graph screen.

#include "graph/tutorial/TimeTutorialHooks.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "graph/plot2d/GraphTypes.h"
#include "graph/screen/GraphScreen.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/time/TimeStepping.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "math/EvalError.h"
#include "ui/textbox/TextBox.h"
#include "ui/textbox/TextBoxList.h"

namespace qm::tutorial::timehooks {

using namespace graphscreen;

bool OriginShadeSelected(TutorialContext& context) {
  return GraphOf(context) != nullptr && GraphOf(context)->stylePicker.selected == LineStyleOriginShade;
}

void ReopenStylePickerOnLine(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  SetPickedStyle(*GraphOf(context), LineStyleLine);
  RunAction(OpenTarget(kStylePicker), context);
}

int32_t BelowZoomInTop(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return 0;
  GraphScreen& graph = *GraphOf(context);
  graph.GetWindowTab().PlaceButtons(graph.workRect);
  return SmallSkinUnits(graph.GetWindowTab().Controls().buttons[kButtonZoomIn].y) + 24;
}

bool ZoomedThreeTimes3D(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return false;
  const TextBoxList& rows = GraphOf(context)->GetWindowTab().Controls().rows3D;
  if (static_cast<int32_t>(rows.rows.size()) <= kRowXMin) return false;
  double value = 0.0;
  EvalError error = EvalErrorSyntax;
  return rows.rows[kRowXMin].Evaluate(value, error) && std::abs(value - kZoomedXMin3D) < 1e-9;
}

void ZoomStandardWindow3D(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphOf(context)->SetStandardWindow3D();
  GraphOf(context)->ZoomWindow3D(kThreeZoomsIn);
}

void SetTutorialTimeTexts(TutorialContext& context) {
  if (GraphOf(context) == nullptr) return;
  GraphScreen& graph = *GraphOf(context);
  graph.ResetTimeDefaults();
  std::vector<TextBox>& rows = graph.GetTimeTab().Rows().rows;
  for (size_t row = 0; row < std::size(kTutorialTimeTexts) && row < rows.size(); ++row)
    rows[row].SetTextKeepingCaretValid(kTutorialTimeTexts[row]);
}

void ResetTimeTab(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->ResetTimeDefaults();
}

void ClearPlotted(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->SetPlotted(false);
}

void SelectAddedGraph(TutorialContext& context) {
  if (GraphOf(context) != nullptr) GraphOf(context)->ReselectCurrent(true);
}

}  // namespace qm::tutorial::timehooks

#pragma once
// The areas, checks, actions and band tops of "Graphing Scatter Plots"
// (ScatterTutorial.cpp) that no other tutorial uses: the statistics plot
// editor's controls of the selected scatter plot. Each works on the plot
// the 2D list has selected now; without a scatter plot selected an area is
// empty, a check never holds and an action does nothing.

#include <cstdint>

#include "graph/screen/StatControls.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

struct TutorialContext;

namespace tutorial {

struct Step;

namespace scatter {

// The band's top unless a step says otherwise, small-skin units.
inline constexpr int32_t kBandTop = 150;

// Areas.
// A list selector's box, the part of it that opens the picker.
Rect XListSelector(TutorialContext& context);
Rect YListSelector(TutorialContext& context);
// Rows of the shared list picker, from its last draw, while a selector of
// the editor has it open.
Rect PickerRow0(TutorialContext& context);
Rect PickerRow1(TutorialContext& context);
Rect PointColorSelector(TutorialContext& context);
Rect LineColorSelector(TutorialContext& context);
Rect ConnectBox(TutorialContext& context);
Rect RegressionModeButton(TutorialContext& context);
// "Linear", row 3 of the open regression list.
Rect LinearRegressionRow(TutorialContext& context);
Rect ValuesItem(TutorialContext& context);

// Checks.
// The editor's controls while a scatter plot is selected, else null.
StatControls* Controls(TutorialContext& context);
// A control of the editor (a list selector, a colour selector, the
// regression selector) with its picker, palette or list open, or closed.
template <auto Control>
bool PanelOpen(TutorialContext& context) {
  const StatControls* c = Controls(context);
  return c != nullptr && (c->*Control).IsOpen();
}
template <auto Control>
bool PanelClosed(TutorialContext& context) {
  const StatControls* c = Controls(context);
  return c != nullptr && !(c->*Control).IsOpen();
}
bool ConnectOn(TutorialContext& context);
bool ValuesShown(TutorialContext& context);

// Actions.
// The statistics menu's "Scatter": a scatter plot at the end of the list,
// selected, the add menus closed.
void AddScatterPlot(TutorialContext& context);
void OpenXPicker(TutorialContext& context);
void CloseXPicker(TutorialContext& context);
void PickMyListForX(TutorialContext& context);
// Back to the X selector as it was before the pick: no list, the picker
// open again.
void EmptyXAndOpenPicker(TutorialContext& context);
void OpenYPicker(TutorialContext& context);
void CloseYPicker(TutorialContext& context);
// Y takes "My_List2"; the plot reads both lists again and the preview
// follows.
void PickMyList2ForY(TutorialContext& context);
void EmptyYAndOpenPicker(TutorialContext& context);
void OpenPointPalette(TutorialContext& context);
void PickGreenPoints(TutorialContext& context);
void WhitePoints(TutorialContext& context);
void TurnConnectOn(TutorialContext& context);
void TurnConnectOff(TutorialContext& context);
void OpenLinePalette(TutorialContext& context);
void PickYellowLine(TutorialContext& context);
void WhiteLine(TutorialContext& context);
void OpenRegressionList(TutorialContext& context);
// The linear fit chosen and the preview refreshed, which writes the report.
void PickLinearRegression(TutorialContext& context);
void ClearRegression(TutorialContext& context);
void ShowValues(TutorialContext& context);
void ShowGraph(TutorialContext& context);

// Band tops in small-skin units: 24 below the top of the palette cell the
// step frames (kBandTop while the palette is closed).
int32_t BelowGreenCell(TutorialContext& context);
int32_t BelowYellowCell(TutorialContext& context);

// The two palette steps (GraphScreen::ShowColorCellStep).
void GreenCellStep(const Step& step, TutorialContext& context);
void YellowCellStep(const Step& step, TutorialContext& context);

}  // namespace scatter
}  // namespace tutorial
}  // namespace qm

#pragma once
// The actions and band tops of "Graphing Scatter Plots"
// (ScatterTutorial.cpp) beyond the statistics editor's targets
// (GraphTutorialHost.h). Each works on the plot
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

// The colours and the fit the tutorial picks.
inline constexpr uint32_t kGreen = 0x00FF00;
inline constexpr uint32_t kYellow = 0x00FFFF;
inline constexpr uint32_t kWhite = 0xFFFFFF;
// "Linear", row 3 of the regression list.
inline constexpr int32_t kLinearRow = 3;

// The editor's controls while a scatter plot is selected, else null.
StatControls* Controls(TutorialContext& context);

// The list picks, by name: X takes "My_List"; Y takes "My_List2", and the
// plot reads both lists again and the preview follows.
void PickMyListForX(TutorialContext& context);
void PickMyList2ForY(TutorialContext& context);
// Back to a selector as it was before the pick: no list, the picker open
// again.
void EmptyXAndOpenPicker(TutorialContext& context);
void EmptyYAndOpenPicker(TutorialContext& context);
// No fit chosen, the fitted line gone with it, as before the pick.
void ClearRegression(TutorialContext& context);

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

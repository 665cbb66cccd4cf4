#pragma once
// The checks and actions of the two time tutorials beyond the grapher's
// targets (GraphTutorialHost.h: the style picker, the tabs, "Zoom +",
// "Unbounded", "Back And Forth"): the style picked, the zoomed window, the
// Time tab's texts. Each works on the graph screen of the context and
// gives an empty area, a check that never holds or an action that does
// nothing without it (or without the control it names).

#include <cstdint>
#include <string_view>

#include "ui/tutorial/TutorialRunner.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm::tutorial::timehooks {

// The colour the time tutorials draw their 2D graph in.
inline constexpr uint32_t kTimeGraphColor = 0x007FFF;
// Tutorial 3's Time tab: Tmin, Tmax, Tstep and "Time Controls Step=".
inline constexpr std::u16string_view kTutorialTimeTexts[] = {u"-0.5", u"0.5", u"0.05", u"0.05"};
// Three taps of "Zoom +" (each halves the window) from the standard one.
inline constexpr double kThreeZoomsIn = 0.125;
inline constexpr double kZoomedXMin3D = -1.25;

// "Origin Shade" is the style picker's choice; "Line" chosen again and the
// picker open, as step 4 found it.
bool OriginShadeSelected(TutorialContext& context);
void ReopenStylePickerOnLine(TutorialContext& context);

// The band's top 24 below the Window tab's "Zoom +" (placed for the work
// area now, so the band never waits for the tab's first draw), in
// small-skin units.
int32_t BelowZoomInTop(TutorialContext& context);
// The 3D "Xmin=" row, evaluated, is kZoomedXMin3D.
bool ZoomedThreeTimes3D(TutorialContext& context);
// The standard 3D window zoomed by kThreeZoomsIn, however many taps came
// before.
void ZoomStandardWindow3D(TutorialContext& context);

// The Time tab's defaults, then kTutorialTimeTexts; or the defaults alone.
void SetTutorialTimeTexts(TutorialContext& context);
void ResetTimeTab(TutorialContext& context);

// Plotted cleared (tutorial 3's first frame).
void ClearPlotted(TutorialContext& context);
// The graph the set-up added selected as a tap on its cell selects it: its
// row 0 focused and its letters and "T" on the key pad, so that the typing
// hints find every key of the expression.
void SelectAddedGraph(TutorialContext& context);

}  // namespace qm::tutorial::timehooks

#pragma once
// The grapher's tutorial tables, by the index of their launcher row, run by
// the tutorial interpreter (ui/tutorial/TutorialRunner.h) from
// GraphScreen::RunTutorialStep with the graph screen as the host.

#include <cstdint>

#include "ui/tutorial/TutorialScript.h"

namespace qm::tutorial {

// 0 "Graphing 2D Equations" and 1 "Graphing 3D Equations"
// (EquationTutorials.cpp).
const Script& Graphing2DEquations();
const Script& Graphing3DEquations();
// 2 and 3, "Graphing Time Equations I" and "II" (TimeTutorials.cpp).
const Script& GraphingTimeEquationsI();
const Script& GraphingTimeEquationsII();
// 4 and 5, "The Graph 2D Toolbar" and "The Graph 3D Toolbar"
// (ToolbarTutorials.cpp).
const Script& Graph2DToolbar();
const Script& Graph3DToolbar();
// 6 "Graphing Scatter Plots" (ScatterTutorial.cpp).
const Script& GraphingScatterPlots();

// Null for an index without a table.
const Script* FindGraphTutorial(int32_t index);

}  // namespace qm::tutorial

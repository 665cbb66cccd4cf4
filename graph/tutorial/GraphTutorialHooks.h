#pragma once
// The grapher's areas, checks, actions, typing boxes and band tops that
// more than one of its tutorial tables use beyond its targets
// (GraphTutorialHost.h): plain functions of the tutorial context (the view
// of its graph screen, GraphTutorialView.h), so a table names them as custom hooks. Each one is
// safe without a screen, a graph, a row or an open menu: an area is then
// empty, a check never holds and an action does nothing.
//
// Parameterised hooks (a band top) are templates, so that each instance
// is still a plain function pointer.

#include <cstdint>

#include "ui/graphics/KitSurfaceTypes.h"
#include "ui/tutorial/TutorialRunner.h"
#include "ui/tutorial/TutorialScript.h"

namespace qm {

class ColorSelector;
class DropDownList;
class MenuList;
class TextBox;

namespace tutorial {

// ---- Areas ----------------------------------------------------------------

// A row of a menu as last laid out; empty for a row it does not have.
Rect MenuRowRect(const MenuList& menu, int32_t row);

// A row of an open drop-down picker; empty for a row it does not have.
Rect PickerRowRect(const DropDownList& picker, int32_t row);

// The palette cell of a colour of a colour selector; empty for a colour the
// palette does not hold (the selector's own look-up would answer with the
// cell of the previous one).
Rect PaletteCell(ColorSelector& selector, uint32_t color);

// The plot steps' fixed rectangles from (left, top) to (screen width -
// rightInset, bottom) in small-skin units (doubled with the VGA skin), cut
// to the plot view's rectangle so that they never take in the plot tool
// bar.
Rect CutToRect(const Rect& area, const Rect& bound);
Rect FixedPlotArea2D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom);
Rect FixedPlotArea3D(TutorialContext& context, int32_t left, int32_t top, int32_t rightInset, int32_t bottom);
// The drag steps: 2D (10, 24) to (width - 10, 134); 3D (5, top) to
// (width - 10, 180), top 26 or 30.
Rect DragArea2D(TutorialContext& context);
template <int32_t Top>
Rect DragArea3D(TutorialContext& context) { return FixedPlotArea3D(context, 5, Top, 10, 180); }

// ---- Band tops (small-skin units) ----------------------------------------

// The top of the calculator key pad (the menu bar's without one).
int32_t PadTop(TutorialContext& context);
// A pixel y in small-skin units.
int32_t SmallSkinUnits(int32_t pixels);

// ---- Typing boxes --------------------------------------------------------

// Row 0 of the selected 2D / 3D graph's editor, focused; null without one.
TextBox* SelectedRow0Of2D(TutorialContext& context);
TextBox* SelectedRow0Of3D(TutorialContext& context);

// ---- Actions -------------------------------------------------------------

// The standard window in the Window tab's rows of that side.
void StandardWindow2D(TutorialContext& context);
void StandardWindow3D(TutorialContext& context);
// The 3D view turned 20 degrees about x and about y.
void Rotations20(TutorialContext& context);
// The 2D view's window back to -10..10 both ways, laid out again.
void View2DStandard(TutorialContext& context);
// The 2D view takes the stylus again, or stops taking it.
void View2DTakesStylus(TutorialContext& context);
void View2DIgnoresStylus(TutorialContext& context);
// Graph 0 of a side removed.
void RemoveGraph0Of2D(TutorialContext& context);
void RemoveGraph0Of3D(TutorialContext& context);
// Row 0 of the selected 2D / 3D graph emptied.
void EmptyRow0Of2D(TutorialContext& context);
void EmptyRow0Of3D(TutorialContext& context);

// ---- Checks --------------------------------------------------------------

// The pen is up and the 2D view's window has moved from the standard one in
// x or in y.
bool WindowMoved2D(TutorialContext& context);
// The pen is up and the 3D view's rotation about x or about y is no longer
// 20 degrees.
bool RotationChanged3D(TutorialContext& context);

}  // namespace tutorial
}  // namespace qm

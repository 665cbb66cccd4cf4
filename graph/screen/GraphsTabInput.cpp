/*
 * Routes pen and key input on the Graphs tab. A pen down goes first to the remove prompt, then to
 * the mode group, then to the shown side's add menus, strip, editor and plot row. Each handler
 * returns true when it took the event, which stops the search. A pen up completes the remove
 * prompt, adds the graph picked from an add menu, or handles the "-" cell. Of the keys, only up
 * and down reach an editor.
 */
#include "graph/screen/GraphScreen.h"

#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm {

using namespace graphscreen;

bool GraphScreen::GraphsTabPenDown(const Point& point) {
  // A shown box holds the pen.
  if (removeBox.OnPenDown(point)) return true;
  if (modeGroup.OnPenDown(point)) {
    // Each side keeps its selection; the side now shown takes the focus
    // and the key pad's letters again.
    ReselectCurrent();
    // The new side may or may not need the key pad, so its hidden state is recomputed.
    gInputPadHidden = HidesInputPad();
    return true;
  }
  return Is3DMode() ? GraphsSidePenDown3D(point) : GraphsSidePenDown2D(point);
}

bool GraphScreen::GraphsSidePenDown3D(const Point& point) {
  // An open add menu is asked before the strip and the editor.
  if (menu3D.OnPenDown(point)) return true;
  if (StripPenDown(strip3D, point)) return true;
  // With no 3D graphs there is no editor or plot row to tap.
  if (Count3D() == 0) return false;
  // The editor takes no tap under the open add menu. A tap it takes closes the display options.
  if (TextBoxList* editor = SelectedEditor3D(); editor != nullptr && !side3D.addMenuOpen && editor->OnPenDown(point)) {
    CloseDisplayOptions3D();
    gInputPadHidden = HidesInputPad();
    return true;
  }
  if (PlotRowShown() && plotBox.OnPenDown(point)) {
    // The "Plot" box shows or hides the selected 3D graph directly.
    SetShown3D(side3D.selected, plotBox.checked);
    return true;
  }
  return DisplayOptionsPenDown3D(point);
}

bool GraphScreen::GraphsSidePenDown2D(const Point& point) {
  if (statMenu.OnPenDown(point) || equationMenu.OnPenDown(point)) return true;
  if (StripPenDown(strip2D, point)) return true;
  if (SelectedGraph2D() == nullptr) return false;
  const bool statistics = IsStatPlotSelected();
  // The statistics controls are hidden under the open equation menu, so they get no tap there.
  if (statistics && !equationMenu.IsOpen() && StatControlsPenDown(point)) return true;
  // What is not drawn takes no tap.
  const bool rowShown = PlotRowShown();
  const bool styleShown = rowShown && StyleControlsShown2D();
  if (styleShown && graphColor.OnPenDown(point)) return true;
  if (rowShown && plotBox.OnPenDown(point)) return true;
  if (!statistics && !equationMenu.IsOpen()) {
    if (TextBoxList* editor = SelectedEditor2D(); editor != nullptr && editor->OnPenDown(point)) return true;
  }
  // The style picker is asked last, after the editor.
  return styleShown && stylePicker.OnPenDown(point);
}

bool GraphScreen::GraphsTabPenUp(const Point& point) {
  if (removeBox.IsShown()) {
    // While the prompt shows, a release it does not take returns false without reaching any other
    // control.
    if (!removeBox.OnPenUp(point)) return false;
    if (removeBox.WasAccepted()) {
      if (Is3DMode()) {
        // Yes removes the graph selected on the side now shown.
        RemoveGraph3D(side3D.selected);
      } else {
        RemoveGraph2D(side2D.selected);
      }
    }
    return true;
  }
  if (Is3DMode()) {
    if (menu3D.OnPenUp(point)) {
      AddGraph3D(menu3D.GetSelection());
      return true;
    }
    if (RemoveCellPenUp(strip3D, point)) return true;
    return DisplayOptionsPenUp3D(point);
  }
  if (IsStatPlotSelected() && StatControlsPenUp(point)) return true;
  // A release on a row picks it; the draw gives the pick to the graph.
  if (StyleControlsShown2D()) stylePicker.OnPenUp(point);
  if (equationMenu.OnPenUp(point)) {
    // The false and true flags tell the equation menu's picks from the statistics menu's picks.
    AddGraph2D(equationMenu.GetSelection(), false);
    return true;
  }
  if (statMenu.OnPenUp(point)) {
    AddGraph2D(statMenu.GetSelection(), true);
    return true;
  }
  return RemoveCellPenUp(strip2D, point);
}

bool GraphScreen::RemoveCellPenUp(ToolBar& strip, const Point& point) {
  IconButton* cell = strip.GetCell(kCellRemove);
  if (cell == nullptr || !cell->OnPenUp(point)) return false;
  const bool threeD = &strip == &strip3D;
  // With the add menus open, "-" only closes them.
  if (SideOf(strip).addMenuOpen) {
    if (threeD) {
      side3D.addMenuOpen = false;
      menu3D.Close();
    } else {
      CloseAddMenus2D();
    }
    return true;
  }
  // The 2D side asks even with nothing to remove (Yes then does nothing).
  if (threeD && Count3D() == 0) return true;
  removeBox.Show();
  return true;
}

bool GraphScreen::GraphsTabPenMove(const Point& point) {
  if (Is3DMode()) return DisplayOptionsPenMove3D(point);
  bool taken = false;
  if (stylePicker.IsOpen()) taken = stylePicker.OnPenMove(point);
  // Both handlers run, and the result is true if either took the move.
  if (IsStatPlotSelected()) taken = StatControlsPenMove(point) || taken;
  return taken;
}

bool GraphScreen::AddMenusPenMove(const Point& point) {
  if (Is3DMode()) return menu3D.IsOpen() && menu3D.OnPenMove(point);
  bool taken = false;
  if (equationMenu.IsOpen()) taken = equationMenu.OnPenMove(point);
  // The second menu is called even when the first took the move, because the call comes before the
  // or.
  if (statMenu.IsOpen()) taken = statMenu.OnPenMove(point) || taken;
  return taken;
}

void GraphScreen::GraphsTabKey(uint32_t key, const KeyList& keys) {
  // Any other key is ignored.
  if (key != keys.up && key != keys.down) return;
  if (Is3DMode()) {
    if (TextBoxList* editor = SelectedEditor3D()) editor->OnKey(key, keys);
  } else if (equationEditorShown) {
    if (TextBoxList* editor = SelectedEditor2D()) editor->OnKey(key, keys);
  }
}

}  // namespace qm

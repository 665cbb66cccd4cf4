#include "graph/screen/GraphScreen.h"

#include "graph/screen/TableTab.h"

#include "ui/widget/InputState.h"

namespace qm {

bool GraphScreen::PlotRefused() const {
  // An open palette or dialog holds the modal gate and a shown box or an
  // open list holds the pen: a plot under them would show a tool bar that
  // refuses every tap, leaving only the key to get out. A running tutorial
  // holds the pen for its band the whole time; it lets the menu bar's
  // "Plot" through only on its plot steps, where nothing else is open.
  return gModalActive || (gPenCaptured && !tutorialRunning) || messageBox.IsShown();
}

void GraphScreen::Plot() {
  if (PlotRefused()) return;
  if (GetPage() == graphscreen::kPageTableSetup) {
    tableTab_->ReturnFromSetup();
    return;
  }
  if (Is3DMode()) {
    Plot3D();
  } else {
    Plot2D();
  }
}

void GraphScreen::ClosePlot() {
  if (!plotted) return;
  if (Is3DMode()) {
    Close3D();
  } else {
    ClosePlot2D();
  }
}

void GraphScreen::ToggleToolbars() {
  if (!plotted) return;
  if (Is3DMode()) {
    ToggleToolbar3D();
  } else {
    TogglePlotToolbars();
  }
}

void GraphScreen::SetPlotted(bool on) {
  plotted = on;
  if (on) {
    DropEditorFocus();
  } else {
    FocusSelectedEditorRow();
    FocusSettingsTab();
  }
}

}  // namespace qm

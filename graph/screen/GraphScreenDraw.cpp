/*
 * Paints the grapher each frame. Draw first records the work area, which later draws such as the
 * Time tab's read back, and places the tab bar. It then picks one of three scenes from WhatShows.
 * A plot or the tutorial menu returns early. The tab scene draws the file dialogs, the bar and the
 * selected tab's page, then the new-file box and the message box last, so those two lie over the
 * page.
 */
#include "graph/screen/GraphScreen.h"

#include "tools/shell/ShellGlobals.h"
#include "ui/bars/TabControl.h"

namespace qm {

using namespace graphscreen;

void GraphScreen::Draw(const Rect& workArea) {
  workRect = workArea;
  tabs->SetPosition(workArea.left, workArea.top);
  switch (WhatShows()) {
    case Shown::kPlot:
      if (Is3DMode()) {
        Draw3D();
      } else {
        DrawPlot2D();
      }
      // On a plot the tutorial step follows the plot drawing, so it sees the finished frame.
      if (ScreenTutorialRunning()) RunTutorialStep();
      return;
    case Shown::kTutorialMenu:
      for (GoButtonRow& launcher : launchers) launcher.Draw();
      return;
    case Shown::kTabs:
      break;
  }

  DrawFileDialogs();
  // A failed plot attempt's message shows on the frame after it.
  if (plotPending) {
    messageBox.mode = PromptBox::kOk;
    messageBox.Show();
    plotPending = false;
  }
  tabs->Draw();
  switch (tabs->GetSelected()) {
    case kTabGraphs: DrawGraphsTab(); break;
    case kTabWindow: DrawWindowTab(workArea); break;
    case kTabTime: DrawTimeTab(); break;
    case kTabTable: DrawTableTab(workArea); break;
    case kTabDisplay: DrawDisplayTab(); break;
    default: break;
  }
  DrawNewFileBox();
  messageBox.mode = PromptBox::kOk;
  messageBox.Draw();
  if (ScreenTutorialRunning()) RunTutorialStep();
}

}  // namespace qm

// "graph.ini": the settings of the Window, Time, Table and Display tabs, one
// block each in that order, one value a line. The same calls read or write
// by the file's direction. A line that is missing, or whose value no
// control can take, leaves the value as it was, and what was read reaches
// the views at once.

#include <string>

#include "graph/screen/GraphIniFields.h"
#include "graph/screen/GraphScreen.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm {

using namespace graphscreen;

namespace {

constexpr char16_t kSettingsFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kSettingsFileName[] = u"graph.ini";

}  // namespace

void GraphScreen::TransferDisplaySettings(DataFile& file) {
  DisplayPage2D& page2D = displayTab.page2D;
  DisplayPage3D& page3D = displayTab.page3D;
  TransferColor(file, page2D.axisColor);
  TransferColor(file, page2D.gridColor);
  TransferColor(file, page2D.sideTicksColor);
  TransferColor(file, page2D.numbersColor);
  TransferChecked(file, page2D.grid);
  TransferChecked(file, page2D.axis);
  TransferChecked(file, page2D.sideTicks);
  TransferChecked(file, page2D.numbers);
  TransferSliderPosition(file, page2D.numbersEvery);
  file.TransferBool(displayTab.storedIntersections);
  file.TransferBool(displayTab.storedMinima);
  file.TransferBool(displayTab.storedMaxima);
  file.TransferBool(displayTab.storedZeros);
  TransferColor(file, page2D.intersections);
  TransferColor(file, page2D.minima);
  TransferColor(file, page2D.maxima);
  TransferColor(file, page2D.zeros);
  TransferColor(file, page2D.tracer);
  TransferColor(file, page3D.xColor);
  TransferChecked(file, page3D.xAxis);
  TransferChecked(file, page3D.yAxis);
  TransferColor(file, page3D.yColor);
  TransferChecked(file, page3D.zAxis);
  TransferColor(file, page3D.zColor);
  TransferColor(file, page2D.background);
  TransferColor(file, page3D.background);
  // The 3D view's own axis mode, which its tool bar toggles, once there is
  // a view; until then the page's.
  TransferSelection(file, page3D.axisMode);
  if (file.IsWriting()) return;
  PushDisplay2D();
  PushDisplay3D();
}

bool GraphScreen::TransferSettingsFile(int direction) {
  DataFile file;
  SetDataDirectory(kSettingsFolder);
  const bool opened = file.Open(kSettingsFileName, direction);
  ClearDataDirectory();
  if (!opened) return false;
  TransferWindowSettings(file);
  TransferTimeSettings(file);
  TransferTableSettings(file);
  TransferDisplaySettings(file);
  return file.Close();
}

}  // namespace qm

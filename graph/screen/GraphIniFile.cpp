// "graph.ini": the settings of the Window, Time, Table and Display tabs, one
// block each in that order, one value a line. The same calls read or write
// by the file's direction. A line that is missing, or whose value no
// control can take, leaves the value as it was, and what was read reaches
// the views at once.

#include <string>

#include "graph/screen/GraphScreen.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"

namespace qm {

namespace {

constexpr char16_t kSettingsFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kSettingsFileName[] = u"graph.ini";

}  // namespace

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

/*
 * Reads or writes the settings file in a single function for both directions. SerializeSettings
 * opens the file and passes each global or owner field to a Transfer call, in a fixed order that
 * is the file's layout. Adding, removing or reordering a transfer shifts every later field. After
 * a read, the enumerated settings are clamped to their ranges.
 */
#include "tools/shell/SettingsFile.h"

#include "math/Settings.h"
#include "tools/shell/SettingRanges.h"
#include "ui/files/DataFile.h"
#include "ui/files/FileHelpers.h"
#include "ui/widget/UiSettings.h"

namespace qm {

namespace {

constexpr char16_t kSettingsFolder[] = u"\\My Documents\\Velmorant\\";
constexpr char16_t kFallbackFolder[] = u"\\My Documents\\Pellquist\\Quenmoral\\";
constexpr char16_t kSettingsName[] = u"settings.dat";

// Tries the main folder, then the fallback, and the first one that opens wins; the data directory
// is cleared after each attempt so it is never left set.
bool OpenSettings(DataFile& file, int direction) {
  for (const char16_t* folder : {kSettingsFolder, kFallbackFolder}) {
    SetDataDirectory(folder);
    const bool opened = file.Open(kSettingsName, direction);
    ClearDataDirectory();
    if (opened) return true;
  }
  return false;
}

// A damaged file's value outside its range is read as the first-start
// value, as the settings screen shows it, so it travels no further.
void KeepSettingsInRange() {
  gPrecision = InRangeOrInitial(gPrecision, kPrecisionRange);
  gAngleMode = InRangeOrInitial(gAngleMode, kAngleModeRange);
  gNotation = InRangeOrInitial(gNotation, kNotationRange);
  gComplexFormat = InRangeOrInitial(gComplexFormat, kComplexFormatRange);
  gCalculatorMode = InRangeOrInitial(gCalculatorMode, kCalculatorModeRange);
}

}  // namespace

bool SerializeSettings(int direction, SettingsFileOwners& owners) {
  DataFile file;
  // When neither folder opens, nothing is read or written and the globals keep their values.
  if (!OpenSettings(file, direction)) return false;
  int program = owners.CurrentProgram();
  int scratch = 0;
  file.TransferInt(program);  // read and ignored: a run starts in the calculator
  file.TransferInt(gPrecision);
  file.TransferInt(gAngleMode);
  file.TransferInt(gNotation);
  file.TransferInt(gSettingsReserved1);
  file.TransferInt(gComplexFormat);
  file.TransferBool(gSettingsReserved2);
  file.TransferInt(gCalculatorMode);
  owners.TransferScreenshotBlock(file);
  file.TransferBool(gAlwaysGraphInRadians);
  owners.TransferFirstKeys(file);
  // scratch is written as 0, and any value read is dropped; it only keeps its slot in the layout.
  file.TransferInt(scratch);
  file.TransferBool(owners.ProgramBarFlag());
  bool closeMinimizes = owners.CloseMinimizes();
  file.TransferBool(closeMinimizes);
  // Four unused flags keep their slots: false is written, and whatever is read is discarded.
  for (int i = 0; i < 4; ++i) {
    bool unused = false;
    file.TransferBool(unused);
  }
  // Applied only when reading; when writing, the owner's own value was just sent.
  if (!file.IsWriting()) owners.SetCloseMinimizes(closeMinimizes);
  owners.TransferRemainingKeys(file);
  file.TransferBool(gShowZeros);
  file.TransferBool(gFractionAnswers);
  file.TransferBool(gColorParentheses);
  file.TransferBool(gWelcomeTourPending);
  file.TransferColor(gResultColor);
  // Runs in both directions, so a stored 0 becomes red in memory.
  if (gResultColor == 0) gResultColor = 0x0000FF;
  file.TransferBool(gLargeFont);
  // Clamping runs after the last read, so an out-of-range value goes no further than this file.
  if (!file.IsWriting()) KeepSettingsInRange();
  // Returns the result of Close, so a failing close reports failure even after every field was
  // transferred.
  return file.Close();
}

}  // namespace qm

#pragma once
// "settings.dat": the 25 entries of the user's settings in the data-file
// line format, in "\My Documents\Velmorant\" (or, when that cannot be
// opened, "\My Documents\Pellquist\Quenmoral\"). The settings globals are
// transferred here; the entries that other objects keep (the current
// program, the screenshot block, the two button-binding blocks, the program
// bar's flag, the close-box action) go through their owners.
//
// A value whose line is missing (a shorter file) leaves its variable as it
// was; a bool reads as true only from a line holding 1; a stored answer
// colour of 0 becomes red.

#include <cstdint>

namespace qm {

class DataFile;

class SettingsFileOwners {
public:
  virtual ~SettingsFileOwners() = default;
  // Entry 1, written only: the program the bar shows.
  virtual int32_t CurrentProgram() const = 0;
  // Entry 9.
  virtual void TransferScreenshotBlock(DataFile& file) = 0;
  // Entry 11: the key codes of commands 0-3.
  virtual void TransferFirstKeys(DataFile& file) = 0;
  // Entry 13.
  virtual bool& ProgramBarFlag() = 0;
  // Entry 14: the close box minimises instead of closing. Read back once
  // the entries before the second key block are in.
  virtual bool CloseMinimizes() const = 0;
  virtual void SetCloseMinimizes(bool minimize) = 0;
  // Entry 19: the key codes of the commands after the first four.
  virtual void TransferRemainingKeys(DataFile& file) = 0;
};

// Transfers the file in the direction given (DataFileWrite or
// DataFileRead); false when it opens in neither folder, and then nothing is
// transferred.
bool SerializeSettings(int direction, SettingsFileOwners& owners);

}  // namespace qm

#pragma once
// The entries of "settings.dat" whose owners (the screenshots and
// button-configuration screens) the host does not have yet: kept exactly as
// read, so a file the host writes back loses nothing. The program bar's two
// entries are the bar's own.

#include <cstdint>
#include <string>

#include "tools/shell/SettingsFile.h"
#include "ui/bars/ProgramBar.h"
#include "ui/files/DataFile.h"

namespace qm::host {

class KeptSettingsBlocks : public SettingsFileOwners {
public:
  explicit KeptSettingsBlocks(ProgramBar& programBar) : programBar_(programBar) {}

  int32_t CurrentProgram() const override { return programBar_.GetSelectedProgram(); }
  void TransferScreenshotBlock(DataFile& file) override {
    for (int& value : screenshotHead_) file.TransferInt(value);
    file.TransferBool(multipleCaptures_);
    file.TransferString(screenshotName_);
    file.TransferInt(storageIndex_);
  }
  void TransferFirstKeys(DataFile& file) override {
    for (int& key : firstKeys_) file.TransferInt(key);
  }
  bool& ProgramBarFlag() override { return programBar_.settingsFlag; }
  bool CloseMinimizes() const override { return closeMinimizes_; }
  void SetCloseMinimizes(bool minimize) override { closeMinimizes_ = minimize; }
  void TransferRemainingKeys(DataFile& file) override { file.TransferInt(lastKey_); }

private:
  ProgramBar& programBar_;
  // Three ignored values, the screenshot index and one more ignored value.
  int screenshotHead_[5] = {0, 0, 0, 0, 0};
  bool multipleCaptures_ = false;
  std::u16string screenshotName_;
  int storageIndex_ = 0;
  int firstKeys_[4] = {0, 0, 0, 0};
  bool closeMinimizes_ = false;
  int lastKey_ = 0;
};

}  // namespace qm::host

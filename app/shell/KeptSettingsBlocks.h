#pragma once
// The entries of "settings.dat" that other objects than the settings
// globals keep: the program bar's two, the screenshot block of the
// screenshots screen, and the two key blocks and the close action of the
// button-configuration screen.

#include <cstdint>

#include "tools/buttons/ButtonConfigScreen.h"
#include "tools/capture/CaptureScreen.h"
#include "tools/shell/SettingsFile.h"
#include "ui/bars/ProgramBar.h"
#include "ui/files/DataFile.h"

namespace qm {

class KeptSettingsBlocks : public SettingsFileOwners {
public:
  KeptSettingsBlocks(ProgramBar& programBar, CaptureScreen& capture, ButtonConfigScreen& buttons)
      : programBar_(programBar), capture_(capture), buttons_(buttons) {}

  int32_t CurrentProgram() const override { return programBar_.GetSelectedProgram(); }
  void TransferScreenshotBlock(DataFile& file) override { capture_.Serialize(file); }
  void TransferFirstKeys(DataFile& file) override { buttons_.SerializeFirstKeys(file); }
  bool& ProgramBarFlag() override { return programBar_.settingsFlag; }
  bool CloseMinimizes() const override { return buttons_.CloseMinimizes(); }
  void SetCloseMinimizes(bool minimize) override {
    if (minimize)
      buttons_.SetCloseActionMinimize();
    else
      buttons_.SetCloseActionClose();
  }
  void TransferRemainingKeys(DataFile& file) override { buttons_.SerializeRemainingKeys(file); }

private:
  ProgramBar& programBar_;
  CaptureScreen& capture_;
  ButtonConfigScreen& buttons_;
};

}  // namespace qm

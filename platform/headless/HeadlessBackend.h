#pragma once
// The backend of headless runs: an in-memory screen that counts as open, the
// virtual clock, and input read from the script that QUENMORAL_SCRIPT names.
// Without a script the run ends at once, as a close would end it.

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/headless/Script.h"

namespace qm::platform {

class HeadlessBackend : public Backend {
public:
  bool Open(const std::u16string& title, const ScreenConfig& screen) override;
  void Close() override;
  void Poll(MessageSink& sink) override;
  void Wait(uint32_t ms) override;
  void Present(const uint16_t* pixels, int width, int height) override;
  void Show() override { minimized_ = false; }
  void Minimize() override { minimized_ = true; }
  void Raise() override;
  bool IsMinimized() const override { return minimized_; }
  void ShowErrorBox(const std::u16string& caption, const std::u16string& text) override;
  bool TakeShotRequest(std::filesystem::path& file) override;
  void ShotSaved(bool saved) override { shotSaveFailed_ = !saved; }
  bool TakeSurfacesLost() override;
  // Also a run that ended with lines of its script not run, or with a shot
  // that was not taken.
  std::string FailureText() const override;

  // The in-memory screen: what the last Present showed.
  const std::vector<uint16_t>& ScreenPixels() const { return screen_; }
  int PresentCount() const { return presents_; }
  // Makes the display report lost surfaces once, as a desktop may after a
  // device reset.
  void SimulateSurfacesLost() { surfacesLost_ = true; }

private:
  void Run(const ScriptAction& action, MessageSink& sink);
  void Fail(int line, const std::string& reason, MessageSink& sink);

  std::string scriptName_;
  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  uint32_t turnsToWait_ = 0;
  bool closeSent_ = false;
  uint32_t turnsSinceClose_ = 0;
  bool raiseRequested_ = false;

  bool shotPending_ = false;
  bool shotTaken_ = false;
  bool shotSaveFailed_ = false;
  int shotLine_ = 0;
  std::filesystem::path shotFile_;

  std::set<uint32_t> keysDown_;
  bool stylusDown_ = false;
  // Where the last "tap-allowed" went down, for its release.
  bool wantedTap_ = false;
  int wantedX_ = 0;
  int wantedY_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool minimized_ = false;
  bool surfacesLost_ = false;
  std::vector<uint16_t> screen_;
  int presents_ = 0;
  std::string failure_;
};

}  // namespace qm::platform

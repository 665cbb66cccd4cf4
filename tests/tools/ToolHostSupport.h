#pragma once
// Runs the program headless in one skin for the screenshots,
// button-configuration and information screens: the program bar's cells,
// a settings file made of the blocks a test cares about, and the entries
// read back from the file a run leaves.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/settings/SettingsHostSupport.h"
#include "ui/bars/ProgramBar.h"

namespace qm::test {

// The parts of "settings.dat" these screens own; the rest is the defaults
// with the welcome tour done.
struct ToolSettings {
  int screenshotIndex = 0;
  bool multipleCaptures = false;
  std::string fileName = "shot";
  int storageIndex = 0;
  int firstKeys[4] = {0, 0, 0, 0};
  bool closeMinimizes = false;
  int lastKey = 0;
};

inline std::string ToolSettingsFile(const ToolSettings& s) {
  std::string text = "1\n-1\n0\n0\n10\n1\n1\n0\n";
  text += "0\n0\n0\n" + std::to_string(s.screenshotIndex) + "\n0\n" + (s.multipleCaptures ? "1" : "0") + "\n";
  text += s.fileName.empty() ? "0\n" : std::to_string(s.fileName.size()) + "\n" + s.fileName + "\n";
  text += std::to_string(s.storageIndex) + "\n0\n";
  for (int key : s.firstKeys) text += std::to_string(key) + "\n";
  text += std::string("0\n0\n") + (s.closeMinimizes ? "1" : "0") + "\n0\n0\n0\n0\n";
  text += std::to_string(s.lastKey) + "\n0\n0\n1\n0\n63488\n0\n";
  return text;
}

class ToolHostTest : public SettingsHostTest {
protected:
  AppRun RunWith(const std::string& name, const std::string& script, const ToolSettings& settings,
                 const std::vector<std::string>& cards = {}) {
    return RunHost(name, script, [&](const std::filesystem::path& root) {
      std::filesystem::create_directories(root / "My Documents" / "Velmorant");
      WriteText(root / "My Documents" / "Velmorant" / "settings.dat", ToolSettingsFile(settings));
      std::string list;
      for (const std::string& card : cards) {
        std::filesystem::create_directories(root / card);
        list += card + "\n";
      }
      if (!cards.empty()) WriteText(root / "storage-cards", list);
    });
  }
  std::string TapProgram(int32_t program) const { return TapProgramIcon(program); }
  // The lines of the settings file from entry 10 on, wherever the
  // screenshot block's file name puts them.
  static std::vector<std::string> LinesAfterScreenshotBlock(const AppRun& run) {
    const std::vector<std::string> lines = Lines(SettingsFile(run));
    if (lines.size() < kScreenshotNameLine) return {};
    const size_t after = kScreenshotNameLine + (lines[kScreenshotNameLine - 1] == "0" ? 1 : 2);
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(after), lines.end());
  }
  static std::filesystem::path Root(const AppRun& run) { return run.dir / "root"; }
};

}  // namespace qm::test

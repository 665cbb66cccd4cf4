#pragma once
// Runs the program headless with a script, the way a test of a screen needs
// it: as a returning user starts it, with a "settings.dat" in the device
// root that holds the defaults with the welcome tour done (the test's
// prepare may overwrite it), unless the test asks for the root as it
// prepared it: a first start when it holds no settings file, a restart over
// the files of an earlier run when it does.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/frame/ProcessSupport.h"

namespace qm::test {

enum class ProgramStart { Returning, AsPrepared };

// The 25 entries a first start writes (36 lines: the default screenshot
// name takes two), the tour recorded as done.
inline std::string ReturningUserSettings() {
  std::string text = "0\n-1\n0\n0\n10\n1\n1\n0\n";
  text += "0\n0\n0\n0\n0\n0\n19\nType file name here\n0\n";
  text += "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
  text += "0\n0\n1\n0\n63488\n0\n";
  return text;
}

inline std::filesystem::path SettingsFolder(const std::filesystem::path& root) {
  return root / "My Documents" / "Velmorant";
}

// program: QM_PROGRAM, or the observed program for the state log.
inline AppRun RunProgramIn(const std::filesystem::path& dir, const std::string& program, const std::string& script,
                           std::map<std::string, std::optional<std::string>> env = {},
                           const std::function<void(const std::filesystem::path& root)>& prepare = {},
                           ProgramStart start = ProgramStart::Returning) {
  return RunScriptedIn(dir, program, script, std::move(env), {}, [&](const std::filesystem::path& root) {
    if (start == ProgramStart::Returning) {
      std::filesystem::create_directories(SettingsFolder(root));
      WriteText(SettingsFolder(root) / "settings.dat", ReturningUserSettings());
    }
    if (prepare) prepare(root);
  });
}

#ifdef QM_PROGRAM
// The program in a fresh folder of that name under the test's working
// directory.
inline AppRun RunProgram(const std::string& name, const std::string& script,
                         std::map<std::string, std::optional<std::string>> env = {},
                         const std::function<void(const std::filesystem::path& root)>& prepare = {},
                         ProgramStart start = ProgramStart::Returning) {
  return RunProgramIn(FreshDirectory(name), QM_PROGRAM, script, std::move(env), prepare, start);
}
#endif

}  // namespace qm::test

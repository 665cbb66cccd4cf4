#pragma once
// The application in the test's own process: a fresh device root with the
// skin in its program folder (the test does not sit beside the pack), the
// headless backend on a script, and an application whose frames a test can
// watch and act in.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/Application.h"
#include "app/shell/ProgramEntry.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/app/ProgramRun.h"
#include "tests/ui/frame/FrameTestSupport.h"

namespace qm::test {

// The pack and the six loose landscape images.
inline void CopySkinInto(const std::filesystem::path& root) {
  const std::filesystem::path program = root / "Program Files" / "Quenmoral";
  std::filesystem::create_directories(program / "Landscape");
  for (const char* file : {"manifold", "Arrows.png", "MainMenuCircuits.png", "KeyboardIcon.png", "ButtonPadCircuits.png",
                           "Landscape/MainMenu.png", "Landscape/CalculatorButtonPad.png"})
    std::filesystem::copy_file(std::filesystem::path(QM_BINARY_DIR) / "app" / file, program / file,
                               std::filesystem::copy_options::overwrite_existing);
}

// Each frame drawn goes to onFrame (numbered from 1) after the
// application's own drawing.
class WatchedApplication : public Application {
public:
  WatchedApplication() : Application(QuenmoralConfig()) {}

  KitStatus DrawFrame(KitSurface& back, uint32_t flags) override {
    const KitStatus status = Application::DrawFrame(back, flags);
    ++frames;
    if (onFrame) onFrame(frames);
    return status;
  }
  platform::HeadlessBackend* Backend() const {
    return dynamic_cast<platform::HeadlessBackend*>(platform::AppWindowBackend(GetWindow()));
  }

  int frames = 0;
  std::function<void(int frame)> onFrame;
};

// A device root and a script in a fresh folder under the working directory;
// the environment is restored when it goes.
class InProcessRun {
public:
  InProcessRun(const std::string& name, const std::string& script, ProgramStart start = ProgramStart::Returning,
               const std::optional<std::string>& screen = std::nullopt)
      : run_(name, script), screen_("QUENMORAL_SCREEN", screen) {
    CopySkinInto(Root());
    if (start == ProgramStart::Returning) {
      std::filesystem::create_directories(SettingsFolder(Root()));
      WriteText(SettingsFolder(Root()) / "settings.dat", ReturningUserSettings());
    }
  }
  std::filesystem::path Root() const { return run_.Root(); }
  std::filesystem::path Settings() const { return SettingsFolder(Root()) / "settings.dat"; }

private:
  HeadlessRun run_;
  ScopedEnv screen_;
};

}  // namespace qm::test

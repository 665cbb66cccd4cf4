/*
 * Sets up and observes frame runs for the tests. HeadlessRun makes a fresh folder and points the
 * headless, root and script variables into it, and its ScopedEnv members put the old values back
 * when it goes away; tests build it before the frame and keep it for the whole Run. EntryConfig
 * supplies the window settings the tests expect. RecordingFrame turns each hook into a log line or
 * a stored value, and onInit and onDraw let a test act inside a run.
 */
#pragma once
// Shared pieces of the frame tests: a scratch device root, environment
// settings that are restored afterwards, and a frame that records what
// reached it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/ScratchFolder.h"
#include "platform/SingleInstance.h"
#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/frame/AppFrame.h"

namespace qm::test {

// Sets or removes one environment variable for its lifetime and restores the earlier state when
// destroyed. Nested instances for one name must end in reverse order.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before setenv, which may replace the string getenv pointed to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

private:
  std::string name_;
  // Empty when the variable was unset, so the destructor unsets it again.
  std::optional<std::string> old_;
};

// A fresh folder of that name in the test program's work folder.
inline std::filesystem::path FreshDirectory(const std::string& name) {
  std::filesystem::path dir = TestWorkDirectory() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A headless run of one script under its own device root.
class HeadlessRun {
public:
  // dir_ is declared first, so the folder exists before the variables point into it. The script is
  // written once the variables are set.
  HeadlessRun(const std::string& name, const std::string& script)
      : dir_(FreshDirectory(name)),
        headless_("QUENMORAL_HEADLESS", "1"),
        root_("QUENMORAL_ROOT", (dir_ / "root").string()),
        screenEnv_("QUENMORAL_SCREEN", std::nullopt),
        scriptEnv_("QUENMORAL_SCRIPT", (dir_ / "script.txt").string()) {
    WriteText(dir_ / "script.txt", script);
  }
  const std::filesystem::path& Dir() const { return dir_; }
  // The device root; it is never created here.
  std::filesystem::path Root() const { return dir_ / "root"; }

private:
  std::filesystem::path dir_;
  ScopedEnv headless_, root_, screenEnv_, scriptEnv_;
};

inline AppFrameConfig EntryConfig(const char16_t* title = u"Recorder") {
  AppFrameConfig config;
  config.instance = ProgramInstance();
  config.title = title;
  // Gives the 25 ms frame period that the timing tests rely on.
  config.framesPerSecond = 40;
  config.displayFlags = 0x8020;
  config.orientationMode = 1;
  // 480x640 is the buffer size logged by CreateDisplayResources.
  config.requestedWidth = 480;
  config.requestedHeight = 640;
  config.icon = 108;
  return config;
}

// Records every hook as a line of text; each DrawFrame records its flags.
class RecordingFrame : public AppFrame {
public:
  using AppFrame::AppFrame;

  std::vector<std::string> log;
  std::vector<uint32_t> drawFlags;
  std::vector<uint32_t> drawTicks;
  KeyList lastKeys;
  int createDisplayResourcesCalls = 0;
  // Stays -1 unless OnExit finds a headless backend.
  int presentsAtExit = -1;
  std::vector<uint16_t> screenAtExit;
  // Hooks for a test to act at a given moment; frame numbers count from 1.
  std::function<KitStatus(int frame, KitSurface&)> onDraw;
  std::function<void(RecordingFrame&)> onInit;
  KitStatus createResourcesResult = kKitOk;

  // Returns createResourcesResult, so a test can choose the outcome.
  KitStatus CreateResources(KitDisplay&, void*) override {
    log.push_back("resources");
    return createResourcesResult;
  }
  KitStatus CreateDisplayResources(KitDisplay& display, void*) override {
    ++createDisplayResourcesCalls;
    KitSurface* back = display.BackSurface();
    // A missing back surface is logged as 0x0.
    log.push_back("display resources " + std::to_string(back ? back->GetWidth() : 0) + "x" +
                  std::to_string(back ? back->GetHeight() : 0));
    return kKitOk;
  }
  KitStatus DrawFrame(KitSurface& back, uint32_t flags) override {
    drawFlags.push_back(flags);
    drawTicks.push_back(platform::TickCount());
    // The count after the push is the frame number, so the first draw is 1.
    if (onDraw) return onDraw(static_cast<int>(drawFlags.size()), back);
    return kKitOk;
  }
  KitStatus OnInit() override {
    log.push_back("init");
    if (onInit) onInit(*this);
    return kKitOk;
  }
  KitStatus OnExit() override {
    log.push_back("exit");
    // dynamic_cast to a pointer yields null for any other backend, which leaves the exit values
    // untouched.
    if (auto* backend = dynamic_cast<platform::HeadlessBackend*>(platform::AppWindowBackend(GetWindow())))
    {
      presentsAtExit = backend->PresentCount();
      screenAtExit = backend->ScreenPixels();
    }
    return kKitOk;
  }
  KitStatus OnSuspend() override {
    log.push_back("suspend");
    return kKitOk;
  }
  KitStatus OnResume() override {
    // What the resume restored before telling the program.
    log.push_back(std::string("resume") + (GetInput()->IsOpen() ? " input" : "") +
                  (GetDisplay()->IsPaused() ? "" : " display") +
                  (platform::IsAppWindowFullScreen(GetWindow()) ? " full" : ""));
    return kKitOk;
  }
  KitStatus OnKeyPress(uint32_t key, const KeyList& keys) override {
    // A copy, so tests can read the list after Run.
    lastKeys = keys;
    log.push_back("press " + std::to_string(key));
    return kKitOk;
  }
  KitStatus OnKeyRelease(uint32_t key, const KeyList&) override {
    log.push_back("release " + std::to_string(key));
    return kKitOk;
  }
  KitStatus OnPenDown(int32_t x, int32_t y) override { return Pen("down", x, y); }
  KitStatus OnPenUp(int32_t x, int32_t y) override { return Pen("up", x, y); }
  KitStatus OnPenMove(int32_t x, int32_t y) override { return Pen("move", x, y); }
  KitStatus OnPenDoubleTap(int32_t x, int32_t y) override { return Pen("double", x, y); }

private:
  KitStatus Pen(const char* what, int32_t x, int32_t y) {
    // Writes "what x,y", for example "down 10,20".
    log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    return kKitOk;
  }
};

}  // namespace qm::test

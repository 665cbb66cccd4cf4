#include "platform/headless/HeadlessBackend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/KeyState.h"
#include "platform/Utf8.h"
#include "platform/WantedPoint.h"

namespace qm::platform {

namespace {

// A program that ignores the close at the end of its script is stopped after
// this many further turns, so that a test can never hang on it.
constexpr uint32_t kTurnsAllowedAfterClose = 10000;

// Empty on success, else why the script cannot be read: a folder or a device
// in its place is no script, not an empty one.
std::string ReadScriptFile(const std::string& name, std::string& text) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(name, error);
  if (error) return "cannot read the script: " + error.message();
  if (std::filesystem::is_directory(status)) return "cannot read the script: it is a folder";
  if (!std::filesystem::is_regular_file(status)) return "cannot read the script: it is not a regular file";
  std::vector<std::uint8_t> bytes;
  errno = 0;
  if (!ReadWholeRealFile(name, bytes))
    return std::string("cannot read the script") + (errno ? std::string(": ") + std::strerror(errno) : "");
  text.assign(bytes.begin(), bytes.end());
  return {};
}

std::string Narrow(const std::u16string& text) { return EncodeUtf8(text).value_or("?"); }

}  // namespace

bool HeadlessBackend::Open(const std::u16string&, const ScreenConfig& screen) {
  UseVirtualClock(true);
  screenWidth_ = screen.width;
  screenHeight_ = screen.height;
  screen_.assign(static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height), 0);
  const char* script = std::getenv("QUENMORAL_SCRIPT");
  if (!script || !*script) return true;
  scriptName_ = script;
  std::string text;
  if (std::string reason = ReadScriptFile(scriptName_, text); !reason.empty()) {
    std::fprintf(stderr, "%s: %s\n", scriptName_.c_str(), reason.c_str());
    return false;
  }
  ScriptError error;
  std::optional<std::vector<ScriptAction>> actions = ParseScript(text, screen.width, screen.height, error);
  if (!actions) {
    std::fprintf(stderr, "%s:%d: %s\n", scriptName_.c_str(), error.line, error.reason.c_str());
    return false;
  }
  actions_ = std::move(*actions);
  return true;
}

void HeadlessBackend::Close() {}

void HeadlessBackend::Fail(int line, const std::string& reason, MessageSink& sink) {
  // The frame reports the failure when the run ends.
  failure_ = scriptName_ + ":" + std::to_string(line) + ": " + reason;
  sink.Post(kWmQuit, 1, 0);
}

void HeadlessBackend::Poll(MessageSink& sink) {
  // Only a poll that finds the queue empty is followed by a frame.
  if (!sink.Idle() || !failure_.empty()) return;
  if (raiseRequested_) {
    raiseRequested_ = false;
    sink.Post(kWmActivate, kWaActive, 0);
    return;
  }
  if (turnsToWait_ > 0) {
    --turnsToWait_;
    return;
  }
  if (shotPending_) {
    shotPending_ = false;
    if (!shotTaken_) {
      Fail(shotLine_, "no frame was shown for the shot (the program is minimised)", sink);
      return;
    }
    if (shotSaveFailed_) {
      Fail(shotLine_, "cannot write " + shotFile_.string(), sink);
      return;
    }
  }
  // Each poll that returns nothing is followed by one frame: an event waits
  // out one frame after it, "frames N" N frames, a shot the frame it takes.
  while (next_ < actions_.size()) {
    const ScriptAction& action = actions_[next_++];
    if (action.kind == ScriptAction::Kind::Frames) {
      if (action.frames == 0) continue;
      turnsToWait_ = action.frames - 1;
      return;
    }
    Run(action, sink);
    return;
  }
  if (!closeSent_) {
    closeSent_ = true;
    sink.Post(kWmSysCommand, kScClose, 0);
    return;
  }
  if (++turnsSinceClose_ > kTurnsAllowedAfterClose) Fail(0, "the program did not end after the close", sink);
}

void HeadlessBackend::Run(const ScriptAction& action, MessageSink& sink) {
  using Kind = ScriptAction::Kind;
  turnsToWait_ = 1;
  switch (action.kind) {
    case Kind::StylusDown:
      stylusDown_ = true;
      sink.Post(kWmLButtonDown, 0, PackPoint(action.x, action.y));
      break;
    case Kind::StylusMove:
      // A stylus moves only while it touches the screen.
      if (stylusDown_)
        sink.Post(kWmMouseMove, 0, PackPoint(action.x, action.y));
      else
        turnsToWait_ = 0;
      break;
    case Kind::StylusUp:
      stylusDown_ = false;
      sink.Post(kWmLButtonUp, 0, PackPoint(action.x, action.y));
      break;
    case Kind::WantedDown: {
      // A turn that wants no tap passes as one idle frame, and so does its
      // release.
      int x = 0, y = 0;
      wantedTap_ = GetWantedPoint(x, y) && x >= 0 && y >= 0 && x < screenWidth_ && y < screenHeight_;
      if (!wantedTap_) break;
      wantedX_ = x;
      wantedY_ = y;
      stylusDown_ = true;
      sink.Post(kWmLButtonDown, 0, PackPoint(x, y));
      break;
    }
    case Kind::WantedUp:
      if (!wantedTap_) break;
      wantedTap_ = false;
      stylusDown_ = false;
      sink.Post(kWmLButtonUp, 0, PackPoint(wantedX_, wantedY_));
      break;
    case Kind::KeyDown: {
      const bool repeat = !keysDown_.insert(action.key).second;
      sink.Post(kWmKeyDown, action.key, kKeyRepeatCount | (repeat ? kKeyPreviousDown : 0));
      break;
    }
    case Kind::KeyUp:
      keysDown_.erase(action.key);
      sink.Post(kWmKeyUp, action.key, kKeyRepeatCount | kKeyPreviousDown | kKeyReleasing);
      break;
    case Kind::Frames:
      break;
    case Kind::CapsLock:
      // Nothing is typed, so no frame needs to follow.
      turnsToWait_ = 0;
      SetKeyToggled(kVkCapital, action.key != 0);
      break;
    case Kind::Shot:
      turnsToWait_ = 0;
      shotPending_ = true;
      shotTaken_ = false;
      shotSaveFailed_ = false;
      shotLine_ = action.line;
      shotFile_ = action.file;
      break;
    case Kind::Deactivate:
      sink.Post(kWmActivate, kWaInactive, 0);
      break;
    case Kind::Activate:
      minimized_ = false;
      sink.Post(kWmActivate, kWaActive, 0);
      break;
    case Kind::Close:
      closeSent_ = true;
      sink.Post(kWmSysCommand, kScClose, 0);
      break;
  }
}

void HeadlessBackend::Wait(uint32_t ms) {
  // Nothing can arrive while the script waits out frames: the time passes.
  if (turnsToWait_ > 0 || (next_ >= actions_.size() && closeSent_)) SleepMilliseconds(ms);
}

void HeadlessBackend::Present(const uint16_t* pixels, int width, int height) {
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (pixels && count == screen_.size()) screen_.assign(pixels, pixels + count);
  ++presents_;
}

void HeadlessBackend::Raise() {
  if (!minimized_) return;
  minimized_ = false;
  raiseRequested_ = true;
}

void HeadlessBackend::ShowErrorBox(const std::u16string& caption, const std::u16string& text) {
  std::fprintf(stderr, "%s: %s\n", Narrow(caption).c_str(), Narrow(text).c_str());
}

std::string HeadlessBackend::FailureText() const {
  if (!failure_.empty()) return failure_;
  // A shot that was asked for and never checked, or lines never reached,
  // would otherwise look like a run that did everything it was told.
  if (shotPending_ && !shotTaken_)
    return scriptName_ + ":" + std::to_string(shotLine_) + ": the program ended before the shot was taken";
  if (shotPending_ && shotSaveFailed_)
    return scriptName_ + ":" + std::to_string(shotLine_) + ": cannot write " + shotFile_.string();
  if (next_ < actions_.size())
    return scriptName_ + ":" + std::to_string(actions_[next_].line) +
           ": the program ended before this line ran";
  return {};
}

bool HeadlessBackend::TakeShotRequest(std::filesystem::path& file) {
  if (!shotPending_ || shotTaken_) return false;
  shotTaken_ = true;
  file = shotFile_;
  return true;
}

bool HeadlessBackend::TakeSurfacesLost() {
  const bool lost = surfacesLost_;
  surfacesLost_ = false;
  return lost;
}

}  // namespace qm::platform

#pragma once
// Scripted input for headless runs: one event per line, '#' starting a
// comment. Every verb becomes a list of actions; each input action is followed
// by one frame, so that the program sees its input spread over frames as a
// person's would be.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::platform {

struct ScriptAction {
  enum class Kind {
    StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, Frames, Shot, Deactivate, Activate, Close, CapsLock,
    // A tap at the point the program wants (platform/WantedPoint.h).
    WantedDown, WantedUp
  };
  Kind kind = Kind::Frames;
  int line = 0;
  int x = 0;
  int y = 0;
  uint32_t key = 0;  // CapsLock: 1 on, 0 off
  uint32_t frames = 0;
  std::string file;
};

struct ScriptError {
  int line = 0;
  std::string reason;
};

// Upper bound of one "frames" line, so that a typing slip cannot run for days.
constexpr uint32_t kMaxScriptFrames = 1000000;
// Upper bound of one "tap-allowed" line.
constexpr uint32_t kMaxWantedTaps = 10000;

// Points must lie on a screen of the given size.
std::optional<std::vector<ScriptAction>> ParseScript(std::string_view text, int screenWidth, int screenHeight,
                                                     ScriptError& error);

}  // namespace qm::platform

#pragma once
// The screen the system runs on: one of the handheld sizes, chosen by
// QUENMORAL_SCREEN, and the scale the desktop window shows it at.

#include <optional>
#include <string>
#include <string_view>

namespace qm::platform {

struct ScreenConfig {
  int width = 480;
  int height = 640;
  int scale = 1;
};

// Parses "WIDTHxHEIGHT"; only the four supported sizes are accepted.
std::optional<ScreenConfig> ParseScreenSize(std::string_view text);

// Reads QUENMORAL_SCREEN (default 480x640) and QUENMORAL_SCALE (default 2 for
// the 240- and 320-wide screens, else 1). An unsupported value yields nothing
// and an explanation in error.
std::optional<ScreenConfig> ScreenConfigFromEnvironment(std::string& error);

}  // namespace qm::platform

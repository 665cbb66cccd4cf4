/*
 * Validates the screen settings from the environment: ParseScreenSize splits WIDTHxHEIGHT, accepts
 * only four sizes and derives a scale, and ScreenConfigFromEnvironment then lets QUENMORAL_SCALE
 * replace that scale.
 */
#include "platform/ScreenConfig.h"

#include <charconv>
#include <cstdlib>

namespace qm::platform {

namespace {

bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "480px" fails; from_chars takes a leading "-" but no "+"
  // or spaces.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ScreenConfig> ParseScreenSize(std::string_view text) {
  // Splits at the first "x", so "480x640x2" leaves "640x2" as the height, and that fails.
  size_t x = text.find('x');
  ScreenConfig screen;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), screen.width) ||
      !ParseInt(text.substr(x + 1), screen.height))
    return std::nullopt;
  const bool supported = (screen.width == 480 && screen.height == 640) ||
                         (screen.width == 240 && screen.height == 320) ||
                         (screen.width == 640 && screen.height == 480) ||
                         (screen.width == 320 && screen.height == 240);
  if (!supported) return std::nullopt;
  // 240x320 and 320x240 get scale 2, the other two get 1.
  screen.scale = (screen.width == 240 || screen.width == 320) ? 2 : 1;
  return screen;
}

std::optional<ScreenConfig> ScreenConfigFromEnvironment(std::string& error) {
  const char* size = std::getenv("QUENMORAL_SCREEN");
  std::optional<ScreenConfig> screen = ParseScreenSize(size && *size ? size : "480x640");
  if (!screen) {
    error = std::string("QUENMORAL_SCREEN=\"") + size +
            "\" is not a supported screen; use 480x640, 240x320, 640x480 or 320x240";
    return std::nullopt;
  }
  // Overrides even the derived scale: 240x320 with QUENMORAL_SCALE=3 shows at 3.
  if (const char* scale = std::getenv("QUENMORAL_SCALE"); scale && *scale) {
    int value = 0;
    if (!ParseInt(scale, value) || value < 1 || value > 8) {
      error = std::string("QUENMORAL_SCALE=\"") + scale + "\" is not a scale from 1 to 8";
      return std::nullopt;
    }
    screen->scale = value;
  }
  return screen;
}

}  // namespace qm::platform

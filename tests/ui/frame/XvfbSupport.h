#pragma once
// A program in a real SDL window on an X server of its own (Xvfb), driven
// by xdotool through the X test extension and photographed with xwd.

#include <poll.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/frame/ProcessSupport.h"

namespace qm::test {

using namespace std::chrono_literals;

inline std::optional<std::filesystem::path> FindTool(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    std::filesystem::path tool = std::filesystem::path(dir) / name;
    if (std::filesystem::exists(tool)) return tool;
  }
  return std::nullopt;
}

struct ToolRun {
  std::optional<int> exit;
  std::string output;
};

inline ToolRun RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::filesystem::path& dir, std::chrono::milliseconds timeout = 20s) {
  const std::filesystem::path output = dir / "tool-output.txt";
  ChildProcess tool(argv, env, dir, output);
  ToolRun run;
  run.exit = tool.Wait(timeout);
  run.output = ReadText(output);
  return run;
}

// Starts Xvfb on a display number it picks itself; empty when it fails.
inline std::string StartXvfb(std::unique_ptr<ChildProcess>& server, const std::filesystem::path& xvfb,
                      const std::filesystem::path& dir) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  server = std::make_unique<ChildProcess>(
      std::vector<std::string>{xvfb.string(), "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x800x24",
                               "-nolisten", "tcp"},
      ChildEnvironment({}), dir, dir / "xvfb.txt");
  close(fds[1]);
  std::string display;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1) break;
    if (c == '\n') break;
    display += c;
  }
  close(fds[0]);
  return display.empty() ? std::string() : ":" + display;
}

// An X window dump (xwd's format) of a true-colour screen as RGB.
inline std::optional<RgbImage> ReadXwd(const std::filesystem::path& file) {
  const std::string data = ReadText(file);
  auto word = [&](size_t index) -> uint32_t {
    const size_t at = index * 4;
    if (at + 4 > data.size()) return 0;
    return (uint32_t{static_cast<uint8_t>(data[at])} << 24) | (uint32_t{static_cast<uint8_t>(data[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>(data[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(data[at + 3])};
  };
  const uint32_t headerSize = word(0), format = word(2), width = word(4), height = word(5), byteOrder = word(7),
                 bitsPerPixel = word(11), bytesPerLine = word(12), masks[3] = {word(14), word(15), word(16)},
                 colors = word(19);
  if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || width > 4096 || height == 0 ||
      height > 4096)
    return std::nullopt;
  const size_t start = size_t{headerSize} + size_t{colors} * 12;
  if (start + size_t{bytesPerLine} * height > data.size()) return std::nullopt;
  RgbImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  const size_t bytes = bitsPerPixel / 8;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const size_t at = start + size_t{y} * bytesPerLine + size_t{x} * bytes;
      uint32_t pixel = 0;
      for (size_t i = 0; i < bytes; ++i) {
        const uint32_t byte = static_cast<uint8_t>(data[at + i]);
        pixel |= byteOrder == 0 ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
      }
      for (uint32_t mask : masks) {
        const uint32_t value = mask ? (pixel & mask) >> std::countr_zero(mask) : 0;
        const uint32_t top = mask ? (mask >> std::countr_zero(mask)) : 1;
        image.rgb.push_back(static_cast<uint8_t>(value * 255 / top));
      }
    }
  }
  return image;
}

inline bool Near(uint32_t actual, uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 8) return false;
  }
  return true;
}


// A program's environment for a window on that display: not headless, on
// the screen given (none: the program's own), its device root given, SDL
// drawing in software. The X and SDL libraries keep memory until exit,
// which the leak checker would report.
inline std::vector<std::string> WindowEnvironment(const std::string& display, std::optional<std::string> screen,
                                                  const std::filesystem::path& root) {
  return ChildEnvironment({{"DISPLAY", display},
                           {"QUENMORAL_HEADLESS", std::nullopt},
                           {"QUENMORAL_SCRIPT", std::nullopt},
                           {"QUENMORAL_SCREEN", std::move(screen)},
                           {"QUENMORAL_SCALE", std::nullopt},
                           {"QUENMORAL_ROOT", root.string()},
                           {"SDL_VIDEODRIVER", "x11"},
                           {"SDL_RENDER_DRIVER", "software"},
                           {"ASAN_OPTIONS", "detect_leaks=0"}});
}

// The window of that exact title once it shows. xdotool's search walks the
// window tree while SDL is still making and dropping windows, and gives up
// on one that vanished under it: ask again.
inline std::optional<std::string> FindWindow(const std::filesystem::path& xdotool, const std::string& title,
                                             const std::vector<std::string>& xEnv, const std::filesystem::path& dir) {
  ToolRun search;
  for (int attempt = 0; attempt < 5; ++attempt) {
    search = RunTool({xdotool.string(), "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, xEnv, dir,
                     30s);
    if (search.exit == 0) return search.output.substr(0, search.output.find('\n'));
    std::this_thread::sleep_for(200ms);
  }
  return std::nullopt;
}

// Dumps of the window, taken until one is ready: a program draws at its
// frame rate, and on a busy machine the picture may take a moment to catch
// up with the input.
inline std::optional<RgbImage> PhotographWindow(const std::filesystem::path& xwd, const std::string& window,
                                                const std::vector<std::string>& xEnv, const std::filesystem::path& dir,
                                                const std::function<bool(const RgbImage&)>& ready) {
  std::optional<RgbImage> shot;
  for (int attempt = 0; attempt < 20 && !(shot && ready(*shot)); ++attempt) {
    std::this_thread::sleep_for(250ms);
    RunTool({xwd.string(), "-silent", "-id", window, "-out", (dir / "window.xwd").string()}, xEnv, dir);
    shot = ReadXwd(dir / "window.xwd");
    if (!shot) break;
  }
  return shot;
}

}  // namespace qm::test

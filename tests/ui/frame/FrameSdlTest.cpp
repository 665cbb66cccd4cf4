// The frame's test program in a real SDL window on an X server (Xvfb),
// driven by xdotool through the X test extension and photographed with xwd.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <bit>
#include <functional>

#include "FrameTestSupport.h"
#include "ProcessSupport.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

std::optional<std::filesystem::path> FindTool(const std::string& name) {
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

ToolRun RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::filesystem::path& dir, std::chrono::milliseconds timeout = 20s) {
  const std::filesystem::path output = dir / "tool-output.txt";
  ChildProcess tool(argv, env, dir, output);
  ToolRun run;
  run.exit = tool.Wait(timeout);
  run.output = ReadText(output);
  return run;
}

// Starts Xvfb on a display number it picks itself; empty when it fails.
std::string StartXvfb(std::unique_ptr<ChildProcess>& server, const std::filesystem::path& xvfb,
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
std::optional<RgbImage> ReadXwd(const std::filesystem::path& file) {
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

bool Near(uint32_t actual, uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 8) return false;
  }
  return true;
}

TEST(FrameSdl, RealWindowShowsTheBackBufferAndTakesInput) {
#if !QM_FRAME_TEST_APP_HAS_SDL
  GTEST_SKIP() << "built without SDL2";
#else
  const auto xvfb = FindTool("Xvfb"), xdotool = FindTool("xdotool"), xwd = FindTool("xwd");
  ASSERT_TRUE(xvfb && xdotool && xwd) << "Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps) are needed";
  const std::filesystem::path dir = FreshDirectory("sdl-window");
  std::unique_ptr<ChildProcess> server;
  const std::string display = StartXvfb(server, *xvfb, dir);
  ASSERT_FALSE(display.empty()) << ReadText(dir / "xvfb.txt");
  const std::vector<std::string> xEnv = ChildEnvironment({{"DISPLAY", display}});

  // A 240x320 screen shown at scale 2 in a 480x640 window. The X and SDL
  // libraries keep memory until exit, which the leak checker would report.
  ChildProcess app({QM_FRAME_TEST_APP},
                   ChildEnvironment({{"DISPLAY", display},
                                     {"QUENMORAL_HEADLESS", std::nullopt},
                                     {"QUENMORAL_SCRIPT", std::nullopt},
                                     {"QUENMORAL_SCREEN", "240x320"},
                                     {"QUENMORAL_SCALE", std::nullopt},
                                     {"QUENMORAL_ROOT", (dir / "root").string()},
                                     {"SDL_VIDEODRIVER", "x11"},
                                     {"SDL_RENDER_DRIVER", "software"},
                                     {"ASAN_OPTIONS", "detect_leaks=0"}}),
                   dir, dir / "app.txt");
  ASSERT_TRUE(app.Started());

  // xdotool's search walks the window tree while SDL is still making and
  // dropping windows, and gives up on one that vanished under it: ask again.
  ToolRun search;
  for (int attempt = 0; attempt < 5; ++attempt) {
    search = RunTool({xdotool->string(), "search", "--sync", "--onlyvisible", "--name", "^FrameTest$"}, xEnv, dir,
                     30s);
    if (search.exit == 0) break;
    std::this_thread::sleep_for(200ms);
  }
  ASSERT_EQ(search.exit, 0) << search.output << ReadText(dir / "app.txt");
  const std::string window = search.output.substr(0, search.output.find('\n'));

  auto xdo = [&](std::vector<std::string> args) {
    args.insert(args.begin(), xdotool->string());
    ToolRun run = RunTool(args, xEnv, dir);
    EXPECT_EQ(run.exit, 0) << run.output;
    std::this_thread::sleep_for(150ms);
  };
  // A drag that ends at window (100, 100), i.e. screen (50, 50); then the
  // stylus presses at window (300, 400) and stays down.
  xdo({"mousemove", "--window", window, "200", "300"});
  xdo({"mousedown", "1"});
  xdo({"mousemove", "--window", window, "150", "150"});
  xdo({"mousemove", "--window", window, "100", "100"});
  xdo({"mouseup", "1"});
  xdo({"mousemove", "--window", window, "300", "400"});
  xdo({"mousedown", "1"});
  xdo({"key", "a"});
  xdo({"key", "b"});
  // The program draws 40 frames a second; on a busy machine the picture may
  // take a moment to catch up with the input, so the dump is retried.
  auto showsInput = [](const RgbImage& image) {
    return image.width == 480 && image.height == 640 && Near(image.At(100, 100), 0x00FF00) &&
           Near(image.At(300, 400), 0xFFFF00) && !Near(image.At(17, 5), 0x102060);
  };
  auto photograph = [&](const std::function<bool(const RgbImage&)>& ready) {
    std::optional<RgbImage> shot;
    for (int attempt = 0; attempt < 20 && !(shot && ready(*shot)); ++attempt) {
      std::this_thread::sleep_for(250ms);
      ToolRun dump =
          RunTool({xwd->string(), "-silent", "-id", window, "-out", (dir / "window.xwd").string()}, xEnv, dir);
      EXPECT_EQ(dump.exit, 0) << dump.output;
      shot = ReadXwd(dir / "window.xwd");
      if (!shot) break;
    }
    return shot;
  };
  std::optional<RgbImage> shot = photograph(showsInput);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(WritePng(dir / "sdl-window.png", *shot));
  EXPECT_EQ(shot->width, 480);
  EXPECT_EQ(shot->height, 640);
  EXPECT_TRUE(Near(shot->At(400, 600), 0x102060)) << std::hex << shot->At(400, 600);  // background
  EXPECT_TRUE(Near(shot->At(100, 100), 0x00FF00)) << std::hex << shot->At(100, 100);  // where the drag ended
  EXPECT_TRUE(Near(shot->At(300, 400), 0xFFFF00)) << std::hex << shot->At(300, 400);  // the pen is down
  EXPECT_TRUE(Near(shot->At(200, 300), 0x102060)) << std::hex << shot->At(200, 300);  // the drag's start is gone
  // Two key squares (screen x 1-4 and 7-10, y 1-4), then background.
  EXPECT_FALSE(Near(shot->At(5, 5), 0x102060));
  EXPECT_FALSE(Near(shot->At(17, 5), 0x102060));
  EXPECT_TRUE(Near(shot->At(29, 5), 0x102060));

  // The key state follows SDL's keyboard: Shift held around "c" (pressed and
  // released quickly enough to arrive in one poll), Caps Lock turned on.
  xdo({"key", "shift+c"});
  xdo({"key", "Caps_Lock"});
  xdo({"key", "d"});
  xdo({"key", "Caps_Lock"});
  // Presses: a, b, Shift, C, Caps Lock, D, Caps Lock; x = 6i + 1 on the
  // screen, twice that in the window.
  auto square = [](int press, int row) { return std::pair{2 * (6 * press + 2), 2 * (row + 2)}; };
  auto lit = [&](const RgbImage& image, int press, int row, uint32_t color) {
    const auto [x, y] = square(press, row);
    return Near(image.At(x, y), color);
  };
  auto showsKeyState = [&](const RgbImage& image) { return !Near(image.At(2 * (6 * 6 + 2), 4), 0x102060); };
  shot = photograph(showsKeyState);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(WritePng(dir / "sdl-key-state.png", *shot));
  const bool shiftRow[] = {false, false, true, true, false, false, false};
  const bool capsRow[] = {false, false, false, false, true, true, false};
  for (int press = 0; press < 7; ++press) {
    EXPECT_EQ(lit(*shot, press, 13, 0xFFFFFF), shiftRow[press]) << "Shift at press " << press;
    EXPECT_EQ(lit(*shot, press, 19, 0xFF00FF), capsRow[press]) << "Caps Lock at press " << press;
  }

  // SDL's clipboard: what "k" copied, "v" pastes back.
  xdo({"key", "k"});
  xdo({"key", "v"});
  shot = photograph([&](const RgbImage& image) { return Near(image.At(2 * 2, 2 * 26), 0x00FFFF); });
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->At(2 * 2, 2 * 26), 0x00FFFF)) << "the pasted text differs from the copied one";

  xdo({"mouseup", "1"});
  xdo({"key", "q"});
  EXPECT_EQ(app.Wait(20s), 0) << ReadText(dir / "app.txt");
  server->Terminate();
  server->Wait(10s);
#endif
}

// Without a display SDL would fall back to a driver that shows nothing, and
// the program would run unseen for ever.
TEST(FrameSdl, WithoutADisplayTheProgramStopsAndSaysHowToRunHeadless) {
#if !QM_FRAME_TEST_APP_HAS_SDL
  GTEST_SKIP() << "built without SDL2";
#else
  const std::filesystem::path dir = FreshDirectory("no-display");
  auto run = [&](const std::optional<std::string>& driver) {
    ChildProcess app({QM_FRAME_TEST_APP},
                     ChildEnvironment({{"DISPLAY", std::nullopt},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"QUENMORAL_HEADLESS", std::nullopt},
                                       {"QUENMORAL_SCRIPT", std::nullopt},
                                       {"QUENMORAL_ROOT", (dir / "root").string()},
                                       {"SDL_VIDEODRIVER", driver},
                                       {"ASAN_OPTIONS", "detect_leaks=0"}}),
                     dir, dir / "app.txt");
    EXPECT_TRUE(app.Started());
    return app.Wait(driver ? 1500ms : 20s);
  };
  EXPECT_EQ(run(std::nullopt), 1);
  const std::string output = ReadText(dir / "app.txt");
  EXPECT_THAT(output, ::testing::HasSubstr("Could not open display."));
  EXPECT_THAT(output, ::testing::HasSubstr("QUENMORAL_HEADLESS=1"));
  // Asked for by name, the driver is used: the program runs until stopped.
  EXPECT_EQ(run(std::string("offscreen")), std::nullopt) << ReadText(dir / "app.txt");
#endif
}

}  // namespace
}  // namespace qm::test

// The frame's test program in a real SDL window on an X server (Xvfb),
// driven by xdotool through the X test extension and photographed with xwd.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "FrameTestSupport.h"
#include "ProcessSupport.h"
#include "XvfbSupport.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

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

  // A 240x320 screen shown at scale 2 in a 480x640 window.
  ChildProcess app({QM_FRAME_TEST_APP}, WindowEnvironment(display, "240x320", dir / "root"), dir, dir / "app.txt");
  ASSERT_TRUE(app.Started());

  const std::optional<std::string> found = FindWindow(*xdotool, "FrameTest", xEnv, dir);
  ASSERT_TRUE(found) << ReadText(dir / "app.txt");
  const std::string window = *found;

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
    return PhotographWindow(*xwd, window, xEnv, dir, ready);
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

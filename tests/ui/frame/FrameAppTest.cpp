// The frame's test program run for real: headless with scripts, checked by
// the shots it writes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "FrameTestSupport.h"
#include "ProcessSupport.h"

namespace qm::test {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// The test program's colours (0x00RRGGBB as read back from a PNG).
constexpr uint32_t kBackground = 0x102060;
constexpr uint32_t kPenDown = 0xFFFF00;
constexpr uint32_t kPenUp = 0x00FF00;
// The colour the program paints after a deactivate and activate pair, probed at (2, 8).
constexpr uint32_t kResumed = 0xFF0000;

// RGB565 keeps 5 or 6 bits a channel; a probe allows for the lost bits.
bool Near(uint32_t actual, uint32_t expected) {
  // Each byte of 0x00RRGGBB is compared on its own, and a gap over 8 in any channel fails. For
  // example, 0xF8FC00 still matches 0xFFFF00, since its gaps are 7, 3 and 0.
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 8) return false;
  }
  return true;
}

// Wraps Near so that pixel probes read as EXPECT_THAT(pixel, IsColor(colour)).
MATCHER_P(IsColor, expected, "") { return Near(arg, expected); }

// Runs the program built at QM_FRAME_TEST_APP with the script and environment given. The result
// carries the exit status, the output and the directory where shots are written.
AppRun RunApp(const std::string& name, const std::string& script,
              std::map<std::string, std::optional<std::string>> env = {}) {
  return RunScripted(QM_FRAME_TEST_APP, name, script, std::move(env));
}

TEST(FrameApp, ScriptedRunWritesShotsOfTheBackBuffer) {
  // The first shot is taken while the pen is still down after its move. The second comes after the
  // lift, the keys and a suspension with three frames.
  AppRun run = RunApp("app-shots",
                      "# stylus, keys and a suspension, then two shots\n"
                      "tap 20 30\n"
                      "down 100 200\n"
                      "move 110 210\n"
                      "shot down.png\n"
                      "up 110 210\n"
                      "press a\n"
                      "type Ab\n"
                      "deactivate\nframes 3\nactivate\n"
                      "shot final.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;

  std::optional<RgbImage> down = ReadPng(run.dir / "down.png");
  ASSERT_TRUE(down);
  // With no screen setting, the back buffer is 480x640.
  EXPECT_EQ(down->width, 480);
  EXPECT_EQ(down->height, 640);
  EXPECT_THAT(down->At(300, 400), IsColor(kBackground));
  EXPECT_THAT(down->At(20, 30), IsColor(kPenUp));      // the tap's lift
  EXPECT_THAT(down->At(110, 210), IsColor(kPenDown));  // the pen followed the move
  // Only the pen's current point is painted: the down point at (100, 200) shows background once
  // the move reaches (110, 210).
  EXPECT_THAT(down->At(100, 200), IsColor(kBackground));
  EXPECT_THAT(down->At(3, 3), IsColor(kBackground));   // no key yet

  std::optional<RgbImage> final = ReadPng(run.dir / "final.png");
  ASSERT_TRUE(final);
  EXPECT_THAT(final->At(110, 210), IsColor(kPenUp));
  // "a", then Shift, "A", "b": four key squares, then background.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(final->At(6 * i + 2, 2), ::testing::Not(IsColor(kBackground))) << i;
  EXPECT_THAT(final->At(6 * 4 + 2, 2), IsColor(kBackground));
  EXPECT_THAT(final->At(2, 8), IsColor(kResumed));
  EXPECT_THAT(final->At(8, 8), IsColor(kBackground));
}

TEST(FrameApp, SmallScreenFromTheEnvironment) {
  // QUENMORAL_SCREEN shrinks the screen, and (239, 319) is its last pixel, so the tap is still
  // inside.
  AppRun run = RunApp("app-small", "tap 239 319\nshot small.png\n", {{"QUENMORAL_SCREEN", "240x320"}});
  ASSERT_EQ(run.exit, 0) << run.output;
  std::optional<RgbImage> shot = ReadPng(run.dir / "small.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 240);
  EXPECT_EQ(shot->height, 320);
  EXPECT_THAT(shot->At(238, 318), IsColor(kPenUp));
}

TEST(FrameApp, BadScriptsAndSettingsStopTheRunWithTheirLine) {
  struct Case {
    std::string script;
    std::string screen;
    std::string message;
  } cases[] = {
      {"frames 2\n\n# fine so far\njump 3 4\n", "480x640", "script.txt:4: unknown command \"jump\""},
      {"tap 480 10\n", "480x640", "script.txt:1: the point lies outside the 480x640 screen"},
      {"key nothing\n", "480x640", "script.txt:1: unknown key \"nothing\""},
      {"frames 1\n", "800x600", "QUENMORAL_SCREEN=\"800x600\" is not a supported screen"},
      {"frames 1\ndeactivate\nshot lost.png\n", "480x640", "script.txt:3: no frame was shown for the shot"},
      {"frames 1\nshot no/such/folder/x.png\n", "480x640", "script.txt:2: cannot write no/such/folder/x.png"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each case its own run directory.
    AppRun run = RunApp("app-bad-" + std::to_string(n++), c.script, {{"QUENMORAL_SCREEN", c.screen}});
    // exit is optional and has to hold a status before it is dereferenced.
    ASSERT_TRUE(run.exit);
    EXPECT_NE(*run.exit, 0) << c.script;
    EXPECT_THAT(run.output, HasSubstr(c.message));
  }
}

TEST(FrameApp, SecondStartExitsAtOnceWritingNothing) {
  const std::filesystem::path dir = FreshDirectory("app-second");
  // The test holds the program's lock as a running first copy would.
  platform::SingleInstance first;
  // The test takes the single-instance lock under the same root with the class name "FrameTest
  // WndCls", as a running first copy would.
  ASSERT_EQ(first.Acquire(dir / "root", "FrameTest WndCls"), platform::SingleInstance::Result::Acquired);
  WriteText(dir / "script.txt", "frames 2\nshot second.png\n");
  ChildProcess child({QM_FRAME_TEST_APP},
                     ChildEnvironment({{"QUENMORAL_HEADLESS", "1"},
                                       {"QUENMORAL_SCRIPT", "script.txt"},
                                       {"QUENMORAL_ROOT", (dir / "root").string()}}),
                     dir, dir / "output.txt");
  // The second copy exits with 0 without running its script, so no shot and no output appear. The
  // holder of the lock receives a raise request.
  EXPECT_EQ(child.Wait(30s), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "second.png"));
  EXPECT_EQ(ReadText(dir / "output.txt"), "");
  EXPECT_TRUE(first.TakeRaiseRequest());
}

TEST(FrameApp, SecondStartBringsBackAMinimisedFirstCopy) {
  // This process runs the first copy; while it is minimised the test program
  // is started a second time under the same root.
  HeadlessRun run("app-raise", "frames 2\ndeactivate\nframes 20\n");
  // Set only once the second copy, started from the suspend hook, has finished.
  std::optional<int> secondExit;
  struct SecondStart : RecordingFrame {
    using RecordingFrame::RecordingFrame;
    std::function<void()> whenSuspended;
    KitStatus OnSuspend() override {
      RecordingFrame::OnSuspend();
      // The hook blocks inside OnSuspend, so the second copy runs while this first copy is still
      // suspended.
      whenSuspended();
      return kKitOk;
    }
  } frame(EntryConfig(u"FrameTest"));
  frame.whenSuspended = [&] {
    // The second copy is started with QUENMORAL_SCRIPT set to nullopt, under the same root as this
    // run.
    ChildProcess second({QM_FRAME_TEST_APP},
                        ChildEnvironment({{"QUENMORAL_HEADLESS", "1"},
                                          {"QUENMORAL_SCRIPT", std::nullopt},
                                          {"QUENMORAL_ROOT", run.Root().string()}}),
                        run.Dir(), run.Dir() / "second.txt");
    secondExit = second.Wait(30s);
  };
  ASSERT_EQ(frame.Run(), 0);
  EXPECT_EQ(secondExit, 0) << ReadText(run.Dir() / "second.txt");
  EXPECT_THAT(frame.log, ::testing::Contains("suspend"));
  // The resume entry shows that this copy came back after the second start.
  EXPECT_THAT(frame.log, ::testing::Contains("resume input display full"));
}

}  // namespace
}  // namespace qm::test

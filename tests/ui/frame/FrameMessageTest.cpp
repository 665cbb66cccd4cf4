// The frame's message table and loop, driven through the headless backend by
// scripts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Clock.h"

namespace qm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Drops the start and end hooks ("init", "resources", "exit" and any line beginning "display
// resources"; rfind at position 0 is a prefix test), leaving only what input and suspension
// produced.
std::vector<std::string> InputOnly(const std::vector<std::string>& log) {
  std::vector<std::string> input;
  for (const std::string& line : log)
    if (line != "init" && line != "resources" && line.rfind("display resources", 0) != 0 && line != "exit")
      input.push_back(line);
  return input;
}

// The second "key 65" comes while 65 is held and gives no second press. 0x84 gives only its
// release, logged in decimal as 132. "press f1" arrives as 193, the buttonA value in the list
// below.
TEST(FrameMessages, KeyRepeatsAreDroppedAnd0x84OnlyReleases) {
  HeadlessRun run("keys", "key 65\nkey 65\nkeyup 65\nkey 0x84\nkeyup 0x84\npress f1\n");
  RecordingFrame frame(EntryConfig());
  EXPECT_EQ(frame.Run(), 0);
  EXPECT_THAT(InputOnly(frame.log),
              ElementsAre("press 65", "release 65", "release 132", "press 193", "release 193"));
  // The list handed with the last press, the one for f1.
  EXPECT_EQ(frame.lastKeys.up, 0x26u);
  EXPECT_EQ(frame.lastKeys.down, 0x28u);
  EXPECT_EQ(frame.lastKeys.left, 0x25u);
  EXPECT_EQ(frame.lastKeys.right, 0x27u);
  EXPECT_EQ(frame.lastKeys.buttonA, 0xC1u);
  EXPECT_EQ(frame.lastKeys.start, 0xC4u);
}

// Motion counts only between down and up. While suspended, down and up still arrive but the move
// is dropped. The resume line shows input reopened, the display unpaused and the window full
// screen before OnResume ran.
TEST(FrameMessages, StylusMovesOnlyWhileDownAndWhileActive) {
  HeadlessRun run("stylus",
                  "move 5 5\n"           // stylus up: no motion
                  "down 10 20\nmove 11 21\nup 12 22\n"
                  "move 13 23\n"         // up again
                  "deactivate\n"
                  "down 1 1\nmove 2 2\nup 3 3\n"  // suspended: the move is not delivered
                  "activate\nframes 2\n");
  RecordingFrame frame(EntryConfig());
  EXPECT_EQ(frame.Run(), 0);
  EXPECT_THAT(InputOnly(frame.log), ElementsAre("down 10,20", "move 11,21", "up 12,22", "suspend", "down 1,1",
                                                "up 3,3", "resume input display full"));
}

TEST(FrameMessages, StartupOrderAndCloseAtScriptEnd) {
  HeadlessRun run("order", "frames 5\n");
  RecordingFrame frame(EntryConfig());
  EXPECT_EQ(frame.Run(), 0);
  // A run that reaches the end of the script still passes through exit and returns 0, leaving no
  // window and an empty error text.
  EXPECT_THAT(frame.log, ElementsAre("init", "resources", "display resources 480x640", "exit"));
  EXPECT_EQ(frame.drawFlags.size(), 5u);
  EXPECT_EQ(frame.presentsAtExit, 5);
  EXPECT_EQ(frame.GetWindow(), nullptr);
  EXPECT_EQ(frame.GetErrorText()[0], u'\0');
}

TEST(FrameMessages, ExplicitCloseEndsTheRunEarly) {
  HeadlessRun run("close", "frames 2\nclose\n# nothing after it\n");
  RecordingFrame frame(EntryConfig());
  EXPECT_EQ(frame.Run(), 0);
  // Run stops at the close line's turn, so only the two frames before it are drawn.
  EXPECT_EQ(frame.drawFlags.size(), 2u);
}

TEST(FrameMessages, VirtualClockAdvancesOneFramePeriodPerFrame) {
  HeadlessRun run("clock", "frames 4\n");
  RecordingFrame frame(EntryConfig());
  ASSERT_EQ(frame.Run(), 0);
  ASSERT_EQ(frame.drawTicks.size(), 4u);
  // At 40 frames per second the period is 1000 / 40 = 25 ms, and neighbouring draws must be
  // exactly that far apart.
  for (size_t i = 1; i < frame.drawTicks.size(); ++i) EXPECT_EQ(frame.drawTicks[i] - frame.drawTicks[i - 1], 25u);
}

TEST(FrameMessages, SkippedFramesAreStillPresentedAndPaced) {
  HeadlessRun run("skip", "frames 5\n");
  RecordingFrame frame(EntryConfig());
  // Zero is refused. With three frames skipped after each drawn one, five turns give two draws
  // (drawn, three skipped, drawn), yet all five are presented and paced: at least 5 × 25 = 125 ms.
  EXPECT_EQ(frame.SetFramesToSkip(0), kKitFail);
  ASSERT_EQ(frame.SetFramesToSkip(3), kKitOk);
  const uint32_t start = platform::TickCount();
  EXPECT_EQ(frame.Run(), 0);
  EXPECT_EQ(frame.drawFlags.size(), 2u);
  EXPECT_EQ(frame.presentsAtExit, 5);
  EXPECT_GE(platform::TickCount() - start, 5u * 25u);
}

TEST(FrameMessages, LateFrameFlagsTheNextFrameOnly) {
  HeadlessRun run("late", "frames 5\n");
  RecordingFrame frame(EntryConfig());
  frame.onDraw = [](int number, KitSurface&) {
    if (number == 2) platform::SleepMilliseconds(40);  // longer than the 25 ms period
    return kKitOk;
  };
  ASSERT_EQ(frame.Run(), 0);
  // Frame 2 takes 40 ms, past the 25 ms period, so only frame 3 is flagged late.
  EXPECT_THAT(frame.drawFlags, ElementsAre(0u, 0u, kFrameWasLate, 0u, 0u));
}

TEST(FrameMessages, FirstFrameAfterASuspensionIsFlagged) {
  HeadlessRun run("idle", "frames 2\ndeactivate\nframes 3\nactivate\nframes 3\n");
  RecordingFrame frame(EntryConfig());
  ASSERT_EQ(frame.Run(), 0);
  // Two frames, the deactivation's turn (still active), then nothing while
  // suspended; the activation's turn is the first frame after the idle stretch.
  ASSERT_EQ(frame.drawFlags.size(), 7u);
  // Only the fourth draw, the activation's turn, is flagged.
  EXPECT_THAT(frame.drawFlags, ElementsAre(0u, 0u, 0u, kFrameAfterIdle, 0u, 0u, 0u));
}

TEST(FrameMessages, RunWhileInactiveKeepsDrawingWithoutPresenting) {
  HeadlessRun run("inactive", "deactivate\nframes 3\n");
  AppFrameConfig config = EntryConfig();
  config.runWhileInactive = 1;
  RecordingFrame frame(config);
  ASSERT_EQ(frame.Run(), 0);
  // The deactivation's turn plus three frames make four draws, but only one present happens.
  EXPECT_EQ(frame.drawFlags.size(), 4u);
  EXPECT_EQ(frame.presentsAtExit, 1);
}

TEST(FrameMessages, StayOnDeactivationDoesNotSuspend) {
  HeadlessRun run("stay", "deactivate\nframes 2\ndown 4 4\nmove 5 5\nup 5 5\n");
  AppFrameConfig config = EntryConfig();
  config.stayOnDeactivation = 1;
  RecordingFrame frame(config);
  ASSERT_EQ(frame.Run(), 0);
  // No suspend line appears, and the move is delivered.
  EXPECT_THAT(InputOnly(frame.log), ElementsAre("down 4,4", "move 5,5", "up 5,5"));
}

TEST(FrameMessages, DoubleClicksOnlyWhenTheClassAsksForThem) {
  const char* script = "tap 50 50\ntap 51 52\n";
  {
    HeadlessRun run("double-off", script);
    RecordingFrame frame(EntryConfig());
    ASSERT_EQ(frame.Run(), 0);
    EXPECT_THAT(InputOnly(frame.log), ElementsAre("down 50,50", "up 50,50", "down 51,52", "up 51,52"));
  }
  {
    HeadlessRun run("double-on", script);
    AppFrameConfig config = EntryConfig();
    config.doubleClick = 1;
    RecordingFrame frame(config);
    ASSERT_EQ(frame.Run(), 0);
    // The second tap, one and two pixels from the first, comes as a double tap in place of its
    // down.
    EXPECT_THAT(InputOnly(frame.log), ElementsAre("down 50,50", "up 50,50", "double 51,52", "up 51,52"));
  }
}

TEST(FrameMessages, LostSurfacesAreRecreatedAndFlagged) {
  HeadlessRun run("lost", "frames 4\n");
  RecordingFrame frame(EntryConfig());
  // dynamic_cast to a reference throws std::bad_cast if the backend is not headless. Losing the
  // surfaces during draw 2 makes CreateDisplayResources run again and flags draw 3.
  frame.onDraw = [&frame](int number, KitSurface&) {
    if (number == 2)
      dynamic_cast<platform::HeadlessBackend&>(*platform::AppWindowBackend(frame.GetWindow()))
          .SimulateSurfacesLost();
    return kKitOk;
  };
  ASSERT_EQ(frame.Run(), 0);
  EXPECT_EQ(frame.createDisplayResourcesCalls, 2);
  EXPECT_THAT(frame.drawFlags, ElementsAre(0u, 0u, kFrameSurfacesRestored, 0u));
}

TEST(FrameMessages, DisplayModeChangeTurnsBufferPointsAndKeys) {
  HeadlessRun run("mode", "frames 1\ntap 10 20\npress up\n");
  RecordingFrame frame(EntryConfig());
  frame.onInit = [](RecordingFrame& f) { f.RequestDisplayMode(kOrientation90); };
  ASSERT_EQ(frame.Run(), 0);
  EXPECT_THAT(frame.log, IsSupersetOf({"display resources 480x640", "display resources 640x480"}));
  // The buffer's top lies along the screen's right edge: screen (10, 20) is
  // buffer (20, 480 - 1 - 10).
  EXPECT_THAT(InputOnly(frame.log), ElementsAre("down 20,469", "up 20,469", "press 38", "release 38"));
  // "press up" is still logged as 38, but the turned list now holds 0x27 as up.
  EXPECT_EQ(frame.lastKeys.up, 0x27u);
}

// A new display mode gives a black back buffer without a clip, whether it
// keeps the buffer's size (reused) or turns it (made anew).
TEST(FrameMessages, DisplayModeChangeLeavesABlackBufferWithoutClip) {
  HeadlessRun run("mode-black", "frames 4\n");
  RecordingFrame frame(EntryConfig());
  std::vector<std::string> seen;
  // Each draw records the size, the non-zero pixel count and the clip width, then paints white and
  // clips to 10x10. A zero count and a full-width clip must therefore come from the mode change.
  // Draw 2 follows the portrait request (480x640 kept) and draw 3 follows the turn to 640x480.
  frame.onDraw = [&](int number, KitSurface& back) {
    size_t lit = 0;
    for (int32_t i = 0; i < back.GetWidth() * back.GetHeight(); ++i) lit += back.PixelData()[i] != 0;
    const Rect clip = back.GetClipRect();
    seen.push_back(std::to_string(back.GetWidth()) + "x" + std::to_string(back.GetHeight()) + " lit " +
                   std::to_string(lit) + " clip " + std::to_string(clip.right - clip.left));
    back.FillArea(nullptr, 0xFFFFFF);
    const Rect small{0, 0, 10, 10};
    back.SetClipRect(&small);
    if (number == 1) frame.RequestDisplayMode(kOrientationPortrait);
    if (number == 2) frame.RequestDisplayMode(kOrientation90);
    return kKitOk;
  };
  ASSERT_EQ(frame.Run(), 0);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[1], "480x640 lit 0 clip 480");
  EXPECT_EQ(seen[2], "640x480 lit 0 clip 640");
}

TEST(FrameMessages, EveryOrientationShowsAStylusPointUnderTheStylus) {
  // A pixel drawn where the stylus maps to must appear on the screen at the
  // stylus: presenting and mapping turn the same way.
  for (uint32_t mode : {kOrientationPortrait, kOrientation90, kOrientation270, kOrientation180}) {
    HeadlessRun run("orientation-" + std::to_string(mode), "frames 2\n");
    RecordingFrame frame(EntryConfig());
    frame.onInit = [mode](RecordingFrame& f) { f.RequestDisplayMode(mode); };
    frame.onDraw = [&frame](int, KitSurface& back) {
      back.FillArea(nullptr, 0);
      const Point p = frame.GetDisplay()->MapStylusPoint(30, 7);
      back.WritePixel(p.x, p.y, 0x00FFFFFF);
      return kKitOk;
    };
    ASSERT_EQ(frame.Run(), 0);
    ASSERT_EQ(frame.screenAtExit.size(), 480u * 640u);
    size_t lit = 0;
    for (uint16_t pixel : frame.screenAtExit) lit += pixel != 0;
    EXPECT_EQ(lit, 1u) << mode;
    // The screen is 480 wide, so screen (30, 7) is index 7 × 480 + 30 = 3390. The white written
    // reads back as 16-bit 0xFFFF.
    EXPECT_EQ(frame.screenAtExit[7 * 480 + 30], 0xFFFF) << mode;
  }
}

TEST(FrameMessages, SecondStartRaisesTheFirstAndWritesNothing) {
  HeadlessRun run("second", "frames 3\n");
  RecordingFrame first(EntryConfig());
  // The test plays the first copy: it holds the lock under the root.
  platform::SingleInstance running;
  ASSERT_EQ(running.Acquire(run.Root(), "Recorder WndCls"), platform::SingleInstance::Result::Acquired);
  // Listed after acquiring, so the lock's own files appear in both lists.
  std::vector<std::filesystem::path> before;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Root())) before.push_back(entry.path());

  RecordingFrame second(EntryConfig());
  EXPECT_EQ(second.Run(), 0);
  // With the lock held, the second start runs no hook, asks the holder to raise, and changes no
  // file.
  EXPECT_TRUE(second.log.empty());
  EXPECT_TRUE(running.TakeRaiseRequest());
  std::vector<std::filesystem::path> after;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Root())) after.push_back(entry.path());
  EXPECT_EQ(before, after);

  // Once the first copy is gone, a start runs normally.
  running.Release();
  // With the lock released, the earlier frame runs its full script.
  EXPECT_EQ(first.Run(), 0);
  EXPECT_EQ(first.drawFlags.size(), 3u);
}

}  // namespace
}  // namespace qm::test

// The application's life in this process, where a test can look between
// the start-up and the first frame and after the end: what a first start
// has written and made before the first frame, a second start-up call that
// builds and reads nothing, the single-instance lock held until the
// application is gone, a start without its skin, a start without a key pad,
// and a teardown that leaves the process as fresh as it found it.

#include <gtest/gtest.h>

#include "math/Settings.h"
#include "platform/SingleInstance.h"
#include "platform/WantedPoint.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/ui/frame/ProcessSupport.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/text/TextRenderer.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ApplicationLifecycle, AFirstStartHasWrittenItsSettingsAndMadeTheTourScreensBeforeTheFirstFrame) {
  InProcessRun run("first-start", "frames 2\n", ProgramStart::AsPrepared);
  std::vector<std::string> linesAtFirstFrame;
  bool tourScreensMade = false, tourPending = false;
  {
    WatchedApplication app;
    app.onFrame = [&](int frame) {
      if (frame != 1) return;
      linesAtFirstFrame = FileLines(run.Settings());
      const AppScreens& screens = app.Screens();
      tourScreensMade = screens.grapher && screens.dataEditor && screens.formulas && screens.finance;
      tourPending = gWelcomeTourPending;
    };
    ASSERT_EQ(app.Run(), 0);
  }
  // The defaults with the tour recorded as done (entry 23); the tour itself
  // is pending for this run only.
  ASSERT_EQ(linesAtFirstFrame.size(), 36u);
  std::vector<std::string> defaults;
  std::istringstream in(ReturningUserSettings());
  for (std::string line; std::getline(in, line);) defaults.push_back(line);
  EXPECT_EQ(linesAtFirstFrame, defaults);
  EXPECT_EQ(linesAtFirstFrame[33], "0");
  EXPECT_TRUE(tourPending);
  EXPECT_TRUE(tourScreensMade);
  EXPECT_EQ(ReadText(run.Root() / "registry"), "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:1\n");
}

TEST(ApplicationLifecycle, ASecondStartUpCallBuildsNothingAndReadsNoFile) {
  // The display reports lost surfaces after the first frame; the frame
  // calls the start-up again.
  InProcessRun run("lost-surfaces", "frames 4\n");
  const CalculatorScreen* calculator = nullptr;
  const CaptureScreen* capture = nullptr;
  const MenuBar* menuBar = nullptr;
  bool same = false;
  int precisionAfter = 0;
  {
    WatchedApplication app;
    app.onFrame = [&](int frame) {
      if (frame == 1) {
        calculator = app.Screens().calculator.get();
        capture = app.Screens().capture.get();
        menuBar = gMenuBar;
        // A file read again would bring this precision in.
        std::string changed = ReturningUserSettings();
        changed.replace(changed.find("\n-1\n"), 4, "\n7\n");
        WriteText(run.Settings(), changed);
        app.Backend()->SimulateSurfacesLost();
      }
      if (frame == 3) {
        same = app.Screens().calculator.get() == calculator && app.Screens().capture.get() == capture &&
               gMenuBar == menuBar;
        precisionAfter = gPrecision;
      }
    };
    ASSERT_EQ(app.Run(), 0);
    EXPECT_GE(app.frames, 3);
  }
  EXPECT_TRUE(same);
  EXPECT_EQ(precisionAfter, -1);
}

TEST(ApplicationLifecycle, TheLockIsHeldUntilTheApplicationIsGone) {
  InProcessRun run("lock", "frames 1\n");
  auto app = std::make_unique<WatchedApplication>();
  ASSERT_EQ(app->Run(), 0);
  // The window is gone, the screens have not saved yet: a start now must
  // find this one running.
  platform::SingleInstance later;
  EXPECT_EQ(later.Acquire(run.Root(), "Quenmoral WndCls"), platform::SingleInstance::Result::OtherRunning);
  app.reset();
  EXPECT_EQ(later.Acquire(run.Root(), "Quenmoral WndCls"), platform::SingleInstance::Result::Acquired);
}

TEST(ApplicationLifecycle, TheTeardownSetsEveryGlobalBackAndASecondApplicationStartsAfresh) {
  InProcessRun run("fresh-again", "frames 2\n", ProgramStart::Returning, "480x640");
  {
    WatchedApplication app;
    ASSERT_EQ(app.Run(), 0);
    EXPECT_TRUE(gVgaSkin);
  }
  int x = 0, y = 0;
  EXPECT_EQ(gMenuBar, nullptr);
  EXPECT_EQ(gKeyPad, nullptr);
  EXPECT_EQ(gKeyboard, nullptr);
  EXPECT_EQ(gDataEditor, nullptr);
  EXPECT_EQ(gMakeDataEditor, nullptr);
  EXPECT_EQ(gTextRenderer, nullptr);
  EXPECT_EQ(gComplexVariables, nullptr);
  EXPECT_EQ(gEvalVariables, nullptr);
  EXPECT_FALSE(platform::GetWantedPoint(x, y));
  EXPECT_FALSE(gVgaSkin || gLowResOnVga || gLowResSkinOnVga || gLandscape);
  EXPECT_EQ(gSkinSpacing, 18);
  EXPECT_EQ(gMenuTextOffsetX, 9);
  EXPECT_FALSE(TutorialFrame::GetInstance().IsActive());
  EXPECT_FALSE(gWelcomeTourActive);

  // The same process again, now on the small screen: it starts and draws
  // as a fresh process would.
  InProcessRun second("fresh-again-small", "frames 2\n", ProgramStart::Returning, "240x320");
  WatchedApplication app;
  bool small = false;
  app.onFrame = [&](int) { small = !gVgaSkin && gSkinSpacing == 18 && gKeyPad != nullptr; };
  ASSERT_EQ(app.Run(), 0);
  EXPECT_GE(app.frames, 2);
  EXPECT_TRUE(small);
}

TEST(ApplicationLifecycle, AStartWithoutItsSkinEndsWithAMessageThatNamesIt) {
  InProcessRun run("no-skin", "frames 1\n");
  std::filesystem::remove(run.Root() / "Program Files" / "Quenmoral" / "manifold");
  std::u16string error;
  int status = 0;
  {
    WatchedApplication app;
    status = app.Run();
    error = app.GetErrorText();
    EXPECT_EQ(app.frames, 0);
  }
  EXPECT_NE(status, 0);
  EXPECT_NE(error.find(u"\"manifold\""), std::u16string::npos);
  // Ended before anything was read: the registry is left alone.
  EXPECT_FALSE(std::filesystem::exists(run.Root() / "registry"));
}

TEST(ApplicationLifecycle, WithoutAKeyPadTheWorkAreaEndsAtTheMenuBar) {
  // The pad goes after the first frame; the keyboard item and the
  // programs with and without a pad still work.
  InProcessRun run("no-pad", "frames 1\ntap 237 622\nframes 2\ntap 330 622\ntap 100 18\nframes 2\ntap 180 18\n",
                   ProgramStart::Returning, "480x640");
  int32_t workBottom = 0, menuTop = 0;
  {
    WatchedApplication app;
    app.onFrame = [&](int frame) {
      if (frame == 1) app.GetSkin().ReleaseKeyPad();
      if (frame == 2) {
        workBottom = app.WorkArea().bottom;
        menuTop = gMenuBar->y;
      }
    };
    ASSERT_EQ(app.Run(), 0);
  }
  EXPECT_EQ(workBottom, menuTop);
}

}  // namespace
}  // namespace qm::test

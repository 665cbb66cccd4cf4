// Every scripted tutorial on the two landscape screens, in the application
// running in this process, walked twice: by doing what each step asks
// ("tap-allowed", typing included) and by the band's next arrow (the right
// key). A step is checked as the user sees it, on every frame whose step,
// band, area and work area are those of the frame before (the screen has
// followed the band): the band lies on the screen below the program bar,
// it covers no row of the area the step lets the user tap (only the band's
// own arrow or close box lies on it), and the area is not cut by the
// program bar. Every step of every tutorial is seen so by one of the walks.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "tests/app/shell/GrapherSteps.h"
#include "tools/calculator/CalculatorScreen.h"
#include "tools/dataeditor/DataEditorScreen.h"
#include "tools/finance/FinanceScreen.h"
#include "tools/formulas/FormulasScreen.h"
#include "tools/shell/ShellGlobals.h"
#include "ui/draw/Draw.h"
#include "ui/tutorial/TutorialFrame.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

AppScreens& S(WatchedApplication& app) { return app.Screens(); }
Step Help() { return MenuBarHit(MenuBar::kHitHelp); }

struct TutorialCase {
  std::string name;
  // The taps that start it; none for the welcome tour, which a first start
  // runs.
  std::vector<Step> launch;
  ProgramStart start = ProgramStart::Returning;
};

Step Launcher(std::function<const GoButtonRow&(WatchedApplication&)> row) {
  return Tap([row](WatchedApplication& app) { return row(app).button.GetRect(); });
}

std::vector<TutorialCase> Tutorials() {
  std::vector<TutorialCase> out;
  for (int32_t i = 0; i < CalculatorScreen::kTutorialCount; ++i)
    out.push_back({"calculator tutorial " + std::to_string(i),
                   {Enter(kProgramCalculator), Help(),
                    Launcher([i](WatchedApplication& app) -> const GoButtonRow& {
                      return S(app).calculator->TutorialRow(i);
                    })}});
  out.push_back({"Creating List Sets",
                 {Enter(kProgramDataEditor), Help(),
                  Launcher([](WatchedApplication& app) -> const GoButtonRow& { return S(app).dataEditor->tutorialRow; })}});
  out.push_back({"Finding the Interest Rate",
                 {Enter(kProgramFinance), Help(), Launcher([](WatchedApplication& app) -> const GoButtonRow& {
                    return S(app).finance->TutorialLauncher();
                  })}});
  out.push_back({"Using Formulas",
                 {Enter(kProgramFormulas), Help(), Launcher([](WatchedApplication& app) -> const GoButtonRow& {
                    return S(app).formulas->TutorialRow();
                  })}});
  for (int32_t i = 0; i < graphscreen::kTutorialCount; ++i)
    out.push_back({"grapher tutorial " + std::to_string(i),
                   {Enter(kProgramGraphing), Help(), Launcher([i](WatchedApplication& app) -> const GoButtonRow& {
                      return Grapher(app).launchers[static_cast<size_t>(i)];
                    })}});
  out.push_back({"welcome tour", {}, ProgramStart::AsPrepared});
  return out;
}

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
std::string Show(const Rect& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + "}";
}

// One frame as the checks read it.
struct Seen {
  int32_t step = -1;
  Rect band, allowed, work;
  bool operator==(const Seen& o) const {
    return step == o.step && Same(band, o.band) && Same(allowed, o.allowed) && Same(work, o.work);
  }
};

void ExpectClear(const Seen& seen, const TutorialFrame& frame, int32_t screenHeight) {
  SCOPED_TRACE("step " + std::to_string(seen.step) + ", band " + Show(seen.band) + ", area " + Show(seen.allowed) +
               ", work area " + Show(seen.work));
  EXPECT_GE(seen.band.top, seen.work.top) << "the band runs under the program bar";
  EXPECT_LE(seen.band.bottom, screenHeight) << "the band runs past the screen's foot";
  const bool ownButton = Same(seen.allowed, frame.nextArrow.GetRect()) || Same(seen.allowed, frame.closeBox.GetRect());
  if (IsEmpty(seen.allowed) || ownButton) return;
  EXPECT_TRUE(seen.band.bottom <= seen.allowed.top || seen.band.top >= seen.allowed.bottom)
      << "the band covers the step's area";
  EXPECT_FALSE(seen.allowed.top < seen.work.top && seen.allowed.bottom > seen.work.top)
      << "the program bar cuts the step's area";
}

// The steps the walk checked; count is the tutorial's step count.
std::set<int32_t> Walk(const TutorialCase& tutorial, const std::string& screen, int32_t screenHeight, bool byArrows,
                       int32_t& count) {
  std::string script = "frames " + std::to_string(tutorial.launch.size() + 4) + "\n";
  for (int k = 0; k < (byArrows ? 40 : 90); ++k) script += byArrows ? "press right\nframes 2\n" : "tap-allowed\nframes 2\n";
  InProcessRun run("tutorial-bands-landscape", script, tutorial.start, screen);
  std::set<int32_t> checked;
  Seen last, lastChecked;
  {
    WatchedApplication app;
    app.onFrame = [&](int frameNumber) {
      const TutorialFrame& frame = TutorialFrame::GetInstance();
      // The tour's close starts the calculator's first tutorial, which has
      // its own case.
      const bool shown = gTutorialFrame != nullptr && gTutorialFrame->IsActive() &&
                         (tutorial.start == ProgramStart::Returning || gWelcomeTourActive);
      if (shown) {
        const Seen seen{frame.GetCurrentStep(), frame.GetBandRect(), gAllowedInputRect,
                        app.GetWorkArea(GetTargetWidth())};
        if (seen == last && !(seen == lastChecked)) {
          lastChecked = seen;
          ExpectClear(seen, frame, screenHeight);
          checked.insert(seen.step);
          count = frame.stepCount;
        }
        last = seen;
      } else {
        last = Seen{};
      }
      // The user acts after the frame is seen.
      RunStep(tutorial.launch, app, frameNumber);
    };
    EXPECT_EQ(app.Run(), 0);
  }
  return checked;
}

struct ScreenCase {
  const char* name;
  const char* size;
  int32_t height;
};

class TutorialBandsLandscape : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TutorialBandsLandscape, EveryStepLeavesItsAreaInSightUnderABandOnTheScreen) {
  const ScreenCase& c = GetParam();
  for (const TutorialCase& tutorial : Tutorials()) {
    SCOPED_TRACE(tutorial.name);
    int32_t count = 0;
    std::set<int32_t> checked;
    for (const bool byArrows : {false, true}) {
      SCOPED_TRACE(byArrows ? "walked by the next arrow" : "walked by doing what each step asks");
      checked.merge(Walk(tutorial, c.size, c.height, byArrows, count));
    }
    ASSERT_GT(count, 0) << "the tutorial never ran";
    for (int32_t step = 0; step < count; ++step) EXPECT_TRUE(checked.count(step) == 1) << "step " << step << " unseen";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialBandsLandscape,
                         ::testing::Values(ScreenCase{"landscape", "640x480", 480},
                                           ScreenCase{"small_landscape", "320x240", 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

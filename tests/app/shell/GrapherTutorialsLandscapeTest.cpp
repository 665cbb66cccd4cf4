// The grapher's seven tutorials on the two landscape screens, walked by
// doing what each step asks (tap-allowed taps the area the step allows,
// typing through its hints): each runs without a fault and gets as far as
// the same walk gets on the small portrait screen, so its areas, which are
// read from the controls, stay on the controls the landscape layout moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/app/shell/GrapherSteps.h"
#include "tests/app/shell/InProcessApplication.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {
namespace {

constexpr int kTaps = 40;

// The last step the walk reached (-1: the tutorial never ran).
int FurthestStep(int32_t tutorial, const std::string& screen) {
  const std::vector<Step> steps{
      Enter(kProgramGraphing), MenuBarHit(MenuBar::kHitHelp),
      Tap([tutorial](WatchedApplication& app) {
        return Grapher(app).launchers[static_cast<size_t>(tutorial)].button.GetRect();
      })};
  std::string script = "frames " + std::to_string(steps.size() + 1) + "\n";
  for (int k = 0; k < kTaps; ++k) script += "tap-allowed\nframes 1\n";
  InProcessRun run("grapher-tutorial-landscape", script, ProgramStart::Returning, screen);
  int furthest = -1;
  {
    WatchedApplication app;
    app.onFrame = [&](int frame) {
      RunStep(steps, app, frame);
      if (gTutorialFrame != nullptr && gTutorialFrame->IsActive())
        furthest = std::max(furthest, gTutorialFrame->GetCurrentStep());
    };
    EXPECT_EQ(app.Run(), 0);
  }
  return furthest;
}

class GrapherTutorialsLandscape : public ::testing::TestWithParam<const char*> {};

TEST_P(GrapherTutorialsLandscape, EachWalkGetsAsFarAsOnThePortraitScreen) {
  for (int32_t tutorial = 0; tutorial < graphscreen::kTutorialCount; ++tutorial) {
    SCOPED_TRACE("tutorial " + std::to_string(tutorial));
    const int portrait = FurthestStep(tutorial, "240x320");
    ASSERT_GT(portrait, 0);
    EXPECT_GE(FurthestStep(tutorial, GetParam()), portrait);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GrapherTutorialsLandscape, ::testing::Values("640x480", "320x240"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3) == "640" ? "Landscape" : "SmallLandscape"; });

}  // namespace
}  // namespace qm::test

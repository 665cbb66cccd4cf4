// "Using Formulas" in the program, frame by frame: walked by the next arrow
// and by doing what each step asks, every frame's band shows one step's
// number with that same step's text, also on the frame a step is done.

#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

constexpr int kSteps = 7;

// The band's text of each step as the log writes it (line breaks "\n").
const std::string kStepTexts[kSteps] = {
    "This tutorial will teach you how to use the Formulas section of Quenmoral.\\n\\n[green]Tap next or press "
    "right to continue.[/]",
    "Enter the expression [yellow]6+6[/].",
    "Tap [yellow]Enter[/] to select the next textbox.",
    "Enter the expression [yellow]589[/].",
    "Tap [yellow]Enter[/] to select the next textbox.",
    "Enter the expression [yellow]-89/2[/].",
    "You've finished this tutorial!\\n\\n[green]Tap the close button to exit.[/]",
};

using FormulasTutorialHost = TutorialHostTest;

TEST_P(FormulasTutorialHost, EveryFrameShowsOneStepsNumberAndText) {
  const std::string start = TapIcon(kProgramFormulas) + OpenTutorial(0);
  const struct {
    const char* how;
    std::string walk;
  } walks[] = {{"next", PressNext(kSteps - 1)}, {"doing", "tap-allowed 16\n"}};
  for (const auto& w : walks) {
    SCOPED_TRACE(w.how);
    const AppRun run = RunTutorialHost(std::string("formulas-band-") + w.how, start + w.walk);
    ASSERT_EQ(run.exit, 0) << run.output;
    const std::vector<HostState> states = States(run);
    int reached = -1;
    for (const HostState& state : states) {
      if (state.step < 0) continue;
      ASSERT_LT(state.step, kSteps);
      EXPECT_EQ(state.bandText, kStepTexts[state.step]) << "step " << state.step;
      reached = std::max(reached, state.step);
    }
    EXPECT_EQ(reached, kSteps - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, FormulasTutorialHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

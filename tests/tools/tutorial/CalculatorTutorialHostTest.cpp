// The calculator's tutorials walked on the screen host: with the next arrow
// only, by doing what each step asks (tapping its area, typing through the
// hints), and back again step by step.

#include "tests/tools/tutorial/TutorialHostSupport.h"

namespace qm::test {
namespace {

class CalculatorTutorialHost : public TutorialHostTest {};

TEST_P(CalculatorTutorialHost, BasicsByNext) {
  const AppRun run = RunTutorialHost("basics-next", OpenTutorial(1) + PressNext(8) + "frames 2\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().step, 8) << states.back().text;
  EXPECT_EQ(states.back().rows, (std::vector<std::string>{"3+6*2-4", "11", Utf8(u"\u0087(9)"), "3", ""}));
}

TEST_P(CalculatorTutorialHost, BasicsByDoing) {
  const AppRun run = RunTutorialHost("basics-do", OpenTutorial(1) + "tap-allowed 60\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<HostState> states = States(run);
  ASSERT_GE(states.size(), 2u);
  const HostState& finished = states[states.size() - 2];
  EXPECT_EQ(finished.step, 8) << finished.text;
  EXPECT_EQ(finished.rows, (std::vector<std::string>{"3+6*2-4", "11", Utf8(u"\u0087(9)"), "3", ""}));
  // The last tap closed the frame.
  EXPECT_EQ(states.back().step, -1);
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorTutorialHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test

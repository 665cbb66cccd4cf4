// "Graphing 2D Equations" and "Graphing 3D Equations" through the program:
// the steps' texts and bands, walks by the arrows and by doing each step,
// and what each leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphTutorialFixture.h"

namespace qm::test {
namespace {

using EquationTutorialsTest = GraphTutorialTest;

TEST_P(EquationTutorialsTest, TheFirstStepsOf2DAddAFunctionGraphAsTapped) {
  const AppRun run = RunTutorial("first-2d", StartTutorial(0) + PressNext(1) + TapAllowed(2) + "type x^2\nframes 2\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  const std::vector<GraphState> states = States(run);
  const std::vector<const GraphState*> first = FirstOfEachStep(states, 9);
  ASSERT_NE(first[1], nullptr);
  EXPECT_EQ(first[1]->bandText, "Tap the [yellow]+[/] button to add a 2D graph to plot.");
  EXPECT_EQ(first[1]->Get("addmenus"), "000");
  ASSERT_NE(first[2], nullptr);
  EXPECT_EQ(first[2]->Get("addmenus"), "110");
  ASSERT_NE(first[3], nullptr);
  ASSERT_EQ(first[3]->graphs2D.size(), 1u);
  EXPECT_EQ(first[3]->Get("addmenus"), "000");
  const GraphState last = LastTutorialState(states);
  EXPECT_EQ(last.step, 4);
  ASSERT_EQ(last.graphs2D.size(), 1u);
  EXPECT_EQ(last.graphs2D[0], "0 FFFFFF 1 x^2");
}

INSTANTIATE_TEST_SUITE_P(Skins, EquationTutorialsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

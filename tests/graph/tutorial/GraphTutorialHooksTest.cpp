// The shared tutorial hooks and the grapher's targets on what is missing: without a screen, on a
// screen without graphs, with closed menus and pickers and a colour the
// palette does not hold, every area is empty, every check false and every
// action harmless.
#include <gtest/gtest.h>

#include <string>

#include "../screen/GraphScreenFixture.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "graph/tutorial/GraphTutorialHost.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {
namespace {

using namespace tutorial;

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

const AreaRef kAreasOfNothing[] = {TargetRow(kEquationMenu, 0),  TargetRow(kStatMenu, 0), TargetRow(kMenu3D, 0),
                                   TargetRow(kEquationMenu, 99), TargetRow(kMenu3D, -1),  TargetRow(kGraphColor, 0x123456)};
const Condition kChecksOfNothing[] = {CustomCondition(WindowMoved2D), TargetOpen(kPlot2D), TargetOpen(kEquationMenu),
                                      TargetOpen(kMenu3D),            TargetOpen(kGraphColor), TargetOpen(kMode3D)};
const Action kActions[] = {CloseTarget(kPlot2D),           CloseTarget(kPlot3D),           CustomAction(EmptyRow0Of2D),
                           CustomAction(EmptyRow0Of3D),    CustomAction(RemoveGraph0Of2D), CustomAction(RemoveGraph0Of3D),
                           CloseTarget(kGraphColor),       CloseTarget(kEquationMenu),     CustomAction(View2DStandard),
                           CustomAction(Rotations20)};

class GraphTutorialHooksTest : public GraphScreenTest {};

TEST_P(GraphTutorialHooksTest, WithoutAScreenNothingIsReachedOrDone) {
  TutorialContext context{TutorialFrame::GetInstance()};
  for (const AreaRef& area : kAreasOfNothing) EXPECT_TRUE(Empty(ResolveArea(area, context)));
  EXPECT_TRUE(Empty(ResolveArea(TargetRow(kStrip2D, graphscreen::kCellAdd), context)));
  EXPECT_TRUE(Empty(DragArea2D(context)));
  EXPECT_TRUE(Empty(DragArea3D<26>(context)));
  for (const Condition& check : kChecksOfNothing) EXPECT_FALSE(ConditionHolds(check, context));
  EXPECT_FALSE(ConditionHolds(TargetClosed(kEquationMenu), context));
  EXPECT_FALSE(RotationChanged3D(context));
  EXPECT_EQ(SelectedRow0Of2D(context), nullptr);
  EXPECT_EQ(SelectedRow0Of3D(context), nullptr);
  for (const Action& action : kActions) RunAction(action, context);
  RunAction(OpenTarget(kPlot2D), context);
  RunAction(PickRow(kGraphColor, 0x00FF00), context);
}

TEST_P(GraphTutorialHooksTest, OnAnEmptyScreenMissingGraphsRowsAndCellsGiveNothing) {
  Screen().OnEnter();
  GraphTutorialHost host(Screen());
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  for (const AreaRef& area : kAreasOfNothing) EXPECT_TRUE(Empty(ResolveArea(area, context)));
  for (const Condition& check : kChecksOfNothing) EXPECT_FALSE(ConditionHolds(check, context));
  EXPECT_EQ(SelectedRow0Of2D(context), nullptr);
  EXPECT_EQ(SelectedRow0Of3D(context), nullptr);
  for (const Action& action : kActions) RunAction(action, context);
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  EXPECT_EQ(Screen().Count3D(), 0);
  // A palette colour that is held gives its cell; the drag areas lie
  // inside the plot areas.
  EXPECT_FALSE(Empty(ResolveArea(TargetRow(kGraphColor, 0x00FF00), context)));
  EXPECT_FALSE(Empty(DragArea2D(context)));
  EXPECT_FALSE(Empty(DragArea3D<30>(context)));
}

// The targets of controls the screen does not have now (no scatter plot,
// the 3D options closed): neither open nor closed, no area, and opening,
// closing or picking changes nothing.
TEST_P(GraphTutorialHooksTest, TargetsOfMissingControlsAreAbsent) {
  Screen().OnEnter();
  GraphTutorialHost host(Screen());
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  for (Target target : {kOptionsColour1, kXList, kYList, kPointColour, kLineColour, kConnect, kRegression, kValuesView}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(host.StateOf(target), TutorialHost::TargetState::kAbsent);
    EXPECT_TRUE(Empty(ResolveArea(TargetArea(target), context)));
    EXPECT_TRUE(Empty(ResolveArea(TargetRow(target, 0), context)));
    for (const Action& action : {OpenTarget(target), CloseTarget(target), PickRow(target, 0)}) RunAction(action, context);
    EXPECT_EQ(host.StateOf(target), TutorialHost::TargetState::kAbsent);
  }
  EXPECT_FALSE(Screen().displayOptions.IsOpen());
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphTutorialHooksTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

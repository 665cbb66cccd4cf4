// The shared tutorial hooks on what is missing: without a screen, on a
// screen without graphs, with closed menus and pickers and a colour the
// palette does not hold, every area is empty, every check false and every
// action harmless.
#include <gtest/gtest.h>

#include <string>

#include "../screen/GraphScreenFixture.h"
#include "graph/tutorial/GraphTutorialHooks.h"
#include "ui/tutorial/TutorialFrame.h"

namespace qm::test {
namespace {

using namespace tutorial;

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

using AreaHook = Rect (*)(TutorialContext&);
using CheckHook = bool (*)(TutorialContext&);
using ActionHook = void (*)(TutorialContext&);

const AreaHook kAreasOfNothing[] = {EquationMenuRow<0>, StatMenuRow<0>, Menu3DRow<0>, EquationMenuRow<99>,
                                Menu3DRow<-1>,      GraphColorCell<0x123456>};
const CheckHook kChecksOfNothing[] = {WindowMoved2D, Plotted, AddMenuOpen2D, AddMenuOpen3D, GraphPaletteOpen, Mode3D};
const ActionHook kActions[] = {ClosePlot2D,     ClosePlot3D,     EmptyRow0Of2D,    EmptyRow0Of3D,  RemoveGraph0Of2D,
                           RemoveGraph0Of3D, CloseGraphPalette, CloseAddMenus, View2DStandard, Rotations20};

class GraphTutorialHooksTest : public GraphScreenTest {};

TEST_P(GraphTutorialHooksTest, WithoutAScreenNothingIsReachedOrDone) {
  TutorialContext context{TutorialFrame::GetInstance()};
  for (AreaHook area : kAreasOfNothing) EXPECT_TRUE(Empty(area(context)));
  EXPECT_TRUE(Empty(AddCell2D(context)));
  EXPECT_TRUE(Empty(DragArea2D(context)));
  EXPECT_TRUE(Empty(DragArea3D<26>(context)));
  for (CheckHook check : kChecksOfNothing) EXPECT_FALSE(check(context));
  EXPECT_FALSE(EquationMenuClosed(context));
  EXPECT_FALSE(RotationChanged3D(context));
  EXPECT_EQ(SelectedRow0Of2D(context), nullptr);
  EXPECT_EQ(SelectedRow0Of3D(context), nullptr);
  for (ActionHook action : kActions) action(context);
  Plot2D(context);
  SetGraphColor<0x00FF00>(context);
}

TEST_P(GraphTutorialHooksTest, OnAnEmptyScreenMissingGraphsRowsAndCellsGiveNothing) {
  Screen().OnEnter();
  GraphTutorialHost host(Screen());
  TutorialContext context{TutorialFrame::GetInstance(), &host};
  for (AreaHook area : kAreasOfNothing) EXPECT_TRUE(Empty(area(context)));
  for (CheckHook check : kChecksOfNothing) EXPECT_FALSE(check(context));
  EXPECT_EQ(SelectedRow0Of2D(context), nullptr);
  EXPECT_EQ(SelectedRow0Of3D(context), nullptr);
  for (ActionHook action : kActions) action(context);
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  EXPECT_EQ(Screen().Count3D(), 0);
  // A palette colour that is held gives its cell; the drag areas lie
  // inside the plot areas.
  EXPECT_FALSE(Empty(GraphColorCell<0x00FF00>(context)));
  EXPECT_FALSE(Empty(DragArea2D(context)));
  EXPECT_FALSE(Empty(DragArea3D<30>(context)));
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphTutorialHooksTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

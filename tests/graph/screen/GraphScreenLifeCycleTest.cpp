// The graph screen's life cycle in this process: the engine's tables built
// and freed with every screen, the rasteriser's pitches, a screen made
// for the welcome tour that leaves the focus alone, entering, the pad and
// page rules the shell asks for, and the plot modes holding no focus.
#include <gtest/gtest.h>

#include <string>

#include "GraphScreenFixture.h"
#include "graph/engine3d/Rasterizer.h"
#include "graph/engine3d/StrokeFont.h"
#include "graph/engine3d/TrigTables.h"
#include "graph/plot2d/PlotView2D.h"
#include "ui/bars/TabControl.h"
#include "ui/draw/Draw.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using GraphScreenLifeCycleTest = GraphScreenTest;

TEST_P(GraphScreenLifeCycleTest, EveryScreenBuildsTheEngineTablesAndFreesThem) {
  const int32_t width = GetParam().width, height = GetParam().height;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(screen);
    EXPECT_NE(gSinTable, nullptr);
    EXPECT_NE(gCosTable, nullptr);
    EXPECT_NE(gStrokeGlyphs, nullptr);
    EXPECT_EQ(gStrokeUnit, 512);
    EXPECT_EQ(gRasterWidth, width);
    EXPECT_EQ(gRasterHeight, height);
    EXPECT_EQ(PlotView2D::GetPlotTextRenderer(), skin.skin.Renderer());
    screen.reset();
    EXPECT_EQ(gSinTable, nullptr);
    EXPECT_EQ(gCosTable, nullptr);
    EXPECT_EQ(gStrokeGlyphs, nullptr);
    EXPECT_EQ(gRasterWidth, 0);
    EXPECT_TRUE(gDepthBuffer.empty());
    EXPECT_EQ(PlotView2D::GetPlotTextRenderer(), nullptr);
    Make();
  }
}

TEST_P(GraphScreenLifeCycleTest, ThePitchesDecideWhereTheRasteriserWrites) {
  // Built with the back buffer's own pitches (a plain array) and the
  // target unlocked, the rasteriser writes straight into the buffer.
  EXPECT_FALSE(skin.back.IsLocked());
  EXPECT_TRUE(gRasterPixels.empty());
  // Without pitches (no target could be locked) it keeps pixels of its own.
  screen.reset();
  screen = std::make_unique<GraphScreen>(GetParam().width, GetParam().height, 0, 0, gMenuBar->GetHeight() + 2,
                                         skin.skin.Renderer());
  EXPECT_EQ(gRasterPixels.size(), static_cast<size_t>(GetParam().width * GetParam().height));
}

TEST_P(GraphScreenLifeCycleTest, AScreenMadeForTheTourLeavesTheFocusAlone) {
  screen.reset();
  {
    TextBox calculatorRow;
    SetFocusedTextBox(&calculatorRow);
    Make();
    EXPECT_EQ(gFocusedTextBox, &calculatorRow);
    ASSERT_TRUE(Screen().CreateGraph2D(0));
    // Drawn without OnEnter: nothing selected takes the focus.
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, gKeyPad->y});
    EXPECT_EQ(gFocusedTextBox, &calculatorRow);
    EXPECT_FALSE(Screen().entered);
    screen.reset();
  }
  SetFocusedTextBox(nullptr);
  Make();
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

TEST_P(GraphScreenLifeCycleTest, EnteringSetsTheMenuBarAndSelectsTheGraph) {
  gMenuBar->SetMode(MenuMode::FinanceAndScreenshots);
  gMenuBar->SetActionCaption(u"Solve");
  ASSERT_TRUE(Screen().CreateGraph2D(1));
  Screen().OnEnter();
  EXPECT_TRUE(Screen().entered);
  EXPECT_EQ(gMenuBar->GetMode(), MenuMode::Grapher);
  EXPECT_EQ(gMenuBar->GetTitle(0), u"File");
  EXPECT_EQ(gMenuBar->GetTitle(1), u"Edit");
  EXPECT_EQ(gMenuBar->GetTitle(3), u"Plot");
  EXPECT_TRUE(Editor2D(0).rows[0].HasFocus());
  EXPECT_EQ(gKeyPad->GetKeyLabel(0, 1), u"u");
}

TEST_P(GraphScreenLifeCycleTest, APlotModeHoldsNoFocus) {
  ASSERT_TRUE(Screen().CreateGraph2D(0));
  Screen().OnEnter();
  TextBox& row = Editor2D(0).rows[0];
  ASSERT_TRUE(row.HasFocus());
  Screen().SetPlotted(true);
  EXPECT_TRUE(Screen().IsPlotted());
  EXPECT_EQ(gFocusedTextBox, nullptr);
  FocusedInsertText(u"x^2");
  EXPECT_TRUE(row.GetText().empty());
  Screen().SetPlotted(false);
  EXPECT_TRUE(row.HasFocus());
  FocusedInsertText(u"x");
  EXPECT_EQ(row.GetText(), u"x");
}

TEST_P(GraphScreenLifeCycleTest, ThePadAndThePageFollowWhatShows) {
  struct Case {
    int32_t tab;
    bool tutorialMenu, plotted;
    bool padHidden;
  };
  const Case cases[] = {
      {kTabGraphs, false, false, false}, {kTabWindow, false, false, false}, {kTabTime, false, false, false},
      {kTabTable, false, false, true},   {kTabDisplay, false, false, true}, {kTabWindow, true, false, true},
      {kTabWindow, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab * 4 + c.tutorialMenu * 2 + c.plotted);
    Screen().tabs->SetSelected(c.tab);
    Screen().tutorialMenuShown = c.tutorialMenu;
    Screen().plotted = c.plotted;
    EXPECT_EQ(Screen().GetPage(), c.tab);
    EXPECT_EQ(Screen().HidesInputPad(), c.padHidden);
  }
  Screen().tutorialMenuShown = Screen().plotted = false;
  // A selected statistics plot takes the pad's place on the Graphs tab.
  Screen().tabs->SetSelected(kTabGraphs);
  ASSERT_TRUE(Screen().CreateStatPlot(1));
  Screen().SelectGraph2D(0);
  EXPECT_TRUE(Screen().HidesInputPad());
}

TEST_P(GraphScreenLifeCycleTest, TheLaunchersStandInTheirRows) {
  const int32_t spacing = GetParam().width == 480 ? 50 : 25;
  for (int32_t k = 0; k < kTutorialCount; ++k) {
    const GoButtonRow& launcher = Screen().launchers[static_cast<size_t>(k)];
    EXPECT_EQ(launcher.label.caption, kTutorialCaptions[k]);
    EXPECT_EQ(launcher.x, 5);
    EXPECT_EQ(launcher.y, gSkinSpacing + 5 + k * spacing);
  }
  EXPECT_EQ(Screen().messageBox.y, 80);
  EXPECT_EQ(Screen().messageBox.mode, PromptBox::kOk);
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphScreenLifeCycleTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

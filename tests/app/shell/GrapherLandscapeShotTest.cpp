// Shots of the grapher on the two landscape screens, taken by the headless
// backend of the application running in this process after the user's
// taps: the five tabs, the statistics editor, the 3D display options and
// both plot modes. Where the pad is shown, the shot still shows its image
// whole; where the menu bar is active, its bar image; a plot shows its tool
// bar's close box in the screen's top right corner.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graph/screen/TableTab.h"
#include "graph/screen/TimeTab.h"
#include "tests/app/shell/GrapherSteps.h"
#include "tests/app/shell/InProcessApplication.h"
#include "ui/bars/MenuBar.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitSurface.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// One frame of a skin image, kept past the run that loaded it.
DecodedImage Keep(const Sprite* image) {
  DecodedImage kept;
  if (image == nullptr || image->GetSurface() == nullptr) return kept;
  const KitSurface& surface = *image->GetSurface();
  kept.width = image->GetFrameWidth();
  kept.height = surface.GetHeight();
  for (int32_t j = 0; j < kept.height; ++j)
    for (int32_t i = 0; i < kept.width; ++i) kept.pixels.push_back(surface.PixelData()[j * surface.GetWidth() + i]);
  return kept;
}

struct ShotCase {
  std::string file;
  std::vector<Step> steps;
};

std::vector<ShotCase> Shots() {
  return {
      {"graphs", Function2D()},
      {"graphs-keyboard", Join(Function2D(), {Keyboard()})},
      {"scatter", AddStatPlot(kStatScatter)},
      {"graphs-3d-options", Join(Surface(), {On([](GraphScreen& g) { return g.displayOptions.GetSwatchRect(); })})},
      {"window", Join(Function2D(), {GrapherTab(kTabWindow)})},
      {"time", Join(Function2D(), {GrapherTab(kTabTime), On([](GraphScreen& g) { return g.GetTimeTab().Controls().unbounded.GetRect(); })})},
      {"table", Join(Function2D(), {GrapherTab(kTabTable)})},
      {"table-setup", Join(Function2D(), {GrapherTab(kTabTable), On([](GraphScreen& g) { return g.GetTableTab().Pages().GetItemRect(1); })})},
      {"display", Join(Function2D(), {GrapherTab(kTabDisplay)})},
      {"plot-2d", Join(TimedFunction2D(), {Plot()})},
      {"plot-3d", Join(Surface(), {Plot()})},
  };
}

struct ScreenCase {
  const char* name;
  int32_t width, height;
};

class GrapherLandscapeShots : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GrapherLandscapeShots, ShowThePadAndTheMenuBarWholeAndThePlotsCloseBoxInTheCorner) {
  const ScreenCase& c = GetParam();
  for (const ShotCase& shot : Shots()) {
    SCOPED_TRACE(shot.file);
    // Kept in the test's folder, to be looked at.
    const std::filesystem::path folder = std::filesystem::current_path() / "grapher-landscape-shots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string(c.name) + "-" + shot.file + ".png");
    // The frame after the last step shows it; the shot is of the next.
    const std::string script = "frames " + std::to_string(shot.steps.size() + 1) + "\nshot " + file.string() + "\n";
    InProcessRun run(std::string("grapher-landscape-shot-") + c.name, script, ProgramStart::Returning,
                     std::to_string(c.width) + "x" + std::to_string(c.height));
    WriteSelectedSampleSet(run.Root());
    bool padShown = false, menuBarShown = false, plotted = false;
    Point padAt, menuBarAt, closeAt;
    DecodedImage pad, menuBar;
    {
      WatchedApplication app;
      app.onFrame = [&](int frame) {
        RunStep(shot.steps, app, frame);
        if (static_cast<size_t>(frame) != shot.steps.size() + 1) return;
        padShown = !gInputPadHidden && !gInputPadCollapsed && gKeyPad->active;
        menuBarShown = gMenuBar->active;
        padAt = Point{gKeyPad->x, gKeyPad->y};
        menuBarAt = Point{gMenuBar->x, gMenuBar->y};
        pad = Keep(gKeyPad->padImage.get());
        menuBar = Keep(MenuBar::GetBarSkin());
        GraphScreen& grapher = Grapher(app);
        plotted = grapher.IsPlotted();
        const ToolBar& bar = grapher.Is3DMode() ? grapher.plotToolbar3D : grapher.plotToolbar2D;
        closeAt = Point{bar.GetCellRect(bar.GetCloseCell()).right, bar.GetCellRect(bar.GetCloseCell()).top};
      };
      ASSERT_EQ(app.Run(), 0);
    }
    const std::optional<DecodedImage> image = ReadShot(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, c.width);
    if (padShown) {
      EXPECT_GT(ImageShare(*image, padAt.x, padAt.y, pad), 0.75);
    }
    if (menuBarShown) {
      EXPECT_GT(ImageShare(*image, menuBarAt.x, menuBarAt.y, menuBar), 0.75);
    }
    if (plotted) {
      EXPECT_EQ(closeAt.x, c.width);
      EXPECT_EQ(closeAt.y, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GrapherLandscapeShots,
                         ::testing::Values(ScreenCase{"landscape", 640, 480}, ScreenCase{"small_landscape", 320, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

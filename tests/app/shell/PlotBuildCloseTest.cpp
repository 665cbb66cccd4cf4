// The window's close while the 3D plot builds large meshes: the build stops
// at the close rather than running to its end, the plot does not start,
// the run ends with no frame drawn after it, and the graphs the user made
// are written back whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/screen/GraphScreen.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/app/shell/UserSteps.h"

namespace qm::test {
namespace {

constexpr int kGraphs = 8;

// A record of "graphing.da2": a shown function graph of 1000 × 1000
// points in the default colours, filled.
std::string LargeFunctionRecord(const std::string& text) {
  return "0\n1\n65535\n65535\n65535\n65535\n0\n2\n3\n" + std::to_string(text.size()) + "\n" + text +
         "\n4\n1000\n4\n1000\n";
}

std::string LargeGraphs() {
  std::string file = "0\n" + std::to_string(kGraphs) + "\n";
  for (int k = 0; k < kGraphs; ++k) file += LargeFunctionRecord("sin(x+" + std::to_string(k) + ")cos(y)+x/(1+y^2)");
  return file;
}

GraphScreen& Grapher(WatchedApplication& app) { return *app.Screens().grapher; }

TEST(PlotBuildClose, TheWindowsCloseStopsALargeBuildAndEndsTheRun) {
  // Three steps, one a frame: the grapher, its 3D side, "Plot". The build
  // starts in the third frame; the script's remaining turns pass while it
  // runs, and its end is the window's close.
  const std::vector<Step> steps = {
      Enter(kProgramGraphing),
      Tap([](WatchedApplication& app) {
        const RadioButtonGroup& group = Grapher(app).modeGroup;
        const RadioButton& item = group.items[static_cast<size_t>(graphscreen::kMode3D)];
        return Rect{group.x + item.x, group.y + item.y, group.x + item.x + item.GetWidth(),
                    group.y + item.y + item.GetHeight()};
      }),
      Tap([](WatchedApplication&) { return gMenuBar->GetTitleRect(MenuBar::kHitAction); }),
  };
  InProcessRun run("plot-build-close", "frames 6\n");
  WriteText(SettingsFolder(run.Root()) / "graphing.da2", LargeGraphs());
  bool threeD = false;
  bool stopped = false;
  bool plotted = true;
  size_t builtGraphs = 0;
  size_t sizedGraphs = 0;
  int32_t listedGraphs = 0;
  int frames = 0;
  {
    WatchedApplication app;
    app.onFrame = [&](int frame) {
      if (frame == 3) threeD = Grapher(app).Is3DMode();
      RunStep(steps, app, frame);
      if (frame != static_cast<int>(steps.size())) return;
      const PlotView3D& view = *Grapher(app).view3D;
      stopped = view.BuildStopped();
      plotted = Grapher(app).IsPlotted();
      builtGraphs = view.graphs.size();
      const auto& graphs = Grapher(app).graphs3D;
      listedGraphs = graphs.Count();
      for (int32_t k = 0; k < graphs.Count(); ++k) sizedGraphs += graphs.GetGraph(k)->VertexCount() != 0 ? 1 : 0;
    };
    EXPECT_EQ(app.Run(), 0);
    frames = app.frames;
  }
  EXPECT_TRUE(threeD);
  EXPECT_TRUE(stopped) << "the build ran to its end";
  EXPECT_FALSE(plotted);
  EXPECT_EQ(builtGraphs, 0u);
  EXPECT_EQ(listedGraphs, kGraphs);
  EXPECT_EQ(sizedGraphs, 0u);
  // The close was the next thing the run took: no frame after the build's.
  EXPECT_EQ(frames, static_cast<int>(steps.size()));
  EXPECT_EQ(ReadText(SettingsFolder(run.Root()) / "graphing.da2"), LargeGraphs());
}

}  // namespace
}  // namespace qm::test

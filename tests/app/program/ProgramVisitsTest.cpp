// Every program visited on every screen the program supports, each one
// photographed; and the program in a real SDL window on an X server, ended
// by its close box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/tools/ScreenTapSupport.h"
#include "tests/ui/frame/XvfbSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

struct ScreenCase {
  const char* name;
  int32_t width, height;
  bool largeGraphics;
};

// The program bar's cells as the program lays them out on this screen.
struct ProgramBarCells {
  ProgramBarCells(int32_t width, int32_t height, bool largeGraphics) {
    skin.Load(width, height, largeGraphics);
    bar = std::make_unique<ProgramBar>();
  }
  ~ProgramBarCells() {
    bar.reset();
    InProcessSkin::ResetGlobals();
  }
  Point Program(int32_t program) const { return Centre(bar->toolBar.GetCellRect(ProgramBar::ProgramCell(program))); }
  Point CloseBox() const { return Centre(bar->toolBar.GetCellRect(bar->toolBar.GetCloseCell())); }
  // The close box's cell closes the bar at the screen's right end.
  int32_t CloseBoxRight() const { return bar->toolBar.GetCellRect(bar->toolBar.GetCloseCell()).right; }

  InProcessSkin skin;
  std::unique_ptr<ProgramBar> bar;
};

std::string TapAt(const Point& p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nframes 2\n"; }

std::string LargeGraphicsRegistry(bool on) {
  return std::string("Software\\Velmorant\\Quenmoral\\Large Graphics=dword:") + (on ? "1" : "0") + "\n";
}

class ProgramVisits : public ::testing::TestWithParam<ScreenCase> {};

// Each program entered from the program bar in turn, back to the
// calculator, then the close box: the run ends cleanly (a sanitizer build
// fails it on any report) and leaves a shot of each program.
TEST_P(ProgramVisits, EveryProgramShowsAndTheCloseBoxEndsTheRun) {
  const ScreenCase& c = GetParam();
  std::string script = "frames 2\nshot program-0.png\n";
  {
    ProgramBarCells cells(c.width, c.height, c.largeGraphics);
    EXPECT_EQ(cells.CloseBoxRight(), c.width);
    for (int32_t p = 1; p < kProgramCount; ++p)
      script += TapAt(cells.Program(p)) + "shot program-" + std::to_string(p) + ".png\nframes 1\n";
    script += TapAt(cells.Program(kProgramCalculator)) + "tap " + std::to_string(cells.CloseBox().x) + " " +
              std::to_string(cells.CloseBox().y) + "\n";
  }
  const AppRun run =
      RunProgram(std::string("visits-") + c.name, script,
                 {{"QUENMORAL_SCREEN", std::to_string(c.width) + "x" + std::to_string(c.height)}},
                 [&](const fs::path& root) { WriteText(root / "registry", LargeGraphicsRegistry(c.largeGraphics)); });
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
  for (int32_t p = 0; p < kProgramCount; ++p) {
    const std::optional<DecodedImage> shot = ReadShot(run.dir / ("program-" + std::to_string(p) + ".png"));
    ASSERT_TRUE(shot) << p;
    EXPECT_EQ(shot->width, c.width);
    EXPECT_EQ(shot->height, c.height);
  }
  EXPECT_TRUE(fs::exists(SettingsFolder(run.dir / "root") / "settings.dat"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramVisits,
                         ::testing::Values(ScreenCase{"small", 240, 320, true}, ScreenCase{"vga", 480, 640, true},
                                           ScreenCase{"small-on-vga", 480, 640, false},
                                           ScreenCase{"landscape", 640, 480, true},
                                           ScreenCase{"small-landscape", 320, 240, true}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// In a real window: titled "Quenmoral", 480 x 640, showing the program bar
// as the headless run draws it (the calculator's icon latched); a click on
// the close box ends the program with status 0 and the settings written.
TEST(ProgramWindow, TheWindowShowsTheProgramBarAndItsCloseBoxEndsTheProgram) {
#if !QM_PROGRAM_HAS_SDL
  GTEST_SKIP() << "built without SDL2";
#else
  const auto xvfb = FindTool("Xvfb"), xdotool = FindTool("xdotool"), xwd = FindTool("xwd");
  ASSERT_TRUE(xvfb && xdotool && xwd) << "Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps) are needed";
  const AppRun headless = RunProgram("window-headless", "frames 2\nshot start.png\n");
  ASSERT_EQ(headless.exit, 0) << headless.output;
  const std::optional<RgbImage> expected = ReadPng(headless.dir / "start.png");
  ASSERT_TRUE(expected);
  Point closeBox;
  int32_t barHeight = 0;
  {
    ProgramBarCells cells(480, 640, true);
    closeBox = cells.CloseBox();
    barHeight = cells.bar->toolBar.GetCellRect(0).bottom;
  }

  const fs::path dir = FreshDirectory("window");
  std::unique_ptr<ChildProcess> server;
  const std::string display = StartXvfb(server, *xvfb, dir);
  ASSERT_FALSE(display.empty()) << ReadText(dir / "xvfb.txt");
  const std::vector<std::string> xEnv = ChildEnvironment({{"DISPLAY", display}});
  fs::create_directories(SettingsFolder(dir / "root"));
  // A stored program index is not applied, and the settings written at the
  // end hold the program the run was in.
  WriteText(SettingsFolder(dir / "root") / "settings.dat", "5" + ReturningUserSettings().substr(1));
  ChildProcess app({QM_PROGRAM}, WindowEnvironment(display, std::nullopt, dir / "root"), dir, dir / "app.txt");
  ASSERT_TRUE(app.Started());
  const std::optional<std::string> window = FindWindow(*xdotool, "Quenmoral", xEnv, dir);
  ASSERT_TRUE(window) << ReadText(dir / "app.txt");

  auto showsBar = [&](const RgbImage& image) {
    if (image.width != 480 || image.height != 640) return false;
    for (int32_t y = 0; y < barHeight; ++y)
      for (int32_t x = 0; x < image.width; ++x)
        if (!Near(image.At(x, y), expected->At(x, y))) return false;
    return true;
  };
  const std::optional<RgbImage> shot = PhotographWindow(*xwd, *window, xEnv, dir, showsBar);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(WritePng(dir / "window.png", *shot));
  EXPECT_TRUE(showsBar(*shot)) << "the window does not show the program bar the headless run draws";

  const std::string x = std::to_string(closeBox.x), y = std::to_string(closeBox.y);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"mousemove", "--window", *window, x, y}, std::vector<std::string>{"click", "1"}}) {
    std::vector<std::string> argv{xdotool->string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const ToolRun run = RunTool(argv, xEnv, dir);
    EXPECT_EQ(run.exit, 0) << run.output;
    std::this_thread::sleep_for(150ms);
  }
  EXPECT_EQ(app.Wait(20s), 0) << ReadText(dir / "app.txt");
  EXPECT_EQ(ReadText(SettingsFolder(dir / "root") / "settings.dat"), ReturningUserSettings());
  server->Terminate();
  server->Wait(10s);
#endif
}

}  // namespace
}  // namespace qm::test

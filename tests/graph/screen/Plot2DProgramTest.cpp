// The 2D plot mode through the program itself, headless and scripted: the
// graphs typed into the Graphs tab, "Plot" on the menu bar, then the tool
// bar, the animation bar, drags, keys and the hardware buttons, checked by
// pixel probes of the shots and by the files the run leaves. A screen in
// this process follows the same taps, so that places and expected pixels
// come from the real layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "PlotNumbersSupport.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/screen/DisplayTab.h"
#include "graph/screen/PlotToolbarCells.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "tests/app/ProgramRun.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/bars/TabControl.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"
#include "ui/controls/ColorPalette.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// The hardware buttons the run binds: f1 shows and hides the tool bars, f2
// plots and closes.
constexpr const char* kToolbarsKey = "f1";
constexpr const char* kPlotKey = "f2";
constexpr int kToolbarsKeyCode = 0xC1;
constexpr int kPlotKeyCode = 0xC2;

std::string TapAt(const Point& p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

// The returning user's settings with the two buttons bound (lines 20 and
// 21 of "settings.dat": the keys of the tool-bar and plot commands).
std::string SettingsWithPlotButtons() {
  std::string text = ReturningUserSettings();
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; from = at + 1, at = text.find('\n', from))
    lines.push_back(text.substr(from, at - from));
  lines[19] = std::to_string(kToolbarsKeyCode);
  lines[20] = std::to_string(kPlotKeyCode);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class Plot2DProgramTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().OnEnter();
    Frame();
    ProgramBar bar;
    script_ = "frames 1\n" + TapAt(Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGraphing)))) +
              "frames 1\n";
  }
  int32_t Width() const { return GetParam().width; }
  int32_t Height() const { return GetParam().height; }
  bool Vga() const { return GetParam().width == 480; }
  PlotView2D& View() { return *Screen().plotView; }

  // One frame of this process's screen as the shell draws the grapher.
  void Frame() {
    if (Screen().IsPlotted()) {
      skin.back.FillArea(nullptr, Screen().GetBackgroundColor());
      Screen().Draw(Rect{0, gSkinSpacing, Width(), Height()});
      return;
    }
    skin.back.FillArea(nullptr, 0x000000);
    Screen().Draw(Rect{0, gSkinSpacing, Width(), gKeyPad->y});
  }
  // A tap here and in the run.
  void Tap(const Point& p) {
    script_ += TapAt(p) + "frames 1\n";
    TapScreen(Screen(), p);
    Frame();
  }
  // A drag of the pen in steps, each step one frame.
  void Drag(const Point& from, const Point& to, int steps = 4) {
    script_ += "down " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nframes 1\n";
    SetPenDown(true);
    SetLastPenPoint(from.x, from.y);
    Screen().OnPenDown(from);
    Frame();
    for (int k = 1; k <= steps; ++k) {
      const Point p{from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps};
      script_ += "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nframes 1\n";
      SetLastPenPoint(p.x, p.y);
      Screen().OnPenMove(p);
      Frame();
    }
    script_ += "up " + std::to_string(to.x) + " " + std::to_string(to.y) + "\nframes 1\n";
    SetPenDown(false);
    Screen().OnPenUp(to);
    Frame();
  }
  // A key in the run and, unless the shell keeps it (the bound buttons),
  // here.
  void Key(const char* name, uint32_t code) {
    script_ += std::string("press ") + name + "\nframes 1\n";
    KeyList keys;
    Screen().OnKeyDown(code, keys);
    Frame();
  }
  void Script(const std::string& text) { script_ += text; }
  void Shot(const std::string& name) { script_ += "shot " + name + ".png\n"; }

  // A new graph from the add menu's row (0 function, 1 parametric, 2
  // polar) with its first row typed in the run and set here.
  void AddGraph(int32_t row, const std::u16string& text, const std::string& typed) {
    Tap(Centre(Screen().StripCellRect(kCellAdd)));
    Tap(Centre(Screen().equationMenu.GetItemRect(row)));
    if (text.empty()) return;
    script_ += "type " + typed + "\nframes 1\n";
    Screen().SelectedEditor2D()->rows[0].SetTextKeepingCaretValid(text);
    Frame();
  }
  void PlotFromMenuBar() {
    script_ += TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitAction))) + "frames 2\n";
    Screen().Plot();
    Frame();
    Frame();
  }
  Point CellCentre(int32_t cell) { return Centre(Screen().plotToolbar2D.GetCellRect(cell)); }
  Point AnimationCellCentre(int32_t cell) { return Centre(Screen().animationBar.GetCellRect(cell)); }

  AppRun Run(const std::string& name) {
    const AppRun run = RunProgram(
        "plot2d-" + name + "-" + GetParam().name, script_,
        {{"QUENMORAL_SCREEN", std::to_string(Width()) + "x" + std::to_string(Height())}},
        [large = GetParam().largeGraphics](const std::filesystem::path& root) {
          WriteText(SettingsFolder(root) / "settings.dat", SettingsWithPlotButtons());
          if (!large) WriteText(root / "registry", "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
        });
    EXPECT_EQ(run.exit, 0) << run.output;
    return run;
  }
  static DecodedImage ShotOf(const AppRun& run, const std::string& name) {
    std::optional<DecodedImage> image = ReadShot(run.dir / (name + ".png"));
    EXPECT_TRUE(image) << name;
    return image ? *image : DecodedImage{};
  }
  static uint16_t At(const DecodedImage& shot, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 0;
    return shot.pixels[static_cast<size_t>(y * shot.width + x)];
  }
  // Every pixel of the rectangle as this process drew its last frame (on a
  // difference this process's frame is written beside the shots).
  ::testing::AssertionResult SameAsHere(const DecodedImage& shot, const Rect& r) const {
    if (shot.width != skin.back.GetWidth() || shot.height != skin.back.GetHeight())
      return ::testing::AssertionFailure() << "the shot is " << shot.width << "x" << shot.height;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] == skin.back.PixelData()[at]) continue;
        return ::testing::AssertionFailure() << "first difference at " << x << ", " << y << ": " << shot.pixels[at]
                                             << " in the run, " << skin.back.PixelData()[at] << " here";
      }
    return ::testing::AssertionSuccess();
  }
  // How many pixels of the rectangle have the colour.
  static int32_t Count(const DecodedImage& shot, const Rect& r, uint32_t color) {
    const uint16_t want = ReduceColor(color);
    int32_t n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += At(shot, x, y) == want;
    return n;
  }
  // The axes where the shot shows a whole column and a whole row of the
  // axis colour inside the plot.
  bool AxisColumnAt(const DecodedImage& shot, int32_t column, const Rect& plot) {
    return Count(shot, Rect{column, plot.top + 1, column + 1, plot.bottom - 1}, View().axisColor) >=
           plot.bottom - plot.top - 2 - 30;
  }
  bool AxisRowAt(const DecodedImage& shot, int32_t row, const Rect& plot) {
    return Count(shot, Rect{plot.left + 1, row, plot.right - 1, row + 1}, View().axisColor) >=
           plot.right - plot.left - 2 - 30;
  }

  // The row given that text: in the run the pen puts the caret at its end,
  // the old text is rubbed out and the new one typed.
  void SetRow(TextBox& row, const std::u16string& text, const std::string& typed) {
    const Rect r = row.GetRect();
    Tap(Point{r.right - 3, (r.top + r.bottom) / 2});
    for (size_t k = 0; k < row.GetText().size(); ++k) script_ += "press backspace\nframes 1\n";
    script_ += "type " + typed + "\nframes 1\n";
    row.SetTextKeepingCaretValid(text);
    Frame();
  }
  void ShowTab(int32_t tab) { Tap(Centre(Screen().tabs->GetTabRect(tab))); }
  TextBox& WindowRow(int32_t row) { return Screen().GetWindowTab().Rows2D().rows[static_cast<size_t>(row)]; }
  TextBox& TimeRow(int32_t row) { return Screen().GetTimeTab().Rows().rows[static_cast<size_t>(row)]; }
  // The hardware buttons: the shell runs their commands.
  void ToolbarsButton() {
    script_ += std::string("press ") + kToolbarsKey + "\nframes 1\n";
    Screen().ToggleToolbars();
    Frame();
  }
  void PlotButton() {
    script_ += std::string("press ") + kPlotKey + "\nframes 1\n";
    if (Screen().IsPlotted()) {
      Screen().ClosePlot();
    } else {
      Screen().Plot();
    }
    Frame();
  }
  Rect TabBarRow() { return Rect{0, gSkinSpacing, Width(), gSkinSpacing + Screen().tabs->GetHeight()}; }
  Rect ToolbarRow() const { return Rect{0, 0, Width(), gSkinSpacing}; }
  Rect AnimationBarRow() {
    const AnimationBar& bar = Screen().animationBar;
    return Rect{0, bar.y, Width(), bar.y + bar.height};
  }

  std::string script_;
};

TEST_P(Plot2DProgramTest, AGraphWithoutTPlotsUnderTheToolBarAndHidingTheBarsGivesItTheScreen) {
  AddGraph(0, u"x^2", "x^2");
  PlotFromMenuBar();
  Shot("x2");
  const Rect plot = View().GetRect();
  ToolbarsButton();
  Shot("hidden");
  const Rect full = View().GetRect();
  // The close box's place: with the bars hidden it closes nothing.
  Tap(Centre(Screen().plotToolbar2D.closeButton.GetRect()));
  Shot("hidden-tap");
  const AppRun run = Run("geometry");
  ASSERT_TRUE(Screen().IsPlotted());
  const int32_t v = Vga() ? 2 : 1;
  // (0, 18) 240 x 302, the axes through its middle: column 120, row 169.
  EXPECT_EQ(plot.left, 0);
  EXPECT_EQ(plot.top, 18 * v);
  EXPECT_EQ(plot.right, Width());
  EXPECT_EQ(plot.bottom - plot.top, 302 * v);
  const DecodedImage x2 = ShotOf(run, "x2");
  EXPECT_TRUE(AxisColumnAt(x2, 120 * v, plot));
  EXPECT_TRUE(AxisRowAt(x2, 169 * v, plot));
  // The whole screen: the axes at the middle of 320, the column reaching
  // the top where the tool bar stood.
  EXPECT_EQ(full.left, 0);
  EXPECT_EQ(full.top, 0);
  EXPECT_EQ(full.right, Width());
  EXPECT_EQ(full.bottom, Height());
  for (const char* name : {"hidden", "hidden-tap"}) {
    SCOPED_TRACE(name);
    const DecodedImage shot = ShotOf(run, name);
    EXPECT_TRUE(AxisColumnAt(shot, 120 * v, full));
    EXPECT_TRUE(AxisRowAt(shot, 160 * v, full));
    EXPECT_EQ(Count(shot, Rect{120 * v, 0, 120 * v + 1, gSkinSpacing}, View().axisColor), gSkinSpacing);
  }
}

TEST_P(Plot2DProgramTest, AGraphOfTLeavesRoomForTheAnimationBar) {
  AddGraph(0, u"sin(x+T)", "sin(x+T)");
  PlotFromMenuBar();
  Tap(AnimationCellCentre(AnimationStop));
  Shot("stopped");
  const AppRun run = Run("time-geometry");
  const int32_t v = Vga() ? 2 : 1;
  const Rect plot = View().GetRect();
  EXPECT_EQ(plot.top, 18 * v);
  EXPECT_EQ(plot.bottom - plot.top, 284 * v);
  ASSERT_TRUE(Screen().animationBar.active);
  EXPECT_EQ(Screen().animationBar.y, plot.bottom);
  const DecodedImage shot = ShotOf(run, "stopped");
  EXPECT_TRUE(AxisRowAt(shot, 160 * v, plot));
  // Stopped: T back at 0, the play glyph, the step and T in their boxes.
  EXPECT_TRUE(Screen().animationBar.ShowsPlayGlyph());
  EXPECT_EQ(Screen().animationBar.timeReadout, u"0");
  EXPECT_EQ(Screen().animationBar.stepReadout, u"0.5");
  EXPECT_TRUE(SameAsHere(shot, AnimationBarRow()));
  EXPECT_TRUE(SameAsHere(shot, ToolbarRow()));
}

TEST_P(Plot2DProgramTest, ClosingAfterAMoveWritesTheMovedWindowIntoTheWindowRowsAndTheFile) {
  AddGraph(0, u"x^2", "x^2");
  PlotFromMenuBar();
  const Rect plot = View().GetRect();
  const Point middle = Centre(plot);
  Drag(middle, Point{middle.x + plot.right / 4, middle.y - (plot.bottom - plot.top) / 4});
  Shot("moved");
  Tap(Centre(Screen().plotToolbar2D.closeButton.GetRect()));
  ShowTab(kTabWindow);
  Shot("window");
  const AppRun run = Run("move");
  ASSERT_FALSE(Screen().IsPlotted());
  // Moved right and down: x from below -10, y from below -10 too.
  const double xmin = View().xAxis.minimum, ymin = View().yAxis.minimum;
  EXPECT_LT(xmin, -10.0);
  EXPECT_LT(ymin, -10.0);
  const std::u16string xminText = WindowRow(kRowXMin).GetText();
  EXPECT_NE(xminText, u"-10");
  const Rect rows = Screen().GetWindowTab().Rows2D().GetRect();
  EXPECT_TRUE(SameAsHere(ShotOf(run, "window"), rows));
  // graph.ini at exit holds the four texts.
  const std::string ini = ReadText(SettingsFolder(run.dir / "root") / "graph.ini");
  for (int32_t row = kRowXMin; row <= kRowYMax; ++row) {
    const std::u16string& text = WindowRow(row).GetText();
    EXPECT_NE(ini.find("\n" + std::string(text.begin(), text.end()) + "\n"), std::string::npos) << ini;
  }
}

TEST_P(Plot2DProgramTest, TheCellsChangeTheDragModeCentreTheViewAndShowTheToggles) {
  AddGraph(0, u"x^2-4", "x^2-4");
  PlotFromMenuBar();
  const Rect plot = View().GetRect();
  const Point middle = Centre(plot);
  Drag(middle, Point{middle.x + 30, middle.y + 30});
  Tap(CellCentre(kCellCentreView));
  Shot("centred");
  Tap(CellCentre(kCellZooming));
  const int zoomMode = View().dragMode;
  Shot("zooming");
  Tap(CellCentre(kCellTracing));
  const int traceMode = View().dragMode;
  Tap(CellCentre(kCellMoving));
  Tap(CellCentre(kCellZeros));
  Tap(CellCentre(kCellMinima));
  Shot("found");
  const AppRun run = Run("cells");
  const int32_t v = Vga() ? 2 : 1;
  EXPECT_TRUE(AxisColumnAt(ShotOf(run, "centred"), 120 * v, plot));
  EXPECT_EQ(zoomMode, PlotDragZoom);
  EXPECT_EQ(traceMode, PlotDragTrace);
  EXPECT_EQ(View().dragMode, PlotDragMove);
  EXPECT_TRUE(View().findZeros && View().findMinima);
  EXPECT_FALSE(View().findIntersections || View().findMaxima);
  // The latched zoom cell, then the two toggles down and the circles of
  // the zeros and the minimum, as this process draws them.
  EXPECT_FALSE(SameAsHere(ShotOf(run, "zooming"), ToolbarRow()));
  const DecodedImage found = ShotOf(run, "found");
  EXPECT_TRUE(SameAsHere(found, ToolbarRow()));
  EXPECT_TRUE(SameAsHere(found, plot));
  EXPECT_GT(Count(found, plot, View().zerosColor), 10);
}

TEST_P(Plot2DProgramTest, ANewPlotStartsWithoutTheReadOutsOfTheLast) {
  AddGraph(0, u"x^2", "x^2");
  PlotFromMenuBar();
  Shot("first");
  Tap(CellCentre(kCellTracing));
  const Rect plot = View().GetRect();
  const Point middle = Centre(plot);
  Drag(middle, Point{middle.x + 20, middle.y});
  Shot("traced");
  const bool traced = View().GetCursor().shown;
  PlotButton();
  PlotFromMenuBar();
  Tap(CellCentre(kCellMoving));
  Shot("again");
  const AppRun run = Run("readouts");
  EXPECT_TRUE(traced);
  EXPECT_FALSE(View().GetCursor().shown);
  const DecodedImage first = ShotOf(run, "first"), again = ShotOf(run, "again");
  // The trace band and cross showed, and the new plot is the first one
  // again, pixel for pixel.
  EXPECT_NE(first.pixels, ShotOf(run, "traced").pixels);
  EXPECT_EQ(first.pixels, again.pixels);
}

TEST_P(Plot2DProgramTest, KeysTypedWhilePlottedDoNotReachTheEquation) {
  AddGraph(0, u"x^2", "x^2");
  PlotFromMenuBar();
  Script("type 5\nframes 1\n");
  PlotButton();
  // The row has the focus again.
  Script("type +1\nframes 1\n");
  Screen().SelectedEditor2D()->rows[0].SetTextKeepingCaretValid(u"x^2+1");
  Frame();
  Shot("row");
  const AppRun run = Run("typing");
  EXPECT_TRUE(SameAsHere(ShotOf(run, "row"), Screen().SelectedEditor2D()->rows[0].GetRect()));
}

TEST_P(Plot2DProgramTest, APlotThatCannotStartSaysWhyInTheMessageBox) {
  // The Part's case: an invisible bad function #2 is skipped, the visible
  // bad polar graph #3 is named.
  AddGraph(0, u"x", "x");
  AddGraph(0, u"1+", "1+");
  Tap(Centre(Screen().plotBox));
  AddGraph(2, u"1+", "1+");
  PlotFromMenuBar();
  Shot("graph");
  const std::u16string graphMessage = Screen().messageBox.caption;
  Tap(Centre(Screen().messageBox.firstButton));
  // A window the plot cannot use.
  ShowTab(kTabWindow);
  SetRow(WindowRow(kRowXMax), u"-10", "-10");
  PlotFromMenuBar();
  Shot("window");
  const std::u16string windowMessage = Screen().messageBox.caption;
  Tap(Centre(Screen().messageBox.firstButton));
  // A time row that does not evaluate, once the window is right again.
  SetRow(WindowRow(kRowXMax), u"10", "10");
  ShowTab(kTabTime);
  SetRow(TimeRow(kRowTStep), u"1+", "1+");
  PlotFromMenuBar();
  Shot("time");
  const std::u16string timeMessage = Screen().messageBox.caption;
  const AppRun run = Run("message");
  EXPECT_EQ(graphMessage, u"Polar #3 could not be graphed.\n[red]Syntax Error[/]");
  EXPECT_EQ(windowMessage, u"Xmax must be greater than Xmin.");
  EXPECT_EQ(timeMessage, u"Error solving Tstep");
  EXPECT_TRUE(SameAsHere(ShotOf(run, "time"), Screen().messageBox.GetRect()));
  EXPECT_FALSE(Screen().IsPlotted());
}

TEST_P(Plot2DProgramTest, AWindowZoomedBelowTenDigitsComesBackAndPlotsAgain) {
  ShowTab(kTabWindow);
  SetRow(WindowRow(kRowXMin), u"1.00000000001", "1.00000000001");
  SetRow(WindowRow(kRowXMax), u"1.00000000002", "1.00000000002");
  ShowTab(kTabGraphs);
  AddGraph(0, u"x", "x");
  PlotFromMenuBar();
  PlotButton();
  const std::u16string xmin = WindowRow(kRowXMin).GetText(), xmax = WindowRow(kRowXMax).GetText();
  PlotFromMenuBar();
  Shot("again");
  const AppRun run = Run("narrow");
  EXPECT_NE(xmin, xmax);
  ASSERT_TRUE(Screen().IsPlotted()) << std::string(xmin.begin(), xmin.end());
  EXPECT_EQ(View().xAxis.minimum, 1.00000000001);
  EXPECT_EQ(View().xAxis.maximum, 1.00000000002);
  EXPECT_TRUE(SameAsHere(ShotOf(run, "again"), ToolbarRow()));
}

class Plot2DWideTest : public Plot2DProgramTest {};

TEST_P(Plot2DWideTest, TheBarsTakeTheWholeRowOnTheSmallSkinOfAWideScreen) {
  AddGraph(0, u"x^2", "x^2");
  PlotFromMenuBar();
  Shot("wide");
  const Rect close = Screen().plotToolbar2D.closeButton.GetRect();
  Tap(Centre(close));
  Shot("closed");
  const AppRun run = Run("wide");
  // 24 cells: the close box at x 460-479.
  EXPECT_EQ(Screen().plotToolbar2D.GetCellCount(), 24);
  EXPECT_EQ(close.left, 460);
  EXPECT_EQ(close.right, 480);
  // The blank cells carry the row past the small skin's 240 pixels.
  const DecodedImage wide = ShotOf(run, "wide");
  EXPECT_LT(Count(wide, Rect{240, 0, 460, gSkinSpacing}, 0x000000), 220 * gSkinSpacing / 2);
  EXPECT_LT(Count(wide, close, 0x000000), 20 * gSkinSpacing / 2);
  // Closed: the tab bar is back.
  ASSERT_FALSE(Screen().IsPlotted());
  EXPECT_TRUE(SameAsHere(ShotOf(run, "closed"), TabBarRow()));
}


TEST_P(Plot2DProgramTest, TheStepCellsAndArrowsChangeTheStepAsTheTimeTabAllows) {
  // T step 0.1 and a time-controls step of 1.0.
  ShowTab(kTabTime);
  SetRow(TimeRow(kRowTStep), u"0.1", "0.1");
  SetRow(TimeRow(kRowTimeControlsStep), u"1", "1");
  ShowTab(kTabGraphs);
  AddGraph(0, u"sin(x+T)", "sin(x+T)");
  PlotFromMenuBar();
  Tap(AnimationCellCentre(AnimationStop));
  KeyList keys;
  keys.left = 0x25;
  keys.right = 0x27;
  script_ += "press left\nframes 1\n";
  Screen().OnKeyDown(keys.left, keys);
  Frame();
  Shot("unbounded-left");
  const std::u16string unboundedLeft = Screen().animationBar.stepReadout;
  Tap(AnimationCellCentre(AnimationStepUp));
  Tap(AnimationCellCentre(AnimationStepUp));
  Shot("unbounded-up");
  const std::u16string unboundedUp = Screen().animationBar.stepReadout;
  PlotButton();

  // Bounded by 0 .. 0.5: -0.9 and 1.1 are both refused.
  ShowTab(kTabTime);
  Tap(Centre(Screen().GetTimeTab().Controls().unbounded));
  SetRow(TimeRow(kRowTMax), u"0.5", "0.5");
  SetRow(TimeRow(kRowTStep), u"0.1", "0.1");
  ShowTab(kTabGraphs);
  PlotFromMenuBar();
  Tap(AnimationCellCentre(AnimationStop));
  script_ += "press left\nframes 1\n";
  Screen().OnKeyDown(keys.left, keys);
  Frame();
  Tap(AnimationCellCentre(AnimationStepUp));
  Shot("bounded");
  const AppRun run = Run("steps");
  ASSERT_TRUE(Screen().IsPlotted()) << std::string(Screen().messageBox.caption.begin(), Screen().messageBox.caption.end());
  EXPECT_EQ(unboundedLeft, u"-0.9");
  EXPECT_EQ(unboundedUp, u"1.1");
  EXPECT_EQ(Screen().animationBar.stepReadout, u"0.1");
  EXPECT_DOUBLE_EQ(View().tStep, 0.1);
  // The run shows what this process computed.
  EXPECT_TRUE(SameAsHere(ShotOf(run, "bounded"), AnimationBarRow()));
}

TEST_P(Plot2DProgramTest, PlayAndPauseShowTheirGlyphsAndStopGoesBackToTheStart) {
  AddGraph(0, u"sin(x+T)", "sin(x+T)");
  PlotFromMenuBar();
  // Playing at first: the pause glyph.
  const bool playGlyphAtStart = Screen().animationBar.ShowsPlayGlyph();
  Shot("playing");
  Tap(AnimationCellCentre(AnimationPlayPause));
  Shot("paused");
  const bool pausedView = View().IsPaused();
  const bool playGlyphPaused = Screen().animationBar.ShowsPlayGlyph();
  Tap(AnimationCellCentre(AnimationPlayPause));
  Shot("resumed");
  Tap(AnimationCellCentre(AnimationStop));
  Shot("stopped");
  const AppRun run = Run("play");
  EXPECT_FALSE(playGlyphAtStart);
  EXPECT_TRUE(pausedView);
  EXPECT_TRUE(playGlyphPaused);
  EXPECT_TRUE(View().IsPaused());
  EXPECT_EQ(View().GetTime(), 0.0);
  // The first cell holds the glyph: pause bars, the triangle, the bars
  // again, the triangle after stop.
  const Rect cell = Screen().animationBar.GetCellRect(AnimationPlayPause);
  const DecodedImage playing = ShotOf(run, "playing"), paused = ShotOf(run, "paused");
  const DecodedImage resumed = ShotOf(run, "resumed"), stopped = ShotOf(run, "stopped");
  EXPECT_TRUE(SameAsHere(stopped, cell));
  EXPECT_TRUE(SameAsHere(paused, cell));
  EXPECT_FALSE(SameAsHere(playing, cell));
  EXPECT_FALSE(SameAsHere(resumed, cell));
  EXPECT_TRUE(SameAsHere(stopped, AnimationBarRow()));
}

// T step 1ᴇ308 with "Unbounded": T reaches 1ᴇ308 on the first frame and
// the next move would pass the largest number, so the clock stops there as
// a run without loop stops at its end. A graph that reads T keeps being
// drawn, and the read-out shows the last T.
TEST_P(Plot2DProgramTest, AHugeStepStopsTheClockAtTheLastFiniteT) {
  ShowTab(kTabTime);
  ASSERT_TRUE(Screen().GetTimeTab().Controls().unbounded.checked);
  TextBox& step = TimeRow(kRowTStep);
  const Rect r = step.GetRect();
  Tap(Point{r.right - 3, (r.top + r.bottom) / 2});
  for (size_t k = 0; k < step.GetText().size(); ++k) script_ += "press backspace\nframes 1\n";
  // The exponent mark is the pad's key.
  int32_t exponentKey = -1;
  for (int32_t key = 0; key < gKeyPad->GetKeyCount(); ++key)
    if (gKeyPad->GetKeyText(0, key) == u"\u0080") exponentKey = key;
  ASSERT_GE(exponentKey, 0);
  script_ += "type 1\nframes 1\n" + TapAt(Centre(gKeyPad->GetKeyRect(exponentKey))) + "frames 1\ntype 308\nframes 1\n";
  step.SetTextKeepingCaretValid(u"1\u0080" u"308");
  Frame();
  ShowTab(kTabGraphs);
  // Drawn only while T is a number: 0 times infinity is none.
  AddGraph(0, u"x+0*T", "x+0*T");
  PlotFromMenuBar();
  Script("frames 6\n");
  for (int i = 0; i < 6; ++i) Frame();
  Shot("stopped");
  ASSERT_TRUE(Screen().IsPlotted()) << std::string(Screen().messageBox.caption.begin(), Screen().messageBox.caption.end());
  EXPECT_EQ(View().tStep, 1e308);
  EXPECT_EQ(View().GetTime(), 1e308);
  EXPECT_FALSE(View().IsAdvancing());
  EXPECT_EQ(Screen().animationBar.timeReadout.find(u'\u00DB'), std::u16string::npos) << "no infinity glyph";
  const DecodedImage here = Here();
  const Point origin = View().GetOrigin();
  const double xScale = View().GetXScale(), yScale = View().GetYScale();
  // The same step on a bounded run without loop (Tmax 10): it ends after
  // its first step, as a bounded run ends.
  PlotButton();
  ShowTab(kTabTime);
  Tap(Centre(Screen().GetTimeTab().Controls().unbounded.GetRect()));
  ASSERT_TRUE(Screen().GetTimeTab().Controls().loop.checked);
  Tap(Centre(Screen().GetTimeTab().Controls().loop.GetRect()));
  PlotButton();
  Script("frames 6\n");
  for (int i = 0; i < 6; ++i) Frame();
  Shot("bounded");
  EXPECT_FALSE(View().unbounded);
  EXPECT_FALSE(View().IsAdvancing());
  EXPECT_EQ(View().GetTime(), 1e308);
  const AppRun run = Run("huge-step");
  // The run stopped at the same T and still draws the line y = x: the whole
  // screen is this process's frame, and the curve's colour stands on the
  // line halfway between grid lines. Its bar is the bar of the bounded run
  // that ended.
  const DecodedImage stopped = ShotOf(run, "stopped");
  EXPECT_TRUE(SameAs(stopped, here, Rect{0, 0, Width(), Height()}));
  for (double x : {-7.5, -2.5, 2.5, 7.5}) {
    const int32_t column = origin.x + static_cast<int32_t>(x * xScale);
    const int32_t row = origin.y - static_cast<int32_t>(x * yScale);
    EXPECT_GT(Count(stopped, Rect{column, row - 2, column + 1, row + 3}, Screen().graphs2D.GetGraph(0)->GetColor()), 0)
        << "no curve at x = " << x;
  }
  EXPECT_TRUE(SameAs(stopped, ShotOf(run, "bounded"), AnimationBarRow()));
}

// sin(x) and tan(x) with the four finders on meet at every multiple of pi
// at nearly the same slope, sharing rows for several columns: each crossing
// gets one circle, centred where the curves meet, and nothing else on the
// plot has the crossings' colour (picked on the Display tab), so no pole of
// tan(x) and no column where the two run close is circled as a crossing.
TEST_P(Plot2DProgramTest, EachCrossingOfSinAndTanIsCircledOnce) {
  AddGraph(0, u"sin(x)", "sin(x)");
  AddGraph(0, u"tan(x)", "tan(x)");
  ShowTab(kTabDisplay);
  constexpr int32_t kCell = 7 * kPaletteShades + 3;  // of the cyan to black ramp
  const uint32_t crossings = PaletteCellColor(kCell);
  Tap(Centre(Screen().GetDisplayTab().Controls().page2D.intersections.GetRect()));
  Tap(Centre(PaletteCellRect(CurrentPaletteLayout(), kCell)));
  PlotFromMenuBar();
  for (const int32_t cell : {kCellIntersections, kCellZeros, kCellMinima, kCellMaxima}) Tap(CellCentre(cell));
  Shot("crossings");
  const AppRun run = Run("crossings");
  ASSERT_TRUE(Screen().IsPlotted());
  ASSERT_EQ(View().intersectionsColor, crossings);
  ASSERT_TRUE(View().findIntersections && View().findZeros && View().findMinima && View().findMaxima);
  const DecodedImage shot = ShotOf(run, "crossings");
  const Rect plot = View().GetRect();
  EXPECT_TRUE(SameAsHere(shot, plot));

  const int32_t radius = Vga() ? 10 : 5;
  const Point origin = View().GetOrigin();
  int32_t circled = 0;
  for (int k = -3; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const int32_t column = origin.x + static_cast<int32_t>(k * 3.141592653589793 * View().GetXScale());
    const Rect around{column - 3 * radius, origin.y - 2 * radius, column + 3 * radius + 1, origin.y + 2 * radius + 1};
    int32_t left = plot.right, right = plot.left - 1, top = plot.bottom, bottom = plot.top - 1, n = 0;
    for (int32_t y = around.top; y < around.bottom; ++y)
      for (int32_t x = around.left; x < around.right; ++x)
        if (At(shot, x, y) == ReduceColor(crossings)) {
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
          ++n;
        }
    // One circle: 2r + 1 across both ways, centred on the crossing.
    EXPECT_EQ(right - left, 2 * radius) << "columns " << left << " to " << right;
    EXPECT_EQ(bottom - top, 2 * radius) << "rows " << top << " to " << bottom;
    EXPECT_NEAR((left + right) / 2, column, 1);
    EXPECT_NEAR((top + bottom) / 2, origin.y, 1);
    circled += n;
  }
  EXPECT_EQ(Count(shot, plot, crossings), circled) << "the crossings' colour elsewhere";
}

// The standard window's numbers, in the "Default" preset and in "Bright":
// those at the plot's edges stand whole inside it (the right-hand and the
// bottom-left x numbers moved in from the sides, the top y number down from
// the top), the y axis's "-10" that would fall on the x axis's in the
// bottom-left corner is left out, and the numbers away from the edges stand
// where the ticks put them. Bright's numbers are black on its white.
TEST_P(Plot2DProgramTest, TheStandardWindowsNumbersStandWholeInsideThePlotInBothPresets) {
  struct Preset {
    const char* shot;
    uint32_t numbers;
  };
  PlotFromMenuBar();
  Shot("default");
  ASSERT_TRUE(Screen().IsPlotted());
  const Rect plot = View().GetRect();
  const Point origin = View().GetOrigin();
  const double xScale = View().GetXScale(), yScale = View().GetYScale();
  PlotButton();
  ShowTab(kTabDisplay);
  Tap(Centre(Screen().GetDisplayTab().Controls().brightButton.GetRect()));
  PlotFromMenuBar();
  Shot("bright");
  EXPECT_EQ(View().numbersColor, 0x000000u);
  const AppRun run = Run("numbers");

  TextRenderer& font = *skin.skin.Renderer();
  const int32_t lineHeight = font.GetLineHeight();
  const int32_t xNumbersTop = Vga() ? plot.bottom - lineHeight : plot.bottom - lineHeight - 2;
  auto column = [&](double v) { return origin.x + static_cast<int32_t>(v * xScale); };
  auto row = [&](double v) { return origin.y - static_cast<int32_t>(v * yScale); };
  auto xNumber = [&](std::u16string_view text, int32_t x) { return InkOf(font, skin.context, text, x, xNumbersTop); };
  auto yNumber = [&](std::u16string_view text, int32_t y) { return InkOf(font, skin.context, text, plot.left + 6, y); };
  auto centredOn = [&](std::u16string_view text, double v) { return column(v) - font.GetTextWidth(text) / 2 + 1; };
  auto besideRow = [&](double v) { return row(v) + (Vga() ? 2 : 1) - lineHeight / 2; };
  // Corners of the plot clear of the side ticks (the three left columns,
  // the bottom three rows) and of the axes through the middle.
  const int32_t reach = 25 * (Vga() ? 2 : 1);
  const Rect topLeft{plot.left + 3, plot.top, plot.left + reach, plot.top + lineHeight + 2};
  const Rect bottomLeft{plot.left + 3, plot.bottom - 2 * lineHeight, plot.left + reach, plot.bottom - 3};
  const Rect bottomRight{plot.right - reach, plot.bottom - 2 * lineHeight, plot.right, plot.bottom - 3};

  for (const Preset preset : {Preset{"default", 0xFFFFFF}, Preset{"bright", 0x000000}}) {
    SCOPED_TRACE(preset.shot);
    const DecodedImage shot = ShotOf(run, preset.shot);
    ASSERT_EQ(shot.width, Width());
    // At the edges: whole, moved in by what would be cut, and alone.
    const PixelSet right = xNumber(u"10", plot.right - font.GetTextWidth(u"10"));
    const PixelSet left = xNumber(u"-10", plot.left);
    const PixelSet top = yNumber(u"10", plot.top);
    EXPECT_TRUE(ShowsInk(shot, right, preset.numbers)) << "the right-hand 10";
    EXPECT_TRUE(ShowsInk(shot, left, preset.numbers)) << "the x axis's -10";
    EXPECT_TRUE(ShowsInk(shot, top, preset.numbers)) << "the top 10";
    EXPECT_EQ(PixelsOf(shot, bottomRight, preset.numbers), Within(right, bottomRight));
    EXPECT_EQ(PixelsOf(shot, bottomLeft, preset.numbers), Within(left, bottomLeft)) << "one -10 in the corner";
    EXPECT_EQ(PixelsOf(shot, topLeft, preset.numbers), Within(top, topLeft));
    // Away from the edges: where the Part's ticks put them.
    EXPECT_TRUE(ShowsInk(shot, xNumber(u"-5", centredOn(u"-5", -5)), preset.numbers));
    EXPECT_TRUE(ShowsInk(shot, xNumber(u"5", centredOn(u"5", 5)), preset.numbers));
    EXPECT_TRUE(ShowsInk(shot, yNumber(u"5", besideRow(5)), preset.numbers));
    EXPECT_TRUE(ShowsInk(shot, yNumber(u"-5", besideRow(-5)), preset.numbers));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, Plot2DProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Wide, Plot2DWideTest, ::testing::Values(GraphSkinCase{"SmallOn480", 480, 640, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

// The 3D plot mode through the program itself, headless and scripted: the
// graphs typed into the Graphs tab's 3D side, "Plot" on the menu bar, then
// the tool bar, the animation bar, drags, keys and the hardware buttons,
// checked by pixel probes and region comparisons of the shots. A screen in
// this process follows the same taps, so that places and expected pixels
// come from the real layout.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "graph/screen/TimeTab.h"
#include "graph/screen/WindowTab.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/app/ProgramRun.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/ProgramBar.h"
#include "ui/bars/ProgramIndex.h"
#include "ui/bars/TabControl.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

using namespace graphscreen;

// The hardware buttons the run binds: f1 shows and hides the tool bar, f2
// plots and closes.
constexpr const char* kToolbarKey = "f1";
constexpr const char* kPlotKey = "f2";
constexpr int kToolbarKeyCode = 0xC1;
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
  lines[19] = std::to_string(kToolbarKeyCode);
  lines[20] = std::to_string(kPlotKeyCode);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class Plot3DProgramTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    Screen().OnEnter();
    Frame();
    ProgramBar bar;
    script_ = "frames 1\n" + TapAt(Centre(bar.toolBar.GetCellRect(ProgramBar::ProgramCell(kProgramGraphing)))) +
              "frames 1\n";
    // The 3D side.
    const RadioButton& item = Screen().modeGroup.items[static_cast<size_t>(kMode3D)];
    Tap(Point{Screen().modeGroup.x + item.x + item.GetWidth() / 2, Screen().modeGroup.y + item.y + item.GetHeight() / 2});
  }
  int32_t Width() const { return GetParam().width; }
  int32_t Height() const { return GetParam().height; }
  PlotView3D& View() { return *Screen().view3D; }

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
  void Tap(const Point& p) {
    script_ += TapAt(p) + "frames 1\n";
    TapScreen(Screen(), p);
    Frame();
  }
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
  void Key(const char* name, uint32_t code) {
    script_ += std::string("press ") + name + "\nframes 1\n";
    KeyList keys;
    Screen().OnKeyDown(code, keys);
    Frame();
  }
  void Shot(const std::string& name) { script_ += "shot " + name + ".png\n"; }

  // A new graph from the 3D add menu's row (0 function, 1 parametric, 2
  // spherical, 3 cylindrical) with its first row typed.
  void AddGraph(int32_t type, const std::u16string& text, const std::string& typed) {
    Tap(Centre(Screen().StripCellRect(kCellAdd)));
    Tap(Centre(Screen().menu3D.GetItemRect(type)));
    if (text.empty()) return;
    script_ += "type " + typed + "\nframes 1\n";
    Screen().SelectedEditor3D()->rows[0].SetTextKeepingCaretValid(text);
    Frame();
  }
  // The row given that text: the pen puts the caret at its end, the old
  // text is rubbed out and the new one typed.
  void SetRow(TextBox& row, const std::u16string& text, const std::string& typed) {
    const Rect r = row.GetRect();
    Tap(Point{r.right - 3, (r.top + r.bottom) / 2});
    for (size_t k = 0; k < row.GetText().size(); ++k) script_ += "press backspace\nframes 1\n";
    script_ += "type " + typed + "\nframes 1\n";
    row.SetTextKeepingCaretValid(text);
    Frame();
  }
  void PlotFromMenuBar() {
    script_ += TapAt(Centre(gMenuBar->GetTitleRect(MenuBar::kHitAction))) + "frames 1\n";
    Screen().Plot();
    Frame();
  }
  void ToolbarButton() {
    script_ += std::string("press ") + kToolbarKey + "\nframes 1\n";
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
  void ShowTab(int32_t tab) { Tap(Centre(Screen().tabs->GetTabRect(tab))); }
  Point Cell(int32_t cell) { return Centre(Screen().plotToolbar3D.GetCellRect(cell)); }
  Point AnimationCell(int32_t cell) { return Centre(Screen().animationBar.GetCellRect(cell)); }
  TextBox& WindowRow(int32_t row) { return Screen().GetWindowTab().Rows3D().rows[static_cast<size_t>(row)]; }
  TextBox& TimeRow(int32_t row) { return Screen().GetTimeTab().Rows().rows[static_cast<size_t>(row)]; }
  TextBox& EditorRow(int32_t graph, int32_t row) {
    return Screen().graphs3D.GetEditor(graph)->rows[static_cast<size_t>(row)];
  }
  void OkTheMessage() { Tap(Centre(Screen().messageBox.firstButton)); }

  AppRun Run(const std::string& name) {
    const AppRun run = RunProgram(
        "plot3d-" + name + "-" + GetParam().name, script_,
        {{"QUENMORAL_SCREEN", std::to_string(Width()) + "x" + std::to_string(Height())}},
        [](const std::filesystem::path& root) {
          WriteText(SettingsFolder(root) / "settings.dat", SettingsWithPlotButtons());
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
  // Every pixel of the rectangle as this process drew its last frame.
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
  // Pixels of the rectangle that are not the background.
  int32_t Lit(const DecodedImage& shot, const Rect& r) {
    const uint16_t background = ReduceColor(Screen().GetBackgroundColor());
    int32_t n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += At(shot, x, y) != background;
    return n;
  }
  Rect Whole() const { return Rect{0, 0, Width(), Height()}; }
  Rect ToolbarRow() { return Rect{0, 0, Width(), Screen().plotToolbar3D.GetLength()}; }
  Rect AnimationBarRow() {
    const AnimationBar& bar = Screen().animationBar;
    return Rect{0, bar.y, Width(), bar.y + bar.height};
  }
  // The message box's text rows above its OK button, while shown.
  Rect MessageRect() {
    const Rect ok = Screen().messageBox.firstButton.GetRect();
    return Rect{0, ok.top - 3 * (ok.bottom - ok.top), Width(), ok.bottom};
  }

  // A shot in the run and a copy of this process's frame to compare it to.
  void Snap(const std::string& name) {
    Shot(name);
    const KitSurface& back = skin.back;
    snaps_[name].assign(back.PixelData(), back.PixelData() + back.GetWidth() * back.GetHeight());
  }
  ::testing::AssertionResult SameAsSnap(const AppRun& run, const std::string& name, const Rect& r) {
    const DecodedImage shot = ShotOf(run, name);
    const std::vector<uint16_t>& here = snaps_[name];
    if (shot.pixels.size() != here.size()) return ::testing::AssertionFailure() << name << ": no shot";
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != here[at])
          return ::testing::AssertionFailure() << name << ": first difference at " << x << ", " << y;
      }
    return ::testing::AssertionSuccess();
  }
  // The selected graph's Plot box: shown or hidden.
  void TogglePlotBox() { Tap(Centre(Screen().plotBox)); }

  std::map<std::string, std::vector<uint16_t>> snaps_;
  std::string script_;
};

// Each kind of row that can stop a plot, in one run: the box shows the
// message the screen here shows, and OK takes it away.
TEST_P(Plot3DProgramTest, TheMessagesOfRowsThatCannotBeRead) {
  AddGraph(0, u"x*y/10", "x*y/10");
  // A hidden graph with a bad text does not stop the plot.
  AddGraph(2, u"+", "+");
  Tap(Centre(Screen().plotBox));
  struct Step {
    const char* name;
    std::u16string message;
    Rect box;
  };
  std::vector<Step> seen;
  auto plotAndLook = [&](const char* name) {
    PlotFromMenuBar();
    Frame();
    Shot(name);
    seen.push_back({name, Screen().messageBox.caption, MessageRect()});
    script_ += "frames 1\n";
  };
  AddGraph(0, u"x+", "x+");
  plotAndLook("function");
  ASSERT_FALSE(Screen().IsPlotted());
  OkTheMessage();
  SetRow(EditorRow(2, 0), u"x", "x");
  SetRow(EditorRow(2, 1), u"2+", "2+");
  plotAndLook("pointsx");
  OkTheMessage();
  SetRow(EditorRow(2, 1), u"10^300", "10^300");
  SetRow(EditorRow(2, 2), u"-10^300", "-10^300");
  AddGraph(1, u"u", "u");
  SetRow(EditorRow(3, 1), u"v", "v");
  SetRow(EditorRow(3, 2), u"1", "1");
  SetRow(EditorRow(3, 6), u"+", "+");
  plotAndLook("parametric-v");
  OkTheMessage();
  SetRow(EditorRow(3, 6), u"0", "0");
  AddGraph(3, u"1", "1");
  SetRow(EditorRow(4, 4), u"+", "+");
  plotAndLook("cylindrical");
  OkTheMessage();
  SetRow(EditorRow(4, 4), u"0", "0");
  ShowTab(kTabWindow);
  SetRow(WindowRow(kRowZMax), u"+", "+");
  plotAndLook("zmax");
  OkTheMessage();
  SetRow(WindowRow(kRowZMax), u"10", "10");
  PlotFromMenuBar();
  Shot("plotted");
  const AppRun run = Run("messages");
  ASSERT_TRUE(Screen().IsPlotted());
  const std::u16string expected[] = {
      u"Function #3 could not be graphed.\n[red]Syntax Error[/]",
      u"PointsX for graph #3 could not be solved.\n[red]Syntax Error[/]",
      u"The parametric window v for graph #4 could not be solved.\n[red]Syntax Error[/]",
      u"The cylidrical window \u00F5 for graph #5 could not be solved.\n[red]Syntax Error[/]",
      u"Error solving Zmax",
  };
  ASSERT_EQ(seen.size(), std::size(expected));
  for (size_t k = 0; k < seen.size(); ++k) {
    SCOPED_TRACE(seen[k].name);
    EXPECT_EQ(seen[k].message, expected[k]);
    // The box stands where it stood here, with text in it.
    const DecodedImage shot = ShotOf(run, seen[k].name);
    ASSERT_GT(seen[k].box.bottom, seen[k].box.top);
    EXPECT_GT(Lit(shot, seen[k].box), 50);
  }
  EXPECT_EQ(EditorRow(2, 1).GetText(), u"1000");
  EXPECT_EQ(EditorRow(2, 2).GetText(), u"2");
  // The plot as the shell frames it: the whole screen is the plot mode's
  // (cleared in the 3D background, no program bar, menu bar or pad), and
  // it is the frame drawn here.
  const DecodedImage plotted = ShotOf(run, "plotted");
  EXPECT_GT(Lit(plotted, View().GetRect()), 100);
  EXPECT_TRUE(SameAsHere(plotted, Whole()));
}

// A surface of each type, the animated one with its bar, the zoom read-out
// and the hidden tool bar: every shot is the frame drawn here.
TEST_P(Plot3DProgramTest, EachGraphTypeTheAnimationTheZoomReadoutAndTheHiddenBar) {
  AddGraph(0, u"x*y/10", "x*y/10");
  PlotFromMenuBar();
  Snap("function");
  const Rect withBar = View().GetRect();
  Tap(Centre(Screen().plotToolbar3D.closeButton.GetRect()));
  ASSERT_FALSE(Screen().IsPlotted());
  TogglePlotBox();
  AddGraph(1, u"5cos(u)", "5cos(u)");
  SetRow(EditorRow(1, 1), u"5sin(u)", "5sin(u)");
  SetRow(EditorRow(1, 2), u"v-3", "v-3");
  PlotFromMenuBar();
  Snap("parametric");
  PlotButton();
  ASSERT_FALSE(Screen().IsPlotted());
  TogglePlotBox();
  AddGraph(2, u"6", "6");
  PlotFromMenuBar();
  Snap("spherical");
  PlotButton();
  TogglePlotBox();
  AddGraph(3, u"4", "4");
  PlotFromMenuBar();
  Snap("cylindrical");
  PlotButton();
  TogglePlotBox();
  AddGraph(0, u"4sin(x/3+T)", "4sin(x/3+T)");
  PlotFromMenuBar();
  const Rect withAnimation = View().GetRect();
  Shot("running");
  // Stopped, T is 0 here and in the run, whatever frames each has drawn.
  Tap(AnimationCell(AnimationStop));
  Snap("animated");
  Tap(Cell(2));
  Snap("zoom");
  ToolbarButton();
  Snap("hidden");
  const Rect hidden = View().GetRect();
  const AppRun run = Run("types");
  for (const char* name : {"function", "parametric", "spherical", "cylindrical", "animated", "zoom", "hidden"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameAsSnap(run, name, Whole()));
    EXPECT_GT(Lit(ShotOf(run, name), Rect{0, Height() / 4, Width(), Height() * 3 / 4}), Width() * Height() / 20);
  }
  const int32_t bar = Screen().plotToolbar3D.GetLength();
  EXPECT_EQ(withBar.top, bar);
  EXPECT_EQ(withBar.bottom, Height() - 1);
  EXPECT_EQ(withAnimation.bottom, Height() - 1 - Screen().animationBar.GetLength());
  EXPECT_EQ(hidden.top, 0);
  EXPECT_EQ(hidden.bottom, Height());
  // The hidden bars are not drawn: the top row and the bottom row are the
  // view's.
  const DecodedImage shown = ShotOf(run, "animated"), gone = ShotOf(run, "hidden");
  EXPECT_GT(Lit(shown, Rect{0, 0, Width(), bar}), Width() * bar / 3);
  EXPECT_LT(Lit(gone, Rect{0, 0, Width(), 2}), Width() / 2);
  // Running, the bar shows under the surface.
  EXPECT_GT(Lit(ShotOf(run, "running"), AnimationBarRow()), Width());
}

// The faults a plot could leave, in one run: hide, close and plot again
// (the view below the bar, whose reset and close cells work); the glyph
// after a paused 2D run; a plot after a finished bounded run; the Trig
// window's texts kept when nothing was zoomed, and the zoomed window and
// the stepped Tstep written back when they were.
TEST_P(Plot3DProgramTest, TheMendsAndTheWriteBack) {
  // A paused 2D run leaves the play glyph on the shared bar.
  Screen().animationBar.ShowPlayGlyph();
  AddGraph(0, u"x*y/10", "x*y/10");
  PlotFromMenuBar();
  ToolbarButton();
  PlotButton();
  PlotFromMenuBar();
  const Rect replotted = View().GetRect();
  Drag(Centre(View().GetRect()), Point{Centre(View().GetRect()).x, Centre(View().GetRect()).y + 20});
  Tap(Cell(1));
  Snap("reset");
  Tap(Centre(Screen().plotToolbar3D.closeButton.GetRect()));
  const bool closedByTheCell = !Screen().IsPlotted();

  ShowTab(kTabWindow);
  Tap(Centre(Screen().GetWindowTab().Controls().buttons[kButtonTrig]));
  const std::u16string trigXMin = WindowRow(kRowXMin).GetText();
  ShowTab(kTabTime);
  Tap(Centre(Screen().GetTimeTab().Controls().unbounded));
  Tap(Centre(Screen().GetTimeTab().Controls().loop));
  SetRow(TimeRow(kRowTMax), u"100", "100");
  SetRow(TimeRow(kRowTStep), u"0.5", "0.5");
  SetRow(TimeRow(kRowTimeControlsStep), u"0.25", "0.25");
  ShowTab(kTabGraphs);
  TogglePlotBox();
  AddGraph(0, u"x*T", "x*T");
  PlotFromMenuBar();
  const bool pauseGlyph = !Screen().animationBar.ShowsPlayGlyph();
  // 0 to 100 by 0.5: the run ends after 200 frames.
  script_ += "frames 210\n";
  for (int k = 0; k < 210; ++k) Frame();
  const bool finished = !View().running;
  PlotButton();
  PlotFromMenuBar();
  const bool runsAgain = View().running;
  Shot("again-1");
  script_ += "frames 2\n";
  Shot("again-2");
  // The right key twice: 0.5 by 0.25 to 1.
  script_ += "press right\nframes 1\npress right\nframes 1\n";
  Screen().SpeedUp3D();
  Frame();
  Screen().SpeedUp3D();
  Frame();
  const double stepped = View().step;
  PlotButton();
  ShowTab(kTabWindow);
  Snap("kept");
  const std::u16string keptXMin = WindowRow(kRowXMin).GetText();
  ShowTab(kTabGraphs);
  PlotFromMenuBar();
  Tap(AnimationCell(AnimationStop));
  Tap(Cell(2));
  const Rect view = View().GetRect();
  Drag(Point{view.left + 20, view.top + 20}, Point{view.left + 20, view.top + 20 + (view.bottom - view.top) / 3});
  Snap("zoomed");
  PlotButton();
  ShowTab(kTabWindow);
  Snap("written");
  ShowTab(kTabTime);
  Snap("step");
  const AppRun run = Run("mends");

  EXPECT_EQ(replotted.top, Screen().plotToolbar3D.GetLength());
  EXPECT_EQ(View().GetCamera(), (Int3{0, 0, -20 * 1024}));
  EXPECT_TRUE(closedByTheCell);
  EXPECT_TRUE(pauseGlyph);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(runsAgain);
  EXPECT_EQ(stepped, 1.0);
  EXPECT_EQ(keptXMin, trigXMin);
  EXPECT_NE(WindowRow(kRowXMin).GetText(), trigXMin);
  EXPECT_EQ(TimeRow(kRowTStep).GetText(), u"1");
  EXPECT_TRUE(SameAsSnap(run, "reset", Whole()));
  // A zoom builds on the span of each frame the pen is held, so the run's
  // window is its own: its Xmin row shows a new text, the others as here.
  const DecodedImage kept = ShotOf(run, "kept"), written = ShotOf(run, "written");
  const Rect xminRow = WindowRow(kRowXMin).GetRect();
  int32_t rewritten = 0;
  for (int32_t y = xminRow.top; y < xminRow.bottom; ++y)
    for (int32_t x = xminRow.left; x < xminRow.right; ++x) rewritten += At(kept, x, y) != At(written, x, y);
  EXPECT_GT(rewritten, 20);
  // The tabs below the program bar, down to the pad.
  for (const char* name : {"kept", "step"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameAsSnap(run, name, Rect{0, gSkinSpacing, Width(), gKeyPad->y}));
  }
  // The surface of the plot after the finished run moves.
  const DecodedImage first = ShotOf(run, "again-1"), second = ShotOf(run, "again-2");
  const Rect area = View().GetRect();
  int32_t changed = 0;
  for (int32_t y = area.top; y < area.bottom; ++y)
    for (int32_t x = area.left; x < area.right; ++x) changed += At(first, x, y) != At(second, x, y);
  EXPECT_GT(changed, 100);
}

// The cells of both bars through the program: draw modes, axes, pan and
// rotate drags on a still surface (each frame compared), then the play,
// pause, step and stop cells and the step keys on an animated one (the
// cells and the step read-out compared, T being the run's own).
TEST_P(Plot3DProgramTest, EveryCellOfTheToolBarAndTheAnimationBar) {
  AddGraph(0, u"x*y/10", "x*y/10");
  PlotFromMenuBar();
  Tap(Cell(7));
  Snap("points");
  const int32_t cycle = View().GetCyclePosition();
  Tap(Cell(7));
  Tap(Cell(7));
  Tap(Cell(8));
  Snap("no-axes");
  Tap(Cell(8));
  Tap(Cell(3));
  const Point middle = Centre(View().GetRect());
  Drag(middle, Point{middle.x + 16, middle.y - 16});
  Snap("panned-xy");
  Tap(Cell(4));
  Drag(middle, Point{middle.x, middle.y + 32});
  Snap("panned-xz");
  Tap(Cell(5));
  Drag(middle, Point{middle.x + 30, middle.y});
  Snap("rotated");
  const Int3 rotation = View().GetRotation();
  Tap(Cell(1));
  Snap("reset");
  PlotButton();

  TogglePlotBox();
  AddGraph(0, u"sin(x+T)", "sin(x+T)");
  PlotFromMenuBar();
  Tap(AnimationCell(AnimationPlayPause));
  Snap("paused");
  const bool pausedByTheCell = View().IsPaused();
  Tap(AnimationCell(AnimationPlayPause));
  Snap("playing");
  Tap(AnimationCell(AnimationStepDown));
  Snap("slower");
  Tap(AnimationCell(AnimationStepUp));
  Tap(AnimationCell(AnimationStepUp));
  Snap("faster");
  script_ += "press left\nframes 1\n";
  Screen().SlowDown3D();
  Frame();
  Snap("left");
  Tap(AnimationCell(AnimationStop));
  Snap("stopped");
  const AppRun run = Run("cells");

  EXPECT_EQ(cycle, 1);
  // From -20, a degree a pixel, measured from the drag's first move (a
  // quarter of the way).
  EXPECT_EQ(rotation[1], -20 + 30 - 30 / 4);
  EXPECT_TRUE(pausedByTheCell);
  for (const char* name : {"points", "no-axes", "panned-xy", "panned-xz", "rotated", "reset", "stopped"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameAsSnap(run, name, Whole()));
  }
  const AnimationBar& bar = Screen().animationBar;
  const Rect cells{0, bar.y, bar.GetCellRect(AnimationStepUp).right, bar.y + bar.height};
  for (const char* name : {"paused", "playing"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameAsSnap(run, name, cells));
  }
  for (const char* name : {"slower", "faster", "left"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameAsSnap(run, name, bar.GetStepBoxRect()));
  }
  EXPECT_EQ(View().step, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Skins, Plot3DProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

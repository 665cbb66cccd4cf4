// The 3D plot mode through the program itself, headless and scripted: the
// graphs typed into the Graphs tab's 3D side, "Plot" on the menu bar, then
// the tool bar, the animation bar, drags, keys and the hardware buttons,
// checked by pixel probes and region comparisons of the shots. A screen in
// this process follows the same taps, so that places and expected pixels
// come from the real layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphScreenFixture.h"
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
  TextBox& WindowRow(int32_t row) { return Screen().windowTab.rows3D.rows[static_cast<size_t>(row)]; }
  TextBox& TimeRow(int32_t row) { return Screen().timeTab.rows.rows[static_cast<size_t>(row)]; }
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

INSTANTIATE_TEST_SUITE_P(Skins, Plot3DProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

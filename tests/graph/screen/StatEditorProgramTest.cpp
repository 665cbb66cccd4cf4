// The statistics plot editor through the program, headless and scripted,
// with a "tables.dat" of one list set: plots made with "+" and the
// statistics menu, lists picked by name, a regression chosen and its report
// shown under "Values", the other plot types with their options, and a
// regression message. Every tap is made in this process too, on the same
// screen over the same lists, and each shot is compared with the frame this
// process drew at that point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphProgramFixture.h"
#include "PlotNumbersSupport.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/DisplayTab.h"
#include "math/variables/CellGridSource.h"
#include "math/variables/VariableTable.h"
#include "ui/lists/MenuList.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using namespace statedit;

// The list set "D" of the data editor: its columns are the lists D, D2, ...
const std::vector<std::vector<std::u16string>> kSet = {
    {u"1", u"2", u"3", u"4", u"5"},                      // D
    {u"2", u"4", u"5", u"4", u"5"},                      // D2
    {u"-1", u"2", u"3", u"4", u"5"},                     // D3
    {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"60"},  // D4
    {u"1", u"2", u"3"},                                  // D5
};

std::string Line(const std::u16string& text) {
  return text.empty() ? "0\n" : std::to_string(text.size()) + "\n" + std::string(text.begin(), text.end()) + "\n";
}

// "tables.dat" with the one set, each column ending in its empty entry cell.
std::string TablesFile() {
  std::string out = "1\n" + Line(u"D") + "0\n0\n100\n100\n4\n" + std::to_string(kSet.size()) + "\n";
  for (const auto& column : kSet) {
    out += "0\n" + std::to_string(column.size() + 1) + "\n";
    for (const std::u16string& cell : column) out += Line(cell);
    out += "0\n";
  }
  return out + "0\n0\n0\n0\n0\n3\n0\n";
}

// The same set as this process's variable table reads it.
class SetColumns : public CellGridSource {
public:
  int GetColumnCount() const override { return static_cast<int>(kSet.size()); }
  int GetCellCount(int column) const override {
    return column >= 0 && column < GetColumnCount() ? static_cast<int>(kSet[column].size()) : 0;
  }
  std::u16string_view GetCellText(int column, int row) const override {
    return kSet[column][static_cast<size_t>(row)];
  }
};

class StatEditorProgramTest : public GraphProgramTest {
protected:
  void SetUp() override {
    GraphProgramTest::SetUp();
    for (int c = 0; c < static_cast<int>(kSet.size()); ++c) {
      int index = c;
      const std::u16string name = c == 0 ? u"D" : u"D" + std::u16string(1, static_cast<char16_t>(u'1' + c));
      table.AddOrUpdate(name, &columns, VariableKindEditorList, index);
    }
    gEvalVariables = &table;
  }
  void TearDown() override {
    gEvalVariables = nullptr;
    GraphProgramTest::TearDown();
  }
  // graphs: the "graphing.da2" to start with (empty: none).
  AppRun RunWithSet(const std::string& name, const std::string& script, const std::string& graphs = {}) {
    return RunProgram(std::string("stat-") + name + "-" + GetParam().name, script,
                      {{"QUENMORAL_SCREEN", ScreenName()}}, [&graphs](const std::filesystem::path& root) {
                        std::filesystem::create_directories(SettingsFolder(root));
                        WriteText(SettingsFolder(root) / "tables.dat", TablesFile());
                        if (!graphs.empty()) WriteText(SettingsFolder(root) / "graphing.da2", graphs);
                      });
  }
  std::vector<uint16_t> Keep() const {
    return std::vector<uint16_t>(skin.back.PixelData(),
                                 skin.back.PixelData() + skin.back.GetWidth() * skin.back.GetHeight());
  }
  bool SameAs(const DecodedImage& shot, const std::vector<uint16_t>& kept) {
    if (shot.pixels.size() != kept.size()) return false;
    // The work area below the tab bar down to the screen's bottom: the pad
    // is put away while a statistics plot is selected.
    const int32_t top = gSkinSpacing + Screen().tabs->GetHeight();
    for (int32_t y = top; y < GetParam().height; ++y)
      for (int32_t x = 0; x < GetParam().width; ++x) {
        const size_t at = static_cast<size_t>(y * shot.width + x);
        if (shot.pixels[at] != kept[at]) {
          ADD_FAILURE() << "first difference at " << x << ", " << y;
          return false;
        }
      }
    return true;
  }
  // This process's screen made again over a "graphing.da2" and entered (the
  // one before it is gone first, so that its own write cannot replace the
  // file).
  void EnteredOver(const std::string& graphs) {
    screen.reset();
    const std::filesystem::path file = SettingsFolder(dir_ / "root") / "graphing.da2";
    std::filesystem::create_directories(file.parent_path());
    WriteText(file, graphs);
    Make();
    Screen().OnEnter();
    gInputPadHidden = Screen().HidesInputPad();
    DrawHere(!gInputPadHidden, true);
  }
  StatControls& Controls() { return Screen().statControls; }
  std::string AddStatPlot(int32_t row) {
    std::string script = TapBoth(Centre(Screen().StripCellRect(kCellAdd)));
    EXPECT_TRUE(Screen().statMenu.IsOpen());
    const Rect r = Screen().statMenu.GetItemRect(row);
    script += TapBoth(Centre(r));
    EXPECT_TRUE(Screen().IsStatPlotSelected());
    return script;
  }
  std::string PickList(ListSelector& selector, std::u16string_view name) {
    std::string script = TapBoth(Centre(selector.GetBox().GetRect()));
    EXPECT_TRUE(selector.IsOpen());
    const MenuList& picker = *ListSelector::GetPicker();
    for (size_t i = 0; i < picker.items.size(); ++i)
      if (picker.items[i].text == name) return script + TapBoth(Centre(picker.GetItemRect(static_cast<int32_t>(i))));
    ADD_FAILURE() << "no row for the list";
    return script;
  }
  std::string PickRegression(int kind) {
    std::string script = TapBoth(Centre(Controls().regression.GetButtonRect()));
    EXPECT_TRUE(Controls().regression.IsOpen());
    return script + TapBoth(Centre(Controls().regression.GetList().GetItemRect(kind)));
  }
  std::string TapItem(const RadioButtonGroup& group, int32_t item) {
    const RadioButton& b = group.items[static_cast<size_t>(item)];
    const int32_t x = group.x + b.x, y = group.y + b.y;
    return TapBoth(Centre(Rect{x, y, x + b.GetWidth(), y + b.GetHeight()}));
  }

  SetColumns columns;
  ComplexVariableTable table;
};

// Each step its own statement: the operands of + may be evaluated in any
// order, and every step taps this process's screen too.
TEST_P(StatEditorProgramTest, AScatterPlotWithALinearRegressionAndItsReport) {
  std::string script = EnterGrapher();
  script += AddStatPlot(kStatScatter);
  script += PickList(Controls().xList, u"D");
  script += PickList(Controls().yList, u"D2");
  script += PickRegression(RegressionKindLinear);
  script += "shot linear.png\n";
  const auto linear = Keep();
  ASSERT_NE(Screen().SelectedScatter(), nullptr);
  EXPECT_EQ(Screen().SelectedScatter()->GetRegressionKind(), RegressionKindLinear);
  script += TapItem(Controls().view, kViewValues);
  script += "shot values.png\n";
  const auto values = Keep();
  EXPECT_NE(Screen().graphs2D.GetEditor(0)->rows.front().GetText().find(u"A = 0.6"), std::u16string::npos);

  const AppRun run = RunWithSet("scatter", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "linear.png"), linear));
  EXPECT_TRUE(SameAs(Shot(run, "values.png"), values));
}

TEST_P(StatEditorProgramTest, AHistogramAModifiedBoxPlotAndANormalPlotOnY) {
  std::string script = EnterGrapher();
  script += AddStatPlot(kStatHistogram);
  script += PickList(Controls().xList, u"D");
  script += PickList(Controls().yList, u"D2");
  script += "shot histogram.png\n";
  const auto histogram = Keep();
  script += AddStatPlot(kStatBox);
  script += PickList(Controls().xList, u"D4");
  script += TapBoth(Centre(Controls().useFrequency.GetRect()));
  script += TapBoth(Centre(Controls().modified.GetRect()));
  script += "shot box.png\n";
  const auto box = Keep();
  EXPECT_TRUE(Controls().modified.checked);
  script += AddStatPlot(kStatNormal);
  script += PickList(Controls().xList, u"D");
  script += TapItem(Controls().dataAxis, 1);
  script += "shot normal.png\n";
  const auto normal = Keep();
  EXPECT_EQ(Controls().dataAxis.GetSelected(), 1);

  const AppRun run = RunWithSet("types", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "histogram.png"), histogram));
  EXPECT_TRUE(SameAs(Shot(run, "box.png"), box));
  EXPECT_TRUE(SameAs(Shot(run, "normal.png"), normal));
}

TEST_P(StatEditorProgramTest, ANegativeValueWithTheLogarithmicFitShowsItsMessage) {
  std::string script = EnterGrapher();
  script += AddStatPlot(kStatScatter);
  script += PickList(Controls().xList, u"D3");
  script += PickList(Controls().yList, u"D2");
  script += PickRegression(RegressionKindLogarithmic);
  script += "shot message.png\n";
  const auto message = Keep();
  ASSERT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.caption, kNegativeMessage);

  const AppRun run = RunWithSet("message", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "message.png"), message));
}

// A scatter plot kept with a linear regression while no list was chosen:
// entering the grapher selects it and fits nothing, says nothing and keeps
// the regression, so the file the run leaves is the one it found.
TEST_P(StatEditorProgramTest, AStoredRegressionWithoutListsIsKeptOnEntering) {
  // One scatter plot: shown, white, boxes, no names, connected, red line,
  // green fitted curve drawn as a line, regression 3 (linear); no 3D graph.
  const std::string stored = "1\n4\n1\n65535\n1\n0\n0\n1\n0\n63488\n2016\n1\n3\n0\n";
  EnteredOver(stored);
  ASSERT_TRUE(Screen().IsStatPlotSelected());
  EXPECT_FALSE(Screen().messageBox.IsShown()) << std::string(Screen().messageBox.caption.begin(),
                                                             Screen().messageBox.caption.end());
  EXPECT_EQ(Controls().regression.GetList().GetSelection(), RegressionKindLinear);
  const auto entered = Keep();

  const AppRun run = RunWithSet("kept", EnterGrapher() + "frames 2\nshot entered.png\n", stored);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "entered.png"), entered));
  EXPECT_EQ(ReadText(SettingsFolder(run.dir / "root") / "graphing.da2"), stored);
}

// The preview of D5 against itself (1, 2, 3) fits the window 0.8 to 3.2 on
// both axes, whose last number 3.125 falls at the right-hand side and at
// the top: both stand whole inside the preview, in white and, after
// "Bright", in black on white.
TEST_P(StatEditorProgramTest, ThePreviewsEdgeNumbersStandWholeInBothPresets) {
  // One scatter plot of D5 against D5, as in the test above.
  const std::string stored = "1\n4\n1\n65535\n1\n2\nD5\n2\nD5\n1\n0\n63488\n2016\n1\n3\n0\n";
  EnteredOver(stored);
  ASSERT_TRUE(Screen().IsStatPreviewShown());
  const PlotView2D& preview = *Screen().statPreview;
  const Rect box = preview.GetRect();
  EXPECT_DOUBLE_EQ(preview.xAxis.maximum, 3.2);
  EXPECT_DOUBLE_EQ(preview.yAxis.maximum, 3.2);
  std::string script = EnterGrapher() + "frames 2\nshot default.png\n";
  script += TapBoth(Centre(Screen().tabs->GetTabRect(kTabDisplay)));
  script += TapBoth(Centre(Screen().GetDisplayTab().Controls().brightButton.GetRect()));
  script += TapBoth(Centre(Screen().tabs->GetTabRect(kTabGraphs)));
  script += "frames 1\nshot bright.png\n";
  ASSERT_TRUE(Screen().IsStatPreviewShown());
  EXPECT_EQ(preview.numbersColor, 0x000000u);
  const AppRun run = RunWithSet("preview-numbers", script, stored);
  ASSERT_EQ(run.exit, 0) << run.output;

  TextRenderer& font = *skin.skin.Renderer();
  const int32_t lineHeight = font.GetLineHeight();
  const int32_t xNumbersTop = GetParam().width == 480 ? box.bottom - lineHeight : box.bottom - lineHeight - 2;
  const std::u16string last = u"3.125";
  const PixelSet right = InkOf(font, skin.context, last, box.right - font.GetTextWidth(last), xNumbersTop);
  const PixelSet top = InkOf(font, skin.context, last, box.left + 6, box.top);
  // The preview's top right and bottom right, clear of its points, its
  // lines and the side ticks.
  const int32_t reach = font.GetTextWidth(last) + 8;
  const Rect bottomRight{box.right - reach, box.bottom - 2 * lineHeight, box.right, box.bottom - 3};
  const Rect topLeft{box.left + 3, box.top, box.left + reach, box.top + lineHeight};
  for (const auto& [name, numbers] : {std::pair{"default.png", 0xFFFFFFu}, std::pair{"bright.png", 0x000000u}}) {
    SCOPED_TRACE(name);
    const DecodedImage shot = Shot(run, name);
    EXPECT_TRUE(ShowsInk(shot, right, numbers)) << "the x axis's 3.125";
    EXPECT_TRUE(ShowsInk(shot, top, numbers)) << "the y axis's 3.125";
    EXPECT_EQ(PixelsOf(shot, bottomRight, numbers), Within(right, bottomRight));
    EXPECT_EQ(PixelsOf(shot, topLeft, numbers), Within(top, topLeft));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, StatEditorProgramTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

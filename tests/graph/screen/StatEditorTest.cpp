// The statistics plot editor on the graph screen in this process, with the
// real skin: the controls of each plot type, the regression picked through
// its list with its report under "Values", the refresh's messages and
// resets, lists that name nothing, the preview's drag and its return, and
// the preview's background. Shots of each state go to the work folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "graph/plot2d/BoxPlot.h"
#include "graph/plot2d/HistogramPlot.h"
#include "graph/plot2d/NormalProbabilityPlot.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/ScatterPlot.h"
#include "graph/screen/DisplayTab.h"
#include "math/variables/CellGridSource.h"
#include "math/variables/VariableTable.h"
#include "tests/ScratchFolder.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/TabControl.h"
#include "ui/graphics/KitSurface.h"
#include "ui/lists/MenuList.h"
#include "ui/textbox/TextBox.h"

namespace qm::test {
namespace {

using namespace graphscreen;
using namespace statedit;

// The data editor's list columns, as the variable table reads them: the
// list selectors' picker offers these.
struct ListColumn {
  const char16_t* name;
  std::vector<std::u16string> cells;
};
const ListColumn kColumns[] = {
    {u"X1", {u"1", u"2", u"3", u"4", u"5"}},
    {u"Y1", {u"2", u"4", u"5", u"4", u"5"}},
    {u"Y3", {u"1", u"2", u"3"}},
    {u"NEG", {u"-1", u"2", u"3", u"4", u"5"}},
    {u"ONE", {u"4"}},
    {u"Z3", {u"2", u"1", u"3"}},
    // Equal first and last y: the logistic fit has nothing to start from.
    {u"LY", {u"2", u"5", u"7", u"4", u"2"}},
    {u"FQNEG", {u"1", u"-1", u"2", u"1", u"1"}},
    {u"FQ", {u"1", u"3", u"2", u"1", u"1"}},
    {u"BOX", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"60"}},
    // A square root of -1: complex, not a list of numbers.
    {u"CPLX", {u"1", u"\u0087(-1)"}},
};

// No axis, grid or number is drawn in it.
constexpr uint32_t kPlotColor = 0x00FF00;

class ColumnGrid : public CellGridSource {
public:
  int GetColumnCount() const override { return static_cast<int>(std::size(kColumns)); }
  int GetCellCount(int column) const override {
    return column >= 0 && column < GetColumnCount() ? static_cast<int>(kColumns[column].cells.size()) : 0;
  }
  std::u16string_view GetCellText(int column, int row) const override {
    return kColumns[column].cells[static_cast<size_t>(row)];
  }
};

class StatEditorTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
      int index = i;
      table.AddOrUpdate(kColumns[i].name, &grid, VariableKindEditorList, index);
    }
    gEvalVariables = &table;
  }
  void TearDown() override {
    gEvalVariables = nullptr;
    GraphScreenTest::TearDown();
  }

  // A plot of the statistics menu's index on those lists, selected.
  StatPlot& Select(int index, std::u16string_view x, std::u16string_view y) {
    EXPECT_TRUE(Screen().CreateStatPlot(index));
    const int32_t at = Screen().graphs2D.Count() - 1;
    auto& plot = static_cast<StatPlot&>(*Screen().graphs2D.GetGraph(at));
    plot.SetXListName(std::u16string(x));
    plot.SetYListName(std::u16string(y));
    Screen().SelectGraph2D(at);
    return plot;
  }
  ScatterPlot& SelectScatter(std::u16string_view x, std::u16string_view y, int kind = -1) {
    EXPECT_TRUE(Screen().CreateStatPlot(kStatScatter));
    const int32_t at = Screen().graphs2D.Count() - 1;
    auto& plot = static_cast<ScatterPlot&>(*Screen().graphs2D.GetGraph(at));
    plot.SetXListName(std::u16string(x));
    plot.SetYListName(std::u16string(y));
    plot.SetRegressionKind(kind);
    Screen().SelectGraph2D(at);
    return plot;
  }

  // One frame as the shell draws it with the pad put away.
  void Frame() {
    gInputPadHidden = Screen().HidesInputPad();
    skin.back.FillArea(nullptr, 0x000000);
    Screen().Draw(Rect{0, gSkinSpacing, GetParam().width, gMenuBar->y});
    gMenuBar->Draw();
  }
  void Tap(const Point& at) {
    TapScreen(Screen(), at);
    Frame();
  }
  void PickRegression(int kind) {
    Frame();
    Tap(Centre(Controls().regression.GetButtonRect()));
    ASSERT_TRUE(Controls().regression.IsOpen());
    Tap(Centre(Controls().regression.GetList().GetItemRect(kind)));
    ASSERT_FALSE(Controls().regression.IsOpen());
  }
  void PickList(ListSelector& selector, std::u16string_view name) {
    Frame();
    Tap(Centre(selector.GetBox().GetRect()));
    ASSERT_TRUE(selector.IsOpen());
    MenuList& picker = *ListSelector::GetPicker();
    int32_t row = -1;
    for (size_t i = 0; i < picker.items.size(); ++i)
      if (picker.items[i].text == name) row = static_cast<int32_t>(i);
    ASSERT_GE(row, 0);
    Tap(Centre(picker.GetItemRect(row)));
    ASSERT_FALSE(selector.IsOpen());
    ASSERT_EQ(selector.GetListName(), name);
  }
  void CloseMessage() {
    ASSERT_TRUE(Screen().messageBox.IsShown());
    Screen().messageBox.Hide();
  }
  StatControls& Controls() { return Screen().statControls; }
  std::u16string Report() { return Screen().graphs2D.GetEditor(Screen().side2D.selected)->rows.front().GetText(); }
  uint16_t At(int32_t x, int32_t y) const { return skin.back.PixelData()[y * skin.back.GetWidth() + x]; }
  static uint16_t Rgb565(uint32_t c) {
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
  }
  Rect PreviewRect() const { return screen->statPreview->GetRect(); }
  // Pixels of a colour inside the preview, below the Graphs tab's colour
  // swatch (which shows the fitted curve's colour and reaches into it).
  int64_t CountInPreview(uint32_t color) const {
    const Rect r = PreviewRect();
    const ColorSelector& swatch = screen->graphColor;
    const int32_t top = std::max(r.top, swatch.y + swatch.GetHeight() + 2);
    int64_t n = 0;
    for (int32_t y = top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += At(x, y) == Rgb565(color);
    return n;
  }
  void Save(const std::string& name) {
    const std::filesystem::path file = TestWorkDirectory() / ("stat-" + name + "-" + GetParam().name + ".png");
    EXPECT_EQ(skin.back.SaveImageFileHost(file, kImageFormatPng), kKitOk) << file;
  }

  ColumnGrid grid;
  ComplexVariableTable table;
};

TEST_P(StatEditorTest, EachTypeShowsItsControlsAndCaptions) {
  struct Case {
    int index;
    const char16_t* y;
    const char16_t *yCaption, *firstCaption, *connectCaption;
    bool yActive, frequencyActive, modifiedActive, symbolShown;
  };
  const Case cases[] = {
      {kStatScatter, u"Y1", u"Y", u"Point", u"Connect", true, false, false, true},
      {kStatHistogram, u"", u"Fq", u"Bar", u"Fill", false, true, false, false},
      {kStatBox, u"", u"Fq", u"Fill", u"Fill", false, true, true, true},
      {kStatNormal, u"", u"Y", u"Point", u"Connect", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    StatPlot& plot = Select(c.index, u"X1", c.y);
    Controls().firstColor.selectedColor = kPlotColor;
    // A new histogram or box plot starts with the frequency list in use
    // (the plots' own default), so its Y selector shows until it is cleared.
    if (c.index == kStatHistogram || c.index == kStatBox) {
      EXPECT_TRUE(Controls().useFrequency.checked);
      Frame();
      Tap(Centre(Controls().useFrequency.GetRect()));
      EXPECT_FALSE(plot.GetUseFrequency());
    }
    Frame();
    StatControls& s = Controls();
    EXPECT_EQ(s.xList.caption, u"X");
    EXPECT_EQ(s.yList.caption, c.yCaption);
    EXPECT_EQ(s.firstColor.caption, c.firstCaption);
    EXPECT_EQ(s.lineColor.caption, u"Line");
    EXPECT_EQ(s.connect.caption, c.connectCaption);
    EXPECT_EQ(s.yList.active, c.yActive);
    EXPECT_EQ(s.useFrequency.active, c.frequencyActive);
    EXPECT_EQ(s.modified.active, c.modifiedActive);
    EXPECT_TRUE(Screen().IsStatPreviewShown());
    EXPECT_TRUE(Screen().HidesInputPad());
    // The preview holds the selected plot only, and draws it.
    ASSERT_EQ(Screen().statPreview->graphs.size(), 1u);
    EXPECT_EQ(Screen().statPreview->graphs[0], &plot);
    EXPECT_GT(CountInPreview(kPlotColor), 0);
    // The symbol picker takes a tap only where it is shown.
    const Point symbol = Centre(s.symbolPicker.GetRect());
    TapScreen(Screen(), symbol);
    EXPECT_EQ(s.symbolPicker.IsOpen(), c.symbolShown);
    if (s.symbolPicker.IsOpen()) {
      // "Cross" picked: the sample and the plot follow.
      Frame();
      Tap(Centre(s.symbolPicker.GetRowRect(MarkStyleCross)));
      EXPECT_EQ(plot.GetStyle(), MarkStyleCross);
      EXPECT_EQ(s.symbolName.caption, u"Cross");
    }
    if (c.index == kStatNormal) {
      // The data axis on "Y": the data along y.
      const RadioButton& y = s.dataAxis.items[DataAxisY];
      Tap(Centre(Rect{y.x, y.y, y.x + y.GetWidth(), y.y + y.GetHeight()}));
      EXPECT_EQ(static_cast<NormalProbabilityPlot&>(plot).GetDataAxis(), DataAxisY);
    }
    if (c.index == kStatBox) {
      Tap(Centre(s.modified.GetRect()));
      EXPECT_TRUE(static_cast<BoxPlot&>(plot).IsModified());
      EXPECT_EQ(static_cast<BoxPlot&>(plot).GetHighOutliers().size(), 0u);
    }
    Frame();
    Save(std::string("type") + std::to_string(c.index));
  }
}

TEST_P(StatEditorTest, ALinearRegressionDrawsItsCurveAndReportsUnderValues) {
  ScatterPlot& plot = SelectScatter(u"X1", u"Y1");
  ASSERT_NO_FATAL_FAILURE(PickRegression(RegressionKindLinear));
  EXPECT_EQ(plot.GetRegressionKind(), RegressionKindLinear);
  EXPECT_TRUE(plot.GetFittedCurve().IsValid());
  EXPECT_FALSE(Screen().messageBox.IsShown());
  const std::u16string report = Report();
  for (const char16_t* line : {u"y = Ax+B\n", u"A = 0.6\n", u"B = 2.2\n", u"r^2 = 0.6\n", u"r = 0.7745966692\n"})
    EXPECT_NE(report.find(line), std::u16string::npos) << std::string(line, line + 4);
  // The curve in the Graphs tab's colour over the points.
  Screen().graphColor.selectedColor = 0x00FF00;
  Frame();
  EXPECT_GT(CountInPreview(0x00FF00), 20);
  Save("linear-graph");

  // "Values": the report in the preview's place; "Graph" brings it back.
  const RadioButton& values = Controls().view.items[kViewValues];
  Tap(Centre(Rect{values.x, values.y, values.x + values.GetWidth(), values.y + values.GetHeight()}));
  ASSERT_EQ(Controls().view.GetSelected(), kViewValues);
  EXPECT_EQ(CountInPreview(0x00FF00), 0);
  Save("linear-values");
  const RadioButton& graph = Controls().view.items[kViewGraph];
  Tap(Centre(Rect{graph.x, graph.y, graph.x + graph.GetWidth(), graph.y + graph.GetHeight()}));
  EXPECT_GT(CountInPreview(0x00FF00), 20);

  // "None": no curve, no report, no kind.
  ASSERT_NO_FATAL_FAILURE(PickRegression(RegressionKindNone));
  EXPECT_EQ(Controls().regression.GetList().GetSelection(), -1);
  EXPECT_EQ(plot.GetRegressionKind(), -1);
  EXPECT_EQ(Report(), u"");
  EXPECT_FALSE(plot.GetFittedCurve().IsValid());
  EXPECT_EQ(CountInPreview(0x00FF00), 0);
}

TEST_P(StatEditorTest, ARegressionErrorShowsItsMessageAndResetsCurveAndReport) {
  struct Case {
    const char* name;
    const char16_t *x, *y;
    int kind;
    std::u16string_view message;
  };
  const Case cases[] = {
      {"logarithmic", u"NEG", u"Y1", RegressionKindLogarithmic, kNegativeMessage},
      {"toofew", u"Y3", u"Z3", RegressionKindQuartic, kTooFewMessage},
      {"logistic", u"X1", u"LY", RegressionKindLogistic, kTooFewMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good fit first, so that the reset has a curve and a report to clear.
    ScatterPlot& plot = SelectScatter(u"X1", u"Y1", RegressionKindLinear);
    ASSERT_TRUE(plot.GetFittedCurve().IsValid());
    ASSERT_NE(Report(), u"");
    ASSERT_NO_FATAL_FAILURE(PickList(Controls().xList, c.x));
    ASSERT_NO_FATAL_FAILURE(PickList(Controls().yList, c.y));
    EXPECT_FALSE(Screen().messageBox.IsShown());
    ASSERT_NO_FATAL_FAILURE(PickRegression(c.kind));
    ASSERT_TRUE(Screen().messageBox.IsShown());
    EXPECT_EQ(Screen().messageBox.caption, c.message);
    Save(std::string("message-") + c.name);
    CloseMessage();
    EXPECT_EQ(Controls().regression.GetList().GetSelection(), -1);
    EXPECT_EQ(plot.GetRegressionKind(), -1);
    EXPECT_FALSE(plot.GetFittedCurve().IsValid());
    EXPECT_EQ(Report(), u"");
    Frame();
    EXPECT_EQ(plot.GetRegressionKind(), -1);
  }
}

TEST_P(StatEditorTest, ListsOfDifferentLengthsAreReportedOnSelectionOnly) {
  ScatterPlot& plot = SelectScatter(u"X1", u"Y3", RegressionKindLinear);
  ASSERT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.caption, kLengthMessage);
  Frame();
  Save("message-length");
  CloseMessage();
  EXPECT_EQ(plot.GetRegressionKind(), -1);
  EXPECT_EQ(Controls().regression.GetList().GetSelection(), -1);

  // Picked again, and one list changed: still different lengths, but
  // nothing is shown and nothing is reset.
  ASSERT_NO_FATAL_FAILURE(PickRegression(RegressionKindLinear));
  EXPECT_FALSE(Screen().messageBox.IsShown());
  ASSERT_NO_FATAL_FAILURE(PickList(Controls().xList, u"ONE"));
  EXPECT_FALSE(Screen().messageBox.IsShown());
  EXPECT_EQ(Controls().regression.GetList().GetSelection(), RegressionKindLinear);
  // The lists matched again: the fit goes through.
  ASSERT_NO_FATAL_FAILURE(PickList(Controls().xList, u"Y1"));
  ASSERT_NO_FATAL_FAILURE(PickList(Controls().yList, u"X1"));
  EXPECT_FALSE(Screen().messageBox.IsShown());
  EXPECT_TRUE(plot.GetFittedCurve().IsValid());
  EXPECT_NE(Report().find(u"y = Ax+B"), std::u16string::npos);
}

TEST_P(StatEditorTest, ANegativeFrequencyIsReportedAndTheHistogramNotDrawn) {
  StatPlot& plot = Select(kStatHistogram, u"X1", u"FQNEG");
  Controls().firstColor.selectedColor = kPlotColor;
  ASSERT_TRUE(Screen().messageBox.IsShown());
  EXPECT_EQ(Screen().messageBox.caption, kNegativeFrequencyMessage);
  Frame();
  Save("message-frequency");
  CloseMessage();
  Frame();
  EXPECT_EQ(CountInPreview(kPlotColor), 0);
  // Good frequencies: no message, bars drawn.
  ASSERT_NO_FATAL_FAILURE(PickList(Controls().yList, u"FQ"));
  EXPECT_FALSE(Screen().messageBox.IsShown());
  EXPECT_TRUE(plot.IsValid());
  EXPECT_GT(CountInPreview(kPlotColor), 0);
  Save("histogram");
}

TEST_P(StatEditorTest, AListThatNamesNothingIsKeptShownAsNotFoundAndNotFitted) {
  // A fit from before the list went: it stays as it was.
  ScatterPlot& plot = SelectScatter(u"X1", u"Y1", RegressionKindLinear);
  const std::u16string report = Report();
  ASSERT_NE(report, u"");
  Screen().side2D.selected = -1;
  table.Remove(u"Y1");
  Screen().SelectGraph2D(0);
  Frame();
  Save("notfound");
  EXPECT_EQ(Controls().yList.GetState(), kListNotFound);
  EXPECT_EQ(Controls().xList.GetState(), kListOk);
  // The frame wrote the selectors' names back: the plot keeps both.
  EXPECT_EQ(plot.GetXListName(), u"X1");
  EXPECT_EQ(plot.GetYListName(), u"Y1");
  // No message, no reset.
  EXPECT_FALSE(Screen().messageBox.IsShown());
  EXPECT_EQ(plot.GetRegressionKind(), RegressionKindLinear);
  EXPECT_EQ(Controls().regression.GetList().GetSelection(), RegressionKindLinear);
  EXPECT_EQ(Report(), report);
  // A list of another kind is the selector's error too, and fits nothing
  // that could be a number.
  ASSERT_NO_FATAL_FAILURE(PickList(Controls().yList, u"CPLX"));
  EXPECT_EQ(Controls().yList.GetState(), kListNotAllReal);
  EXPECT_EQ(plot.GetYListName(), u"CPLX");
}

TEST_P(StatEditorTest, TheNamesOfAMissingListSurviveTheGraphFile) {
  std::filesystem::create_directories(dir_ / "root" / "My Documents" / "Velmorant");
  table.Remove(u"Y1");
  SelectScatter(u"X1", u"Y1");
  Frame();
  // Written when the screen goes, read when it is made again; the restart
  // selects the plot and loads the editor from it, twice over.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Make();
    ASSERT_EQ(Screen().graphs2D.Count(), 1);
    Screen().SelectGraph2D(0);
    Frame();
    const auto& plot = static_cast<const StatPlot&>(*Screen().graphs2D.GetGraph(0));
    EXPECT_EQ(plot.GetXListName(), u"X1");
    EXPECT_EQ(plot.GetYListName(), u"Y1");
    EXPECT_EQ(Controls().yList.GetState(), kListNotFound);
  }
}

TEST_P(StatEditorTest, ThePreviewPansAndSpringsBackToTheData) {
  Select(kStatScatter, u"X1", u"Y1");
  Frame();
  PlotView2D& preview = *Screen().statPreview;
  // The data's window: 1..5 and 2..5 widened by a tenth of each span.
  EXPECT_DOUBLE_EQ(preview.xAxis.minimum, 0.6);
  EXPECT_DOUBLE_EQ(preview.xAxis.maximum, 5.4);
  const Rect r = PreviewRect();
  const Point from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const Point to{from.x + 20, from.y + 10};
  SetPenDown(true);
  SetLastPenPoint(from.x, from.y);
  ASSERT_TRUE(Screen().OnPenDown(from));
  SetLastPenPoint(to.x, to.y);
  Screen().OnPenMove(to);
  Frame();
  EXPECT_LT(preview.xAxis.minimum, 0.6);
  Save("pan");
  SetPenDown(false);
  ASSERT_TRUE(Screen().OnPenUp(to));
  EXPECT_DOUBLE_EQ(preview.xAxis.minimum, 0.6);
  EXPECT_DOUBLE_EQ(preview.xAxis.maximum, 5.4);
  // The points are those of the data's window again.
  const auto points = [&] {
    std::vector<std::pair<int32_t, int32_t>> out;
    const Graph2D& g = *preview.graphs[0];
    for (int32_t i = 0; i < g.GetPointCount(); ++i) out.emplace_back(g.GetPoints()[i].x, g.GetPoints()[i].y);
    return out;
  };
  const auto before = points();
  preview.RecomputeAll();
  EXPECT_EQ(before, points());
}

TEST_P(StatEditorTest, ThePreviewTakesTheDisplayTabsBrightLook) {
  Select(kStatBox, u"BOX", u"");
  Controls().firstColor.selectedColor = kPlotColor;
  Frame();
  Tap(Centre(Controls().useFrequency.GetRect()));
  ASSERT_FALSE(Controls().useFrequency.checked);
  // "Bright" on the Display tab: a white background, black axes and numbers.
  Tap(Centre(Screen().tabs->GetTabRect(kTabDisplay)));
  Frame();
  Tap(Centre(Screen().GetDisplayTab().Controls().brightButton.GetRect()));
  Tap(Centre(Screen().tabs->GetTabRect(kTabGraphs)));
  ASSERT_EQ(Screen().plotView->backgroundColor, 0xFFFFFFu);
  Save("bright");
  const Rect r = PreviewRect();
  EXPECT_EQ(At(r.left + 1, r.bottom - 2), Rgb565(0xFFFFFF));
  EXPECT_GT(CountInPreview(0x000000), 50);
  EXPECT_GT(CountInPreview(kPlotColor), 50);
  // The grey line one pixel above the preview.
  EXPECT_EQ(At(5, r.top - 1), Rgb565(kPreviewRuleColor));
}

TEST_P(StatEditorTest, ARemovedPlotLeavesThePreviewAndTheEditor) {
  SelectScatter(u"X1", u"Y1", RegressionKindLinear);
  Select(kStatHistogram, u"X1", u"");
  Frame();
  ASSERT_EQ(Screen().statPreview->graphs.size(), 1u);
  Screen().RemoveGraphFromList2D(1);
  EXPECT_TRUE(Screen().statPreview->graphs.empty());
  // The selection now points past the list: nothing is reached.
  Frame();
  Screen().RefreshStatPreview();
  TapScreen(Screen(), Centre(PreviewRect()));
  Screen().DeleteGraphs2D();
  EXPECT_TRUE(Screen().statPreview->graphs.empty());
  Frame();
}

INSTANTIATE_TEST_SUITE_P(Skins, StatEditorTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

// The graph lists of the screen: the rows each type's editor starts with,
// the limit of 16 graphs a side, and removal and clearing while the views
// refer to the graphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphScreenFixture.h"
#include "graph/plot2d/PlotView2D.h"
#include "graph/plot2d/StatPlot.h"
#include "graph/screen/GraphEditorRows.h"

namespace qm::test {
namespace {

// One editor's expected layout: the name shown by SCOPED_TRACE, each row's label and starting
// text, and the separator indices that editor.separatorRows must equal exactly and in order.
struct RowsCase {
  const char* name;
  // Label and initial text of each row.
  std::vector<std::pair<std::u16string, std::u16string>> rows;
  // Row indices, e.g. {2} for the parametric curve is the index of "Umin=", the first row after
  // the two formula rows.
  std::vector<int32_t> separators;
};

// The size check is an ASSERT so that the loop never reads past the editor's rows. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectRows(const TextBoxList& editor, const RowsCase& want) {
  ASSERT_EQ(editor.rows.size(), want.rows.size());
  for (size_t i = 0; i < want.rows.size(); ++i) {
    EXPECT_EQ(editor.rows[i].label, want.rows[i].first) << i;
    EXPECT_EQ(editor.rows[i].GetText(), want.rows[i].second) << i;
  }
  EXPECT_EQ(editor.separatorRows, want.separators);
}

// Glyphs: \u00E5 theta, \u00ED pi, \u00F2 phi, \u00F5 the cylindrical
// second angle.
const RowsCase kCurveRows[] = {
    {"function", {{u"y=", u""}}, {}},
    {"parametric",
     {{u"x=", u""}, {u"y=", u""}, {u"Umin=", u"0"}, {u"Umax=", u"2\u00ED"}, {u"Upoints=", u"48"}},
     {2}},
    {"polar", {{u"r=", u""}, {u"\u00E5min=", u"0"}, {u"\u00E5max=", u"2\u00ED"}, {u"\u00E5points=", u"48"}}, {1}},
};
// Indexed by the type passed to CreateGraph3D (0 to 3), so the order of the entries must follow
// that numbering.
const RowsCase kSurfaceRows[] = {
    {"function", {{u"z=", u""}, {u"Xpoints=", u"20"}, {u"Ypoints=", u"20"}}, {1}},
    {"parametric",
     {{u"x=", u""},
      {u"y=", u""},
      {u"z=", u""},
      {u"Umin=", u"0"},
      {u"Umax=", u"2\u00ED"},
      {u"Upoints=", u"20"},
      {u"Vmin=", u"0"},
      {u"Vmax=", u"2\u00ED"},
      {u"Vpoints=", u"20"}},
     {3, 6}},
    {"spherical",
     {{u"r=", u""},
      {u"\u00E5min=", u"0"},
      {u"\u00E5max=", u"2\u00ED"},
      {u"\u00E5points=", u"20"},
      {u"\u00F2min=", u"0"},
      {u"\u00F2max=", u"\u00ED"},
      {u"\u00F2points=", u"20"}},
     {1, 4}},
    {"cylindrical",
     {{u"r=", u""},
      {u"\u00E5min=", u"0"},
      {u"\u00E5max=", u"2\u00ED"},
      {u"\u00E5points=", u"20"},
      {u"\u00F5min=", u"0"},
      {u"\u00F5max=", u"\u00ED"},
      {u"\u00F5points=", u"20"}},
     {1, 4}},
};

using GraphListsTest = GraphScreenTest;

// Checks each curve, statistics and surface type for its kind and rows, then checks that
// out-of-range types and indices change nothing.
TEST_P(GraphListsTest, EveryTypeStartsWithItsEditorRows) {
  // The loop index is both the type created and the index into kCurveRows, and GetKind() must
  // return that same number.
  for (int type = 0; type < 3; ++type) {
    SCOPED_TRACE(kCurveRows[type].name);
    ASSERT_TRUE(Screen().CreateGraph2D(type));
    // A new graph goes to the end of the list, so its index is Count() - 1.
    const int32_t i = Screen().graphs2D.Count() - 1;
    EXPECT_EQ(Screen().graphs2D.GetGraph(i)->GetKind(), type);
    ExpectRows(Editor2D(i), kCurveRows[type]);
    // No new row takes the focus.
    for (const TextBox& row : Editor2D(i).rows) EXPECT_FALSE(row.HasFocus());
  }
  // A statistics plot has no rows but the scatter plot's read-only report.
  const int kStatKinds[] = {GraphScatter, GraphHistogram, GraphBoxPlot, GraphNormalProbability};
  // Stat plot index 0 to 3 maps to kStatKinds. Only index 0, the scatter plot, gets a row, and
  // that row is read-only and empty.
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(Screen().CreateStatPlot(index));
    const int32_t i = Screen().graphs2D.Count() - 1;
    EXPECT_EQ(Screen().graphs2D.GetGraph(i)->GetKind(), kStatKinds[index]);
    const TextBoxList& editor = Editor2D(i);
    ASSERT_EQ(editor.rows.size(), index == 0 ? 1u : 0u);
    if (index == 0) {
      EXPECT_TRUE(editor.rows[0].readOnly);
      EXPECT_TRUE(editor.rows[0].GetText().empty());
    }
  }
  for (int type = 0; type < 4; ++type) {
    SCOPED_TRACE(kSurfaceRows[type].name);
    ASSERT_TRUE(Screen().CreateGraph3D(type));
    const int32_t i = Screen().Count3D() - 1;
    EXPECT_EQ(Screen().TypeOf3D(i), type);
    EXPECT_TRUE(Screen().IsShown3D(i));
    ExpectRows(*Screen().graphs3D.GetEditor(i), kSurfaceRows[type]);
    for (const TextBox& row : Screen().graphs3D.GetEditor(i)->rows) EXPECT_FALSE(row.HasFocus());
  }
  // Types the lists do not have make nothing, and an index outside a list
  // names nothing.
  EXPECT_FALSE(Screen().CreateGraph2D(3));
  // Only in-range types are made, so the 2D list stays at 3 curves + 4 stat plots = 7 and the 3D
  // list at 4.
  EXPECT_FALSE(Screen().CreateGraph2D(-1));
  EXPECT_FALSE(Screen().CreateStatPlot(4));
  EXPECT_FALSE(Screen().CreateGraph3D(4));
  EXPECT_FALSE(Screen().CreateGraph3D(-1));
  EXPECT_EQ(Screen().graphs2D.Count(), 7);
  EXPECT_EQ(Screen().Count3D(), 4);
  // With 4 surfaces, index 4 is one past the end, so TypeOf3D answers -1.
  EXPECT_EQ(Screen().TypeOf3D(4), -1);
  EXPECT_FALSE(Screen().IsShown3D(-1));
  // Out-of-range show and remove calls are ignored, and the count stays 4.
  Screen().SetShown3D(9, false);
  Screen().RemoveGraphFromList3D(4);
  EXPECT_EQ(Screen().Count3D(), 4);
  // Removing the function surface at 0 moves the parametric surface (type 1) to the front.
  Screen().RemoveGraphFromList3D(0);
  EXPECT_EQ(Screen().TypeOf3D(0), GraphType3DParametric);
  Screen().ClearAllGraphs();
  EXPECT_EQ(Screen().Count3D(), 0);
}

TEST_P(GraphListsTest, TheSeventeenthGraphOfASideIsRefused) {
  // Even i makes curve i % 3 and odd i makes stat plot i % 4, 8 of each. Both kinds count against
  // the same limit of 16.
  for (int32_t i = 0; i < 16; ++i) ASSERT_TRUE(i % 2 ? Screen().CreateStatPlot(i % 4) : Screen().CreateGraph2D(i % 3));
  EXPECT_FALSE(Screen().CreateGraph2D(0));
  EXPECT_FALSE(Screen().CreateStatPlot(0));
  EXPECT_EQ(Screen().graphs2D.Count(), 16);
  // The main plot view holds exactly the listed graphs, one pointer per graph.
  EXPECT_EQ(Screen().plotView->graphs.size(), 16u);
  // The 3D side has its own limit of 16, unaffected by the full 2D side.
  for (int32_t i = 0; i < 16; ++i) ASSERT_TRUE(Screen().CreateGraph3D(i % 4));
  EXPECT_FALSE(Screen().CreateGraph3D(0));
  EXPECT_EQ(Screen().Count3D(), 16);
}

TEST_P(GraphListsTest, TheViewsLetGoOfEveryGraphThatLeavesTheList) {
  // Under the sanitizer build a view left holding a removed graph is a use
  // after free as soon as it draws.
  ASSERT_TRUE(Screen().CreateGraph2D(0));
  ASSERT_TRUE(Screen().CreateStatPlot(0));
  ASSERT_TRUE(Screen().CreateStatPlot(1));
  PlotView2D& preview = *Screen().statPreview;
  Graph2D* scatter = Screen().graphs2D.GetGraph(1);
  Graph2D* histogram = Screen().graphs2D.GetGraph(2);
  // The preview is given the scatter plot by hand, so only removal can take it back out.
  preview.graphs = {scatter};

  // Removing the scatter plot must empty the preview and leave graph 0 and the histogram, in
  // order, in the main view.
  Screen().RemoveGraphFromList2D(1);
  EXPECT_TRUE(preview.graphs.empty());
  EXPECT_EQ(Screen().plotView->graphs, (std::vector<Graph2D*>{Screen().graphs2D.GetGraph(0), histogram}));
  // Recomputing and drawing both views after the removal is where a stale pointer would be used.
  preview.RecomputeAll();
  preview.Draw();
  Screen().plotView->RecomputeAll();
  Screen().plotView->Draw();

  // A graph that stays keeps its place in the preview.
  preview.graphs = {histogram};
  // The preview's histogram is not removed, so it stays in place.
  Screen().RemoveGraphFromList2D(0);
  EXPECT_EQ(preview.graphs, std::vector<Graph2D*>{histogram});
  // Index 7 is past the end of a one-graph list and removes nothing.
  Screen().RemoveGraphFromList2D(7);
  EXPECT_EQ(Screen().graphs2D.Count(), 1);

  // Deleting every 2D graph must also empty both views.
  Screen().DeleteGraphs2D();
  EXPECT_TRUE(preview.graphs.empty());
  EXPECT_TRUE(Screen().plotView->graphs.empty());
  preview.Draw();

  ASSERT_TRUE(Screen().CreateStatPlot(2));
  preview.graphs = {Screen().graphs2D.GetGraph(0)};
  // ClearAllGraphs lets go of the preview's graph as well.
  Screen().ClearAllGraphs();
  EXPECT_TRUE(preview.graphs.empty());
  EXPECT_EQ(Screen().graphs2D.Count(), 0);
  preview.Draw();
}

TEST_P(GraphListsTest, AnEditorStaysWithItsGraphAndKeepsItsFocus) {
  for (int type = 0; type < 3; ++type) ASSERT_TRUE(Screen().CreateGraph2D(type));
  TextBoxList* polarEditor = &Editor2D(2);
  Graph2D* polar = Screen().graphs2D.GetGraph(2);
  // Focuses the polar editor's first row, which must keep the focus when the editor changes index.
  polarEditor->Select(0);
  polarEditor->rows[0].SetTextKeepingCaretValid(u"sin(3\u00E5)");
  // Removing the function graph moves the polar graph from index 2 to 1, and its editor object
  // moves with it.
  Screen().RemoveGraphFromList2D(0);
  EXPECT_EQ(Screen().graphs2D.GetGraph(1), polar);
  EXPECT_EQ(Screen().graphs2D.GetEditor(1), polarEditor);
  EXPECT_TRUE(polarEditor->rows[0].HasFocus());
  // The focused row goes with its graph.
  Screen().RemoveGraphFromList2D(1);
  // Removing the graph takes its focused row with it, so the global focus is cleared rather than
  // left on a destroyed row.
  EXPECT_EQ(gFocusedTextBox, nullptr);
}

// Runs every test once per skin in kGraphSkins, each named after its skin.
INSTANTIATE_TEST_SUITE_P(Skins, GraphListsTest, ::testing::ValuesIn(kGraphSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "View3DFixture.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "math/Settings.h"

namespace qm {
namespace {

using test::View3DTest;

constexpr int32_t U10 = 10 * 1024;

// Axis windows and where the axes and labels go: the graph origin clamped
// into the box, and a label hidden when its end of the box lies past the
// origin.
struct AxesCase {
  const char* name;
  double xMin, xMax, yMin, yMax, zMin, zMax;
  int32_t bx, cy, cz;     // 22.10 model positions the axes stand on
  int hidden;             // AxisLabel3D, -1 none
};

const AxesCase kAxesCases[] = {
    {"default", -10, 10, -10, 10, -10, 10, 0, 0, 0, -1},
    {"x5to15", 5, 15, -10, 10, -10, 10, -U10, 0, 0, AxisLabelXMinus},
    {"xMinus15to5", -15, -5, -10, 10, -10, 10, U10, 0, 0, AxisLabelXPlus},
    {"y5to15", -10, 10, 5, 15, -10, 10, 0, -U10, 0, AxisLabelYMinus},
    {"yMinus15to5", -10, 10, -15, -5, -10, 10, 0, U10, 0, AxisLabelYPlus},
    {"z5to15", -10, 10, -10, 10, 5, 15, 0, 0, -U10, AxisLabelZMinus},
    {"zMinus15to5", -10, 10, -10, 10, -15, -5, 0, 0, U10, AxisLabelZPlus},
    {"x0to10", 0, 10, -10, 10, -10, 10, -U10, 0, 0, -1},  // on the face: shown
};

TEST_P(View3DTest, AxesStandOnTheClampedOriginAndHideLabelsBeyondTheBox) {
  for (const AxesCase& c : kAxesCases) {
    PlotView3D& v = MakeView();
    v.windows[0].min = c.xMin, v.windows[0].max = c.xMax;
    v.windows[1].min = c.yMin, v.windows[1].max = c.yMax;
    v.windows[2].min = c.zMin, v.windows[2].max = c.zMax;
    ASSERT_TRUE(v.PrepareGraphs()) << c.name;
    const int32_t d = -c.cy, e = 12 * 1024;
    EXPECT_EQ(v.AxisLine(0).VertexAt(0)->model, (Int3{-e, c.cz, d})) << c.name;
    EXPECT_EQ(v.AxisLine(0).VertexAt(1)->model, (Int3{e, c.cz, d})) << c.name;
    EXPECT_EQ(v.AxisLine(1).VertexAt(0)->model, (Int3{c.bx, c.cz, -e})) << c.name;
    EXPECT_EQ(v.AxisLine(1).VertexAt(1)->model, (Int3{c.bx, c.cz, e})) << c.name;
    EXPECT_EQ(v.AxisLine(2).VertexAt(0)->model, (Int3{c.bx, -e, d})) << c.name;
    EXPECT_EQ(v.AxisLine(2).VertexAt(1)->model, (Int3{c.bx, e, d})) << c.name;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(v.Label(i).transform.visible, i != c.hidden) << c.name << " label " << i;
      EXPECT_EQ(v.Label(i).glyphs.size(), 2u);
    }
  }
}

// The labels' first glyph vertex relative to its glyph's own shape: the
// placements of the Part's table.
TEST_P(View3DTest, LabelsSitBeyondTheAxisEnds) {
  PlotView3D& v = MakeView();
  ASSERT_TRUE(v.PrepareGraphs());
  const Int3 expected[6] = {{-16 * 1024, 0, 0}, {13 * 1024, 0, 0}, {0, 0, -13 * 1024},
                            {0, 0, 13 * 1024},  {-850, -13 * 1024, 0}, {-850, 15 * 1024, 0}};
  for (int i = 0; i < 6; ++i) {
    const Polyline3D& glyph = *v.Label(i).glyphs[0];
    const Polyline3D& shape = gStrokeGlyphs[v.Label(i).text[0]];
    ASSERT_GT(glyph.VertexCount(), 0u);
    const Int3& m = glyph.VertexAt(0)->model;
    const Int3& s = shape.VertexAt(0)->model;
    EXPECT_EQ((Int3{m[0] - s[0], m[1] - s[1], m[2] - s[2]}), expected[i]) << i;
  }
}

// A label built before the stroke glyphs existed gets them at the next plot.
TEST_P(View3DTest, AViewMadeBeforeTheGlyphsStillShowsItsLabels) {
  FreeStrokeGlyphs();
  PlotView3D& v = MakeView();
  EXPECT_TRUE(v.Label(0).glyphs.empty());
  BuildStrokeGlyphs(512);
  ASSERT_TRUE(v.PrepareGraphs());
  v.axisMode = AxisMode3DLines;
  v.labelColors = {0x0000FF, 0x00FF00, 0xFF0000};
  v.axisShown = {false, true, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v.Label(i).glyphs.size(), 2u) << i;
  v.Draw();
  // The labels add their strokes to the axis line's colour.
  const int32_t lit = Count(ViewRect(), 0x00FF00);
  v.labelsShown = false;
  Clear();
  v.Draw();
  EXPECT_LT(Count(ViewRect(), 0x00FF00) + 20, lit);
}

struct DragCase {
  const char* name;
  uint8_t mode;
  Point move;
  Int3 rotation;  // after one drag from the default (40, -20, 0)
  Int3 camera;    // from (0, 0, -20 units)
};

const DragCase kDragCases[] = {
    {"rotate right", DragMode3DRotate, {30, 0}, {40, 10, 0}, {0, 0, -20 * 1024}},
    {"rotate down", DragMode3DRotate, {0, 25}, {65, -20, 0}, {0, 0, -20 * 1024}},
    {"pan x/y", DragMode3DPanXY, {16, 32}, {40, -20, 0}, {1024, -2048, -20 * 1024}},
    {"pan x/z", DragMode3DPanXZ, {-8, -16}, {40, -20, 0}, {-512, 0, -19 * 1024}},
};

TEST_P(View3DTest, DragsRotateOneDegreeAndPanASixteenthUnitAPixel) {
  for (const DragCase& c : kDragCases) {
    PlotView3D& v = MakeView();
    v.dragMode = c.mode;
    const Point from{100, 150};
    ASSERT_NO_FATAL_FAILURE(Drag(from, {from.x + c.move.x, from.y + c.move.y}));
    EXPECT_EQ(v.GetRotation(), c.rotation) << c.name;
    EXPECT_EQ(v.GetCamera(), c.camera) << c.name;
    // A second drag continues from there.
    ASSERT_NO_FATAL_FAILURE(Drag({10, 100}, {10 + c.move.x, 100 + c.move.y}));
    const Int3 twice = {2 * c.rotation[0] - 40, 2 * c.rotation[1] + 20, 0};
    EXPECT_EQ(v.GetRotation(), twice) << c.name;
    EXPECT_EQ(v.GetCamera(), (Int3{2 * c.camera[0], 2 * c.camera[1], 2 * c.camera[2] + 20 * 1024})) << c.name;
    v.ResetCamera();
    EXPECT_EQ(v.GetCamera(), (Int3{0, 0, -20 * 1024})) << c.name;
    EXPECT_EQ(v.GetRotation(), twice) << c.name;
  }
}

// The drag measures from its first move, not from the pen-down point, and
// not from a stroke whose pen-up never reached the view.
TEST_P(View3DTest, ADragMeasuresFromItsOwnFirstMove) {
  PlotView3D& v = MakeView();
  ASSERT_TRUE(v.OnPenDown({50, 100}));
  v.OnPenMove({60, 100});
  v.OnPenMove({90, 100});
  v.Draw();
  EXPECT_EQ(v.GetRotation()[1], 10);
  // No pen-up: the next stroke starts afresh.
  ASSERT_TRUE(v.OnPenDown({150, 200}));
  v.OnPenMove({150, 200});
  v.Draw();
  EXPECT_EQ(v.GetRotation()[1], 10);
  v.OnPenMove({155, 200});
  v.Draw();
  EXPECT_EQ(v.GetRotation()[1], 15);
}

TEST_P(View3DTest, PenDownsStartADragOnlyStrictlyInside) {
  PlotView3D& v = MakeView();
  const Rect r = v.GetRect();
  for (const Point p : {Point{r.left, r.top + 5}, Point{r.left + 5, r.top}, Point{r.right, r.top + 5},
                        Point{5, r.bottom}, Point{-100000, 5}, Point{1 << 30, 1 << 30}}) {
    EXPECT_FALSE(v.OnPenDown(p)) << p.x << "," << p.y;
    EXPECT_FALSE(v.IsDragging());
  }
  EXPECT_TRUE(v.OnPenDown({r.left + 1, r.top + 1}));
  // Moves anywhere, even far off the screen, turn the scene without harm.
  v.OnPenMove({r.left + 1, r.top + 1});
  v.OnPenMove({-2000000000, 2000000000});
  v.Draw();
  EXPECT_TRUE(v.OnPenUp({r.left + 1, r.top + 1}));
  EXPECT_FALSE(v.OnPenUp({r.left, r.top}));
  EXPECT_FALSE(v.IsDragging());
}

double Span(const AxisWindow3D& w) { return w.max - w.min; }

TEST_P(View3DTest, AZoomDragWidensByASixthOfTheSpanAndConverges) {
  PlotView3D& v = MakeView();
  v.windows[2].min = 0, v.windows[2].max = 4;
  v.SetSize(Width(), (Height() - ViewTop() - 1) / 3 * 3);
  const Graph3D& g = AddFunction(u"1");
  ASSERT_TRUE(v.PrepareGraphs());
  v.dragMode = DragMode3DZoomWindow;
  const int32_t h = v.GetHeight();
  const Point from{50, ViewTop() + 10};
  ASSERT_NO_FATAL_FAILURE(Drag(from, {50, from.y + h / 3}, false));
  EXPECT_DOUBLE_EQ(v.windows[0].min, -10 - 20.0 / 6);
  EXPECT_DOUBLE_EQ(v.windows[0].max, 10 + 20.0 / 6);
  EXPECT_DOUBLE_EQ(v.windows[2].min, 0 - 4.0 / 6);
  EXPECT_DOUBLE_EQ(v.windows[2].max, 4 + 4.0 / 6);
  // Held there, each frame builds on the current span: it tends to 1.5 times
  // the saved one.
  for (int i = 0; i < 60; ++i) v.Draw();
  EXPECT_NEAR(Span(v.windows[1]), 30.0, 1e-9);
  EXPECT_NEAR(Span(v.windows[2]), 6.0, 1e-9);
  // The graph follows the zoom: its height z = 1 is mapped through the new
  // z window.
  int32_t expected = 0;
  ASSERT_TRUE(ToModelY(v.GetMapping(), 1.0, expected));
  EXPECT_EQ(g.Vertices()[0].model[1], expected);
  EXPECT_EQ(g.Vertices()[g.VertexCount() - 1].model[1], expected);
  v.OnPenUp(from);
  // Up by a third narrows towards 0.75 of the span.
  const double before = Span(v.windows[0]);
  ASSERT_TRUE(v.OnPenDown({50, from.y + h / 2}));
  v.OnPenMove({50, from.y + h / 2});
  v.OnPenMove({50, from.y + h / 2 - h / 3});
  for (int i = 0; i < 60; ++i) v.Draw();
  EXPECT_NEAR(Span(v.windows[0]), before * 0.75, 1e-9);
}

// Dragging a view height or more would make the spans grow or swing without
// bound: those frames keep the window the last frame left.
TEST_P(View3DTest, DivergentZoomDragsKeepTheWindowFinite) {
  PlotView3D& v = MakeView();
  ASSERT_TRUE(v.PrepareGraphs());
  v.dragMode = DragMode3DZoomWindow;
  const int32_t h = v.GetHeight();
  for (const int32_t dy : {h, h + 1, 3 * h, -h, -2 * h, -(h - 1), h - 1}) {
    v.windows = PlotView3D().windows;
    ASSERT_TRUE(v.OnPenDown({20, ViewTop() + 5}));
    v.OnPenMove({20, ViewTop() + 5});
    v.OnPenMove({20, ViewTop() + 5 + h / 2});
    v.Draw();
    const AxisWindows3D halfway = v.windows;
    v.OnPenMove({20, ViewTop() + 5 + dy});
    for (int i = 0; i < 2000; ++i) v.Draw();
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_TRUE(std::isfinite(v.windows[k].min) && std::isfinite(v.windows[k].max)) << dy;
      EXPECT_GT(Span(v.windows[k]), 0.0) << dy;
      if (std::abs(dy) >= h) {
        EXPECT_EQ(v.windows[k].min, halfway[k].min) << dy;
        EXPECT_EQ(v.windows[k].max, halfway[k].max) << dy;
      }
    }
    v.OnPenUp({20, ViewTop() + 5});
  }
}

// Windows the mapping cannot take are refused at plot start: nothing is
// divided by zero and nothing is built.
TEST_P(View3DTest, WindowsWithoutASoundSpanAreNotPlotted) {
  const double inf = INFINITY;
  const double cases[][2] = {{3, 3}, {0, inf}, {-inf, 0}, {NAN, 1}, {-1e308, 1e308}};
  for (size_t axis = 0; axis < 3; ++axis) {
    for (const auto& w : cases) {
      PlotView3D& v = MakeView();
      FunctionGraph3D& g = AddFunction(u"x");
      v.windows[axis].min = w[0];
      v.windows[axis].max = w[1];
      EXPECT_FALSE(v.PrepareGraphs()) << axis << ": " << w[0] << " " << w[1];
      EXPECT_EQ(g.Columns(), 0);
      Clear();
      v.dragMode = DragMode3DZoomWindow;
      v.Draw();  // the read-out shows the window as it is, without a crash
    }
  }
}

TEST_P(View3DTest, TheZoomReadoutShowsEveryWindowWithoutADrag) {
  PlotView3D& v = MakeView();
  v.windows[0].min = -2.5;
  v.windows[2].max = 123456.75;
  v.labelColors = {0x0000FF, 0x00FF00, 0xFF0000};
  ASSERT_TRUE(v.PrepareGraphs());
  v.dragMode = DragMode3DRotate;
  v.Draw();
  EXPECT_EQ(Count(Rect{0, ViewTop(), Width(), ViewTop() + 3}, 0xC8C8C8), 0);
  v.dragMode = DragMode3DZoomWindow;
  Clear();
  v.Draw();
  TextRenderer& font = *skin.skin.Renderer();
  const int32_t lh = font.GetLineHeight(), top = ViewTop();
  const int32_t maxX = Vga() ? 244 : 122, clip = Vga() ? 180 : 90;
  EXPECT_TRUE(Is(0, top - 1, 0xC8C8C8));
  EXPECT_TRUE(Is(Width() - 1, top - 1, 0xC8C8C8));
  EXPECT_TRUE(Is(Width() / 2, top + 3 * lh + 1, 0xC8C8C8));
  EXPECT_TRUE(Is(Width() / 2, top + 3 * lh, 0x000000));
  const char16_t* texts[3][2] = {{u"Xmin= -2.50000", u"Xmax= 10.00000"},
                                 {u"Ymin= -10.00000", u"Ymax= 10.00000"},
                                 {u"Zmin= -10.00000", u"Zmax= 123456.75000"}};
  // The third line runs two rows past the box, over its bottom border: its
  // texts are found by their colour.
  for (int k = 0; k < 2; ++k) {
    font.SetColor(v.labelColors[static_cast<size_t>(k)]);
    EXPECT_TRUE(ShowsText(texts[k][0], 5, top + 2 + k * lh, clip)) << k;
    EXPECT_TRUE(ShowsText(texts[k][1], maxX, top + 2 + k * lh, clip)) << k;
  }
  const Rect zRow{0, top + 2 + 2 * lh, Width(), top + 2 + 3 * lh};
  const Rect zMin = Bounds(Rect{0, zRow.top, maxX, zRow.bottom}, 0xFF0000);
  const Rect zMax = Bounds(Rect{maxX, zRow.top, Width(), zRow.bottom}, 0xFF0000);
  EXPECT_GE(zMin.left, 5);
  EXPECT_LE(zMin.right, 5 + clip);
  EXPECT_GE(zMax.left, maxX);
  EXPECT_LE(zMax.right, maxX + clip);
  EXPECT_GT(zMax.right - zMax.left, clip / 2);
  font.ResetColor();
  Save("view3d-readout");
}

// A spy on the angle mode of every sampling.
class AngleSpy : public FunctionGraph3D {
public:
  void BuildVertices(const Mapping3D& m, const AxisWindows3D& w, double t) override {
    modes.push_back(gEvalAngleMode);
    FunctionGraph3D::BuildVertices(m, w, t);
  }
  std::vector<int> modes;
};

TEST_P(View3DTest, AlwaysGraphInRadiansHoldsForEveryRebuild) {
  PlotView3D& v = MakeView();
  gPlot3DRadians = true;
  gEvalAngleMode = AngleDegrees;
  auto animated = std::make_unique<AngleSpy>();
  auto still = std::make_unique<AngleSpy>();
  ASSERT_TRUE(animated->Compile(u"sin(x*T)"));
  ASSERT_TRUE(still->Compile(u"ln(x-100)"));  // every sample fails
  AngleSpy& a = *animated;
  AngleSpy& s = *still;
  Keep(std::move(animated));
  Keep(std::move(still));
  v.start = 0, v.end = 10, v.step = 0.5;
  ASSERT_TRUE(v.PrepareGraphs());
  v.Draw();  // the animated graph is rebuilt after drawing
  v.dragMode = DragMode3DZoomWindow;
  ASSERT_NO_FATAL_FAILURE(Drag({20, 100}, {20, 130}));  // the still one by the zoom
  EXPECT_EQ(a.modes, std::vector<int>(3, AngleRadians));
  EXPECT_EQ(s.modes, std::vector<int>(2, AngleRadians));
  EXPECT_EQ(gEvalAngleMode, AngleDegrees);
  gPlot3DRadians = false;
  v.Draw();
  EXPECT_EQ(a.modes.back(), AngleDegrees);
  gEvalAngleMode = AngleRadians;
}

// The animation rebuilds a graph after drawing it while time runs; the zoom
// rebuilds every other one, including an animated graph whose bounded run
// has ended or that is paused.
TEST_P(View3DTest, TheZoomRebuildsWhatTheAnimationDoesNot) {
  struct ClockCase {
    const char* name;
    bool pause;
    bool runPastEnd;
    size_t animatedRebuilds;  // of the animated graph in the zoom frame
  };
  const ClockCase cases[] = {{"running", false, false, 1}, {"paused", true, false, 1},
                             {"finished", false, true, 1}};
  for (const ClockCase& c : cases) {
    PlotView3D& v = MakeView();
    auto animated = std::make_unique<AngleSpy>();
    ASSERT_TRUE(animated->Compile(u"x*T"));
    AngleSpy& a = *animated;
    Keep(std::move(animated));
    v.start = 0, v.end = 1, v.step = 0.5, v.unbounded = false, v.repeat = !c.runPastEnd;
    ASSERT_TRUE(v.PrepareGraphs());
    if (c.pause) v.Pause();
    if (c.runPastEnd) {
      for (int i = 0; i < 5; ++i) v.Draw();
      ASSERT_FALSE(v.running) << c.name;
    }
    v.Draw();
    const Mapping3D before = v.GetMapping();
    v.dragMode = DragMode3DZoomWindow;
    const size_t n = a.modes.size();
    ASSERT_NO_FATAL_FAILURE(Drag({20, 100}, {20, 140}));
    EXPECT_EQ(a.modes.size() - n, c.animatedRebuilds) << c.name;
    EXPECT_NE(v.GetMapping().scale[0], before.scale[0]) << c.name;
  }
}

TEST_P(View3DTest, AnimatedGraphsAndTheDrawModeCycle) {
  PlotView3D& v = MakeView();
  FunctionGraph3D& f = AddFunction(u"x*y/10");
  auto curve = std::make_unique<ParametricGraph3D>();
  ASSERT_TRUE(curve->Compile(u"cos(u)", u"sin(u)", u"u"));
  ParametricGraph3D& c = *curve;
  Keep(std::move(curve));
  EXPECT_FALSE(v.AnyAnimated());
  FunctionGraph3D& t = AddFunction(u"T");
  EXPECT_TRUE(v.AnyAnimated());
  t.SetEnabled(false);
  EXPECT_FALSE(v.AnyAnimated());
  ASSERT_TRUE(v.PrepareGraphs());
  // The positions run 0 → 1 → 2 → 0; the surface cycles filled → lines →
  // points → filled, the curve between lines and points.
  const int32_t surface[] = {DrawMode3DLines, DrawMode3DPoints, DrawMode3DFilled, DrawMode3DLines};
  const int32_t line[] = {DrawMode3DPoints, DrawMode3DLines, DrawMode3DPoints, DrawMode3DLines};
  const int32_t positions[] = {1, 2, 0, 1};
  EXPECT_EQ(v.GetCyclePosition(), 0);
  for (int i = 0; i < 4; ++i) {
    v.CycleDrawModes();
    EXPECT_EQ(v.GetCyclePosition(), positions[i]) << i;
    EXPECT_EQ(f.GetDrawMode(), surface[i]) << i;
    EXPECT_EQ(c.GetDrawMode(), line[i]) << i;
  }
  ASSERT_TRUE(v.PrepareGraphs());
  EXPECT_EQ(v.GetCyclePosition(), 0);
}

// Axis mode none shows no axes; each shown flag its own axis and labels.
TEST_P(View3DTest, AxesShowByModeAndFlags) {
  PlotView3D& v = MakeView();
  v.labelColors = {0x0000FF, 0x00FF00, 0xFF0000};
  ASSERT_TRUE(v.PrepareGraphs());
  const auto counts = [&] {
    Clear();
    v.Draw();
    return std::array<int32_t, 3>{Count(ViewRect(), 0x0000FF), Count(ViewRect(), 0x00FF00),
                                  Count(ViewRect(), 0xFF0000)};
  };
  EXPECT_EQ(counts(), (std::array<int32_t, 3>{0, 0, 0}));
  v.axisMode = AxisMode3DLines;
  const auto all = counts();
  for (int32_t n : all) EXPECT_GT(n, 20);
  v.axisShown = {true, false, true};
  const auto some = counts();
  // (An axis drawn later may win a pixel the hidden one took.)
  EXPECT_NEAR(some[0], all[0], 5);
  EXPECT_EQ(some[1], 0);
  EXPECT_NEAR(some[2], all[2], 5);
  v.axisShown = {true, true, true};
  v.labelsShown = false;
  const auto bare = counts();
  for (size_t k = 0; k < 3; ++k) EXPECT_LT(bare[k], all[k]) << k;
  v.enabled = false;
  EXPECT_EQ(counts(), (std::array<int32_t, 3>{0, 0, 0}));
}

// Nothing is drawn outside the view, and a camera that leaves everything
// behind the viewer draws nothing at all.
TEST_P(View3DTest, TheViewDrawsInsideItsRectangleOnly) {
  PlotView3D& v = MakeView();
  AddFunction(u"x*x/5-10", 0x00FFFF);
  v.axisMode = AxisMode3DLines;
  v.SetSize(Width() / 2, Height() / 2);
  ASSERT_TRUE(v.PrepareGraphs());
  v.Draw();
  const Rect r = v.GetRect();
  const Rect all{0, 0, Width(), Height()};
  EXPECT_GT(Lit(r), 1000);
  EXPECT_EQ(Lit(all), Lit(r));
  v.SetCamera(0, 0, 100);
  Clear();
  v.Draw();
  EXPECT_EQ(Lit(all), 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, View3DTest, ::testing::ValuesIn(test::kBothSkins), test::SkinCaseName);

}  // namespace
}  // namespace qm

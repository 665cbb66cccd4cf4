/*
 * Tests the render-options pop-up by tapping it and reading the screen, once per skin. Each test
 * starts from a pop-up loaded with one compiled, plotted function graph whose four colours are
 * distinct. Tap sends a pen-down and pen-up at one point. Frame clears the screen and draws the
 * pop-up against that graph, and the graph's settings are checked after it. PickStyle opens the
 * picker and taps the row whose index is the style, which must close it again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "View3DFixture.h"
#include "graph/controls/RenderOptionsPopup.h"
#include "tests/graph/graph3d/Graph3DTestSupport.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm {
namespace {

// Entry k-1 is graph colour k; each is distinct, so a selector's swatch can be found by counting
// its colour's pixels.
constexpr uint32_t kColors[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

class PopupTest : public test::View3DTest {
protected:
  void SetUp() override {
    View3DTest::SetUp();
    // A fatal failure in the base set-up stops here, so nothing is built on a broken fixture.
    if (HasFatalFailure()) return;
    popup = std::make_unique<RenderOptionsPopup>();
    graph = std::make_unique<FunctionGraph3D>();
    ASSERT_TRUE(graph->Compile(u"(x*x-y*y)/20"));
    for (int k = 1; k <= 4; ++k) graph->SetColor(k, kColors[k - 1]);
    // Plotting before Load gives the graph faces, which the lines test reads through FaceVertices.
    ASSERT_TRUE(test::Plot(*graph, 20, 20));
    popup->Load(graph.get());
  }
  void TearDown() override {
    // The pop-up is released first, before the graph whose raw pointer it was loaded with.
    popup.reset();
    graph.reset();
    View3DTest::TearDown();
  }

  // Integer halves: a swatch from 110 to 128 on the small skin gives x = 119.
  static Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  void Tap(const Point& p) {
    popup->OnPenDown(p);
    popup->OnPenUp(p);
  }
  void Tap(const Rect& r) { Tap(Centre(r)); }
  // The radio items are indexed by the render-mode constants, so tests pass RenderModeLines or
  // RenderModePoints directly.
  Rect ItemRect(int i) const { return popup->Modes().items[static_cast<size_t>(i)].GetRect(); }
  // Chooses a fill style through the picker's panel.
  void PickStyle(int32_t style) {
    Tap(popup->GetPickerRect());
    ASSERT_TRUE(popup->IsPickerOpen());
    Tap(popup->Picker().GetRowRect(style));
    ASSERT_FALSE(popup->IsPickerOpen());
    ASSERT_EQ(popup->Picker().selected, style);
  }
  void Frame() {
    Clear();
    popup->Draw(graph.get());
  }

  std::unique_ptr<RenderOptionsPopup> popup;
  std::unique_ptr<FunctionGraph3D> graph;
};

TEST_P(PopupTest, TheSwatchShowsTheStyleAndTheModeAndTogglesThePanel) {
  Frame();
  const Rect s = popup->GetSwatchRect();
  // The swatch side is 34 pixels on the VGA skin and 18 on the other, at the same top-left corner.
  const int32_t side = Vga() ? 34 : 18;
  EXPECT_EQ((std::array<int32_t, 4>{s.left, s.top, s.right, s.bottom}),
            (std::array<int32_t, 4>{110, 149, 110 + side, 149 + side}));
  // The frame: one pixel outside at the top and left, on the last column
  // and row at the right and bottom; the "None" sample in colour 1 within.
  EXPECT_TRUE(Is(s.left - 1, s.top - 1, 0x7D7D7D));
  EXPECT_TRUE(Is(s.right - 1, s.bottom - 1, 0x7D7D7D));
  EXPECT_TRUE(Is(s.right - 1, s.top, 0x7D7D7D));
  EXPECT_TRUE(Is(s.left - 1, s.bottom - 1, 0x7D7D7D));
  EXPECT_TRUE(Is(s.left, s.top + 5, 0x0000FF));
  EXPECT_TRUE(Is(s.right - 3, s.bottom - 3, 0x0000FF));
  const Label& caption = popup->Caption();
  EXPECT_EQ(caption.caption, u"Polygons");
  EXPECT_EQ(caption.x, s.right + 6);
  EXPECT_TRUE(ShowsText(u"Polygons", caption.x, caption.y, 0));
  EXPECT_FALSE(popup->IsOpen());
  // While closed, nothing is drawn from the keypad's top down.
  EXPECT_EQ(Lit(Rect{0, gKeyPad->y, Width(), Height()}), 0);

  Tap(s);
  EXPECT_TRUE(popup->IsOpen());
  // Opening hides the input pad; each way of closing below must bring it back.
  EXPECT_TRUE(gInputPadHidden);
  Frame();
  EXPECT_TRUE(Is(3, gKeyPad->y, 0x7D7D7D));
  EXPECT_GT(Lit(Rect{0, gKeyPad->y + 1, Width(), Height()}), 500);
  Tap(s);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(gInputPadHidden);
  Tap(s);
  Tap(popup->CloseBox().GetRect());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(gInputPadHidden);
  // Opened again, the close box is not left pressed.
  Tap(s);
  EXPECT_FALSE(popup->CloseBox().IsPressed());
}

// The selectors shown and tappable by style, and the caption following the
// radio selection.
TEST_P(PopupTest, SelectorsShowAndTakeTapsByStyle) {
  // Selectors shown per fill style: styles 0 and 1 show colour 1 only, styles 2 and 3 colours 1
  // and 2, style 4 all four.
  const int shownByStyle[5] = {1, 1, 2, 2, 4};
  Tap(popup->GetSwatchRect());
  for (int32_t style = 0; style < 5; ++style) {
    ASSERT_NO_FATAL_FAILURE(PickStyle(style));
    Frame();
    EXPECT_EQ(graph->GetFillStyle(), style);
    for (int k = 1; k <= 4; ++k) {
      const bool shown = k <= shownByStyle[style];
      const Rect r = popup->Selector(k).GetRect();
      EXPECT_EQ(Count(r, kColors[k - 1]) > 0, shown) << style << " selector " << k;
      Tap(r);
      EXPECT_EQ(popup->Selector(k).IsOpen(), shown) << style << " selector " << k;
      // Selector returns a const reference; the palette is closed so it cannot take the next tap,
      // as an open palette takes the pen first.
      if (popup->Selector(k).IsOpen()) const_cast<ColorSelector&>(popup->Selector(k)).Close();
    }
  }
  const char16_t* captions[3] = {u"Points", u"Lines", u"Polygons"};
  // Ending on Points again checks that the caption follows the selection back, not just forward.
  for (int i : {0, 1, 2, 0}) {
    Tap(ItemRect(i));
    Frame();
    EXPECT_EQ(popup->Caption().caption, captions[i]);
  }
}

TEST_P(PopupTest, LinesChangesTheModeAtOnceAndTheFacesAtTheNextPlot) {
  uint32_t v[4], color = 0;
  // While filled, face 0 has three vertices; with Lines it has four, but only once BuildFaces runs
  // again.
  ASSERT_EQ(graph->FaceVertices(0, v, color), 3u);
  Tap(popup->GetSwatchRect());
  Tap(ItemRect(RenderModeLines));
  Frame();
  EXPECT_EQ(graph->GetDrawMode(), DrawMode3DLines);
  EXPECT_EQ(popup->Cube().GetDrawMode(), DrawMode3DLines);
  EXPECT_EQ(graph->FaceVertices(0, v, color), 3u);
  graph->BuildFaces();
  EXPECT_EQ(graph->FaceVertices(0, v, color), 4u);
  Tap(ItemRect(RenderModePoints));
  Frame();
  EXPECT_EQ(graph->GetDrawMode(), DrawMode3DPoints);
}

// Values reach the graph only while the panel is open.
TEST_P(PopupTest, TheGraphIsWrittenOnlyWhileOpen) {
  FunctionGraph3D other;
  ASSERT_TRUE(other.Compile(u"x"));
  other.SetFillStyle(FillStyle3DRandom);
  other.SetLighting(false);
  other.SetDrawMode(DrawMode3DPoints);
  // Loading another graph while closed changes what the pop-up shows, not the first graph, which
  // Frame still draws against.
  popup->Load(&other);
  EXPECT_EQ(popup->Modes().GetSelected(), RenderModePoints);
  EXPECT_FALSE(popup->Lighting().checked);
  Frame();  // closed: the first graph keeps its own settings
  EXPECT_EQ(graph->GetFillStyle(), FillStyle3DNone);
  EXPECT_TRUE(graph->GetLighting());
  EXPECT_EQ(graph->GetDrawMode(), DrawMode3DFilled);
  Tap(popup->GetSwatchRect());
  Frame();
  EXPECT_EQ(graph->GetFillStyle(), FillStyle3DRandom);
  EXPECT_FALSE(graph->GetLighting());
  EXPECT_EQ(graph->GetDrawMode(), DrawMode3DPoints);
  // Once open, each setting is written, even colour 1, which takes the value the other graph had.
  EXPECT_EQ(graph->GetColor(1), 0xFFFFFFu);
  Tap(popup->Lighting().GetRect());
  Frame();
  EXPECT_TRUE(graph->GetLighting());
}

TEST_P(PopupTest, TheCubeTurnsTwoDegreesAFrameUnlessAPaletteIsOpen) {
  Tap(popup->GetSwatchRect());
  for (int i = 0; i < 3; ++i) Frame();
  // Three frames at two degrees each give 6 on both turning axes.
  EXPECT_EQ(popup->Cube().transform.rotation, (Int3{6, 6, 0}));
  const Rect cubeArea{0, gKeyPad->y + 1, Width(), Height()};
  EXPECT_GT(Lit(cubeArea), 0);
  Tap(popup->Selector(1).GetRect());
  ASSERT_TRUE(popup->IsColorSelectorOpen());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(popup->Cube().transform.rotation, (Int3{6, 6, 0}));
  const_cast<ColorSelector&>(popup->Selector(1)).Close();
  // However long it stays open, the angles stay within a turn.
  for (int i = 0; i < 200; ++i) Frame();
  // 200 more frames add 400 degrees: 406 kept within a turn is 46.
  EXPECT_EQ(popup->Cube().transform.rotation, (Int3{46, 46, 0}));
}

// An open palette takes the pen before the picker, the close box and the
// radio items beneath it.
TEST_P(PopupTest, AnOpenPaletteTakesThePenFirst) {
  Tap(popup->GetSwatchRect());
  ASSERT_NO_FATAL_FAILURE(PickStyle(FillStyle3DNormalGradient));
  Tap(popup->Selector(2).GetRect());
  ASSERT_TRUE(popup->Selector(2).IsOpen());
  // Each tap lands on a control beneath the open palette; none may open the picker, change the
  // mode or close the panel.
  for (const Rect& beneath : {popup->GetPickerRect(), ItemRect(RenderModePoints), popup->CloseBox().GetRect()}) {
    Tap(beneath);
    EXPECT_FALSE(popup->IsPickerOpen());
    EXPECT_EQ(popup->Modes().GetSelected(), RenderModePolygons);
    EXPECT_TRUE(popup->IsOpen());
    // A tap that fell on a palette cell closes it, after which the remaining taps would reach the
    // controls.
    if (!popup->Selector(2).IsOpen()) break;  // a palette cell was tapped
  }
}

// With no graph selected the pop-up draws from its own state, writes
// nothing, and the Graphs tab can still close it.
TEST_P(PopupTest, WithoutAGraphItDrawsAndCanBeClosed) {
  RenderOptionsPopup fresh;
  // With no graph the pop-up falls back to Polygons with lighting on.
  fresh.Load(nullptr);
  EXPECT_EQ(fresh.Modes().GetSelected(), RenderModePolygons);
  EXPECT_TRUE(fresh.Lighting().checked);
  fresh.Open();
  Clear();
  fresh.Draw(nullptr);
  EXPECT_GT(Lit(Rect{0, gKeyPad->y + 1, Width(), Height()}), 100);
  // One draw turns the cube once, two degrees.
  EXPECT_EQ(fresh.Cube().transform.rotation, (Int3{2, 2, 0}));
  fresh.Close();
  EXPECT_FALSE(gInputPadHidden);
}

TEST_P(PopupTest, TheCubeStandsWhereTheSkinPutsIt) {
  const Int3 position = popup->Cube().transform.position;
  if (Vga()) {
    EXPECT_EQ(position, (Int3{0, 0, -3 * 1024}));
    EXPECT_EQ(popup->Cube().screenOffsetX, -130);
    EXPECT_EQ(popup->Cube().screenOffsetY, 180);
  } else {
    // The cube's position and screen offset depend on the skin; the small skin checks only the x
    // offset.
    EXPECT_EQ(position, (Int3{UnitsToFixed(-1.6f), -2 * 1024, -6 * 1024}));
    EXPECT_EQ(popup->Cube().screenOffsetX, 0);
  }
}

// The shots: each fill style with the cube, and the lines and points modes.
TEST_P(PopupTest, Shots) {
  Tap(popup->GetSwatchRect());
  const char* names[5] = {"none", "random", "normal", "diagonal", "fourcolor"};
  for (int32_t style = 0; style < 5; ++style) {
    ASSERT_NO_FATAL_FAILURE(PickStyle(style));
    // Ten frames per shot, so the cube has turned before the picture is saved.
    for (int i = 0; i < 10; ++i) Frame();
    Save(std::string("popup-") + names[style]);
  }
  for (int i : {RenderModeLines, RenderModePoints}) {
    Tap(ItemRect(i));
    for (int f = 0; f < 10; ++f) Frame();
    Save(std::string("popup-") + (i == RenderModeLines ? "lines" : "points"));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, PopupTest, ::testing::ValuesIn(test::kBothSkins), test::SkinCaseName);

}  // namespace
}  // namespace qm

/*
 * Renders every 3D graph type, draw mode and fill style through the view's default camera on a
 * 240×320 and a 480×640 screen. Each shot is saved as a PNG and must light more than 50 pixels. On
 * the larger screen, the corner pixels must stay black. A second test turns lighting off and
 * counts distinct screen colours to compare a plain fill with a normal gradient.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "Graph3DTestSupport.h"
#include "graph/graph3d/AngularGraph3D.h"
#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/graph3d/ParametricGraph3D.h"
#include "tests/graph/engine3d/EngineTestSupport.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::kDefaultCamera;
using test::kDefaultRotation;
using test::Plot;

// The pictures of the 3D graphs through the view's default camera, saved
// beside the test at both screen sizes for a look.
struct Shot {
  const char* name;
  // Each shot builds a fresh graph, so no state carries from one picture to the next.
  std::unique_ptr<Graph3D> (*make)();
};

// Colours are written blue, green, red from the high byte, so 0x0080FF is full red with half
// green.
constexpr uint32_t kOrange = 0x0080FF;
constexpr uint32_t kBlue = 0xFF6020;

std::unique_ptr<Graph3D> Surface(int32_t mode) {
  auto g = std::make_unique<FunctionGraph3D>();
  // The compile result is not checked here; the test asserts IsValid on every graph it gets.
  g->Compile(u"4sin(x/2.5)cos(y/3)");
  g->SetColor(1, kOrange);
  g->SetDrawMode(mode);
  return g;
}

// Four colours are set so that the styles using more than one have each of them.
std::unique_ptr<Graph3D> Styled(int32_t style) {
  auto g = std::make_unique<FunctionGraph3D>();
  g->Compile(u"(x*x-y*y)/20");
  g->SetFillStyle(style);
  g->SetColor(1, 0x0000FF);
  g->SetColor(2, 0xFF0000);
  g->SetColor(3, 0x00FF00);
  g->SetColor(4, 0x00FFFF);
  return g;
}

std::unique_ptr<Graph3D> Parametric(const char16_t* x, const char16_t* y, const char16_t* z, uint32_t color) {
  auto g = std::make_unique<ParametricGraph3D>();
  g->Compile(x, y, z);
  g->SetColor(1, color);
  return g;
}

// The angular graph types compile from one radius expression.
template <typename Angular>
std::unique_ptr<Graph3D> Round(const char16_t* r, uint32_t color) {
  auto g = std::make_unique<Angular>();
  g->Compile(r);
  g->SetColor(1, color);
  return g;
}

const Shot kShots[] = {
    {"function-filled", [] { return Surface(DrawMode3DFilled); }},
    {"function-lines", [] { return Surface(DrawMode3DLines); }},
    {"function-points", [] { return Surface(DrawMode3DPoints); }},
    {"sphere", [] { return Round<SphericalGraph3D>(u"6", kBlue); }},
    {"cylinder", [] { return Round<CylindricalGraph3D>(u"3", 0x40FF40); }},
    {"torus", [] { return Parametric(u"(3+cos(v))cos(u)", u"(3+cos(v))sin(u)", u"sin(v)", 0xC040FF); }},
    {"curve", [] { return Parametric(u"6cos(u)", u"6sin(u)", u"u-3", 0x00FFFF); }},
    {"style-none", [] { return Styled(FillStyle3DNone); }},
    {"style-random", [] { return Styled(FillStyle3DRandom); }},
    {"style-normal", [] { return Styled(FillStyle3DNormalGradient); }},
    {"style-diagonal", [] { return Styled(FillStyle3DDiagonalGradient); }},
    {"style-fourcolor", [] { return Styled(FillStyle3DFourColorGradient); }},
};

TEST(Graph3DShot, EveryTypeAndStyleAtBothSizes) {
  for (const auto& size : {std::pair{240, 320}, std::pair{480, 640}}) {
    EngineScreen screen(size.first, size.second);
    for (const Shot& shot : kShots) {
      // Reseeds the C generator before every shot, so a picture that draws on rand comes out the
      // same on each run.
      std::srand(1);
      screen.Clear();
      std::unique_ptr<Graph3D> graph = shot.make();
      ASSERT_TRUE(graph->IsValid()) << shot.name;
      ASSERT_TRUE(Plot(*graph, 20, 20));
      graph->RenderAt(kDefaultCamera, kDefaultRotation);
      // For example "sphere-240.png" and "sphere-480.png".
      const std::string file = std::string(shot.name) + "-" + std::to_string(size.first) + ".png";
      EXPECT_TRUE(screen.Save(file)) << file;
      EXPECT_GT(screen.CountLit(), 50) << file;
      // The focal length is the same on both screens: the larger one shows
      // the whole box, clear of its corners.
      if (size.first == 480) {
        // Pixels (1, 1) and (478, 638) lie just inside the corners of the 480×640 screen.
        EXPECT_EQ(screen.At(1, 1), 0) << file;
        EXPECT_EQ(screen.At(478, 638), 0) << file;
      }
    }
  }
}

// The gradients run through many shades; "None" and "Random" keep one hue.
TEST(Graph3DShot, GradientsShowManyColours) {
  EngineScreen screen(240, 320);
  std::set<uint16_t> none, normal;
  // Each pair holds a style and a pointer to the set that collects its colours.
  for (auto [style, seen] : {std::pair{FillStyle3DNone, &none}, std::pair{FillStyle3DNormalGradient, &normal}}) {
    screen.Clear();
    std::unique_ptr<Graph3D> graph = Styled(style);
    ASSERT_TRUE(Plot(*graph, 20, 20));
    // Without lighting, shading adds no shades, so a plain fill shows exactly the background and
    // colour 1.
    graph->SetLighting(false);
    graph->RenderAt(kDefaultCamera, kDefaultRotation);
    for (int32_t y = 0; y < screen.Height(); ++y) {
      for (int32_t x = 0; x < screen.Width(); ++x) seen->insert(screen.At(x, y));
    }
  }
  EXPECT_EQ(none.size(), 2u);  // black and colour 1, unlit
  EXPECT_GE(normal.size(), 15u);
}

}  // namespace
}  // namespace qm

/*
 * Draws pieces of the 3D view on a 480 by 640 screen, saves each as a PNG, then checks the pixels:
 * the spread of shades, a wire mesh lighter than the filled grid, and axes drawn only in their own
 * colours. Each test builds its EngineScreen before drawing, because it sets the draw target and
 * the engine's global tables and takes them down at scope end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "EngineTestSupport.h"
#include "SurfaceGrid.h"
#include "graph/engine3d/Polyline3D.h"
#include "graph/engine3d/StrokeText3D.h"
#include "ui/graphics/KitBlend.h"

namespace qm {
namespace {

using test::EngineScreen;
using test::kViewCamera;
using test::kViewRotation;
using test::SurfaceGrid;

// A height field between −4 and 4 that curves along both axes, so neighbouring faces tilt
// differently and are lit differently.
double Ripple(double x, double y) { return 4.0 * std::sin(x / 2.5) * std::cos(y / 3.0); }

// The pictures of the 3D view's pieces, saved beside the test for a look:
// a lit surface, its wire mesh, and the axes with their stroke labels.
TEST(EngineShot, ShadedSurface) {
  EngineScreen screen(480, 640);
  SurfaceGrid surface(20, 20, Ripple, 0x00A0FF);
  surface.Render();
  EXPECT_TRUE(screen.Save("surface-shaded.png"));

  std::set<uint16_t> shades;
  for (int32_t y = 0; y < screen.Height(); ++y) {
    for (int32_t x = 0; x < screen.Width(); ++x) shades.insert(screen.At(x, y));
  }
  EXPECT_GT(shades.size(), 10u);  // lit by the slope of each face
  EXPECT_GT(screen.CountLit(), 20000);
  EXPECT_NE(screen.At(240, 320), 0);
  EXPECT_EQ(screen.At(2, 2), 0);
  // Every shade is the face colour at some intensity from 6 to 31.
  std::set<uint16_t> possible;
  // Pixels compare as 16-bit values, so each candidate is the reduced face colour scaled by
  // ScaleColor565.
  for (int32_t k = 6; k <= 31; ++k) possible.insert(ScaleColor565(ReduceColor(0x00A0FF), k));
  for (uint16_t s : shades) {
    // Black is the cleared background and is left out.
    if (s != 0) {
      EXPECT_TRUE(possible.count(s)) << std::hex << s;
    }
  }
}

TEST(EngineShot, WireMesh) {
  EngineScreen screen(480, 640);
  SurfaceGrid mesh(20, 20, Ripple, 0x00FF00, kRasterOutlines);
  mesh.Render();
  EXPECT_TRUE(screen.Save("surface-wire.png"));
  const int64_t wire = screen.CountLit();
  // The same screen is cleared for the filled grid, so both counts cover one buffer.
  screen.Clear();
  SurfaceGrid filled(20, 20, Ripple, 0x00FF00);
  filled.Render();
  EXPECT_GT(wire, 3000);
  EXPECT_LT(wire, screen.CountLit());  // the cells show through
}

TEST(EngineShot, AxesWithStrokeLabels) {
  EngineScreen screen(480, 640);
  const int32_t u = 1024;
  struct Axis {
    Int3 from, to;
    uint32_t color;
    const char16_t* labels[2];
    Int3 at[2];
  };
  // The axis labelled Y runs along the third coordinate and Z along the second; the Z labels sit
  // 850 to the left of their axis.
  const Axis axes[] = {
      {{-12 * u, 0, 0}, {12 * u, 0, 0}, 0x4040FF, {u"X-", u"X+"}, {{-16 * u, 0, 0}, {13 * u, 0, 0}}},
      {{0, 0, -12 * u}, {0, 0, 12 * u}, 0x40FF40, {u"Y+", u"Y-"}, {{0, 0, -13 * u}, {0, 0, 13 * u}}},
      {{0, -12 * u, 0}, {0, 12 * u, 0}, 0xFFC040, {u"Z-", u"Z+"}, {{-850, -13 * u, 0}, {-850, 15 * u, 0}}},
  };
  std::vector<StrokeText3D> labels(6);
  for (int a = 0; a < 3; ++a) {
    const Axis& axis = axes[a];
    for (int k = 0; k < 2; ++k) {
      // Label 2a + k is the k-th end of axis a; each label gets the axis colour and the same
      // camera position and rotation as the line.
      StrokeText3D& label = labels[static_cast<size_t>(2 * a + k)];
      label.text = axis.labels[k];
      label.Build();
      label.Place(axis.at[k][0], axis.at[k][1], axis.at[k][2]);
      label.transform.color1 = axis.color;
      label.transform.position = kViewCamera;
      label.transform.rotation = kViewRotation;
      label.Draw();
    }
    Polyline3D line;
    line.AddOwnedVertex(axis.from[0], axis.from[1], axis.from[2]);
    line.AddOwnedVertex(axis.to[0], axis.to[1], axis.to[2]);
    line.transform.color1 = axis.color;
    line.transform.position = kViewCamera;
    line.transform.rotation = kViewRotation;
    line.TransformAndDraw();
  }
  EXPECT_TRUE(screen.Save("axes-labels.png"));
  for (const Axis& axis : axes) EXPECT_GT(screen.Count(ReduceColor(axis.color)), 150);
  // Every lit pixel is one of the three axis colours, so labels and lines draw nothing else.
  EXPECT_EQ(screen.CountLit(), screen.Count(ReduceColor(axes[0].color)) + screen.Count(ReduceColor(axes[1].color)) +
                                   screen.Count(ReduceColor(axes[2].color)));
}

}  // namespace
}  // namespace qm

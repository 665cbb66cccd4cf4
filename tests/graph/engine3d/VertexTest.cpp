#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "graph/engine3d/Transform3D.h"
#include "graph/engine3d/Vertex3D.h"

namespace qm {
namespace {

using test::EngineScreen;

constexpr Int3 kNoRotation{0, 0, 0};
constexpr Int3 kUnitScale{1024, 1024, 1024};

TEST(Vertex3D, StartsEnabledProjectedWhiteAtTheOrigin) {
  const Vertex3D v;
  EXPECT_TRUE(v.enabled);
  EXPECT_TRUE(v.IsProjected());
  EXPECT_EQ(v.color, 0xFFFF);
  EXPECT_EQ(v.depthKey, 0u);
  EXPECT_EQ(v.screenX, 0);
  EXPECT_EQ(v.screenY, 0);
}

TEST(Vertex3D, ProjectsWithAFocalLengthOf256) {
  EngineScreen screen(240, 320);
  struct Case {
    Int3 camera;
    bool projected;
    int32_t x, y;
    uint32_t key;
  };
  const Case cases[] = {
      {{1024, 1024, -20480}, true, 132, 148, 13107},  // 12.8 pixels from the centre, truncated
      {{-1024, -1024, -20480}, true, 107, 173, 13107},  // the shift floors: −12.8 becomes −13
      {{0, 0, -1025}, true, 120, 160, 261888},
      {{0, 0, -1024}, false, 0, 0, 0},  // exactly one unit in front: not projected
      {{0, 0, 5000}, false, 0, 0, 0},   // behind the viewer
  };
  for (const Case& c : cases) {
    Vertex3D v;
    v.SetModel(c.camera[0], c.camera[1], c.camera[2]);
    v.Transform({0, 0, 0}, kUnitScale, kNoRotation);
    EXPECT_EQ(v.IsProjected(), c.projected) << c.camera[2];
    EXPECT_EQ(v.screenX, c.x) << c.camera[2];
    EXPECT_EQ(v.screenY, c.y) << c.camera[2];
    EXPECT_EQ(v.depthKey, c.key) << c.camera[2];
  }
}

TEST(Vertex3D, AnUnprojectableStepKeepsTheLastScreenPosition) {
  EngineScreen screen(240, 320);
  Vertex3D v;
  v.SetModel(1024, 1024, -20480);
  v.TransformUnscaled({0, 0, 0}, kNoRotation);
  v.SetModel(1024, 1024, -512);
  v.TransformUnscaled({0, 0, 0}, kNoRotation);
  EXPECT_FALSE(v.IsProjected());
  EXPECT_EQ(v.screenX, 132);
  EXPECT_EQ(v.depthKey, 13107u);
  EXPECT_EQ(v.camera[2], -512);

  // A disabled vertex skips the whole pipeline, camera position included.
  v.enabled = false;
  v.SetModel(0, 0, -4096);
  v.TransformUnscaled({0, 0, 0}, kNoRotation);
  EXPECT_FALSE(v.IsProjected());
  EXPECT_EQ(v.camera[2], -512);
  EXPECT_FALSE(v.ResetCamera());
}

TEST(Vertex3D, PipelineScalesRotatesThenTranslates) {
  EngineScreen screen(240, 320);
  Vertex3D v;
  // Scale by 2 in x, rotate 90° about z: (1, 0, 0) → (2, 0, 0) → (0, ~2, 0).
  v.SetModel(1024, 0, 0);
  v.Transform({0, 0, -10240}, {2048, 1024, 1024}, {0, 0, 90});
  EXPECT_EQ(v.camera[0], 0);
  EXPECT_EQ(v.camera[1], 2046);  // 2048 · sin 90° (1023) >> 10
  EXPECT_EQ(v.camera[2], -10240);
  EXPECT_EQ(v.model[0], 1024);

  // A height of a thousand units scaled by 2 overflows a 32-bit product.
  v.SetModel(0, 1000 * 1024, 0);
  v.Transform({0, 0, -10240}, {1024, 2048, 1024}, {90, 0, 0});
  EXPECT_EQ(v.camera[1], 0);
  EXPECT_EQ(v.camera[2], -10240 + 2000 * 1023);  // turned towards the viewer: not projected
  EXPECT_FALSE(v.IsProjected());

  // About x: y := y·c − (z·s), z := z·c + y·s, with the negated product
  // shifted after negation. 30°: c = 886, s = 512.
  v.SetModel(0, 1000, 1001);
  v.TransformUnscaled({0, 0, 0}, {30, 0, 0});
  EXPECT_EQ(v.camera[1], ((1000 * 886) >> 10) + ((-(1001 * 512)) >> 10));
  EXPECT_EQ(v.camera[2], ((1001 * 886) >> 10) + ((1000 * 512) >> 10));
  // About y: x := x·c + z·s, z := z·c − (x·s).
  v.SetModel(1000, 0, 1001);
  v.TransformUnscaled({0, 0, 0}, {0, 30, 0});
  EXPECT_EQ(v.camera[0], ((1000 * 886) >> 10) + ((1001 * 512) >> 10));
  EXPECT_EQ(v.camera[2], ((1001 * 886) >> 10) + ((-(1000 * 512)) >> 10));
}

TEST(Vertex3D, CopyTakesPositionsFlagsAndColourButNotCameraOrKey) {
  Vertex3D a;
  a.SetModel(1, 2, 3);
  a.camera = {7, 8, 9};
  a.screenX = 10;
  a.screenY = 11;
  a.enabled = false;
  a.projected = false;
  a.color = 0x1234;
  a.depthKey = 99;
  Vertex3D b;
  b.Copy(a);
  EXPECT_EQ(b.model, a.model);
  EXPECT_EQ(b.screenX, 10);
  EXPECT_EQ(b.screenY, 11);
  EXPECT_FALSE(b.enabled);
  EXPECT_FALSE(b.projected);
  EXPECT_EQ(b.color, 0x1234);
  EXPECT_EQ(b.camera, (Int3{0, 0, 0}));
  EXPECT_EQ(b.depthKey, 0u);
  EXPECT_TRUE(Vertex3D::SamePosition(a, b));
  b.model[2] = 4;
  EXPECT_FALSE(Vertex3D::SamePosition(a, b));
}

TEST(Vertex3D, PlotWritesTheVertexColourItself) {
  EngineScreen screen(8, 8);
  Vertex3D v = test::ScreenVertex(3, 4);
  v.color = 0x1F3D;  // low bits that a round trip through 8-bit channels must keep
  v.Plot();
  EXPECT_EQ(screen.At(3, 4), 0x1F3D);
  EXPECT_EQ(screen.CountLit(), 1);
}

TEST(Transform3D, DefaultsAndPositionFromUnits) {
  Transform3D t;
  EXPECT_EQ(t.scale, (Int3{1024, 1024, 1024}));
  EXPECT_TRUE(t.visible);
  EXPECT_EQ(t.color1, 0xFFFFFFu);
  t.SetPositionUnits(-1.6f, -2.0f, -6.0f);
  EXPECT_EQ(t.position, (Int3{-1638, -2048, -6144}));
  t.SetPositionUnits(1e30f, -1e30f, 0.0f);  // saturates instead of overflowing
  EXPECT_EQ(t.position[0], INT32_MAX);
  EXPECT_EQ(t.position[1], INT32_MIN);
}

}  // namespace
}  // namespace qm

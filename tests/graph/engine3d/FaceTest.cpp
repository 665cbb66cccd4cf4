/*
 * Tests for Face3D. They check the normal taken from the winding of a face's vertices, the
 * front-facing test, and the lit intensity and colour. They also cover one-sided and two-sided
 * drawing, the cases where nothing is drawn, the capped vertex list, and whole scenes. Each test
 * creates its vertices first and transforms them. It then hands their addresses to faces and draws
 * between BeginRaster and EndRaster. Finally it reads the pixels of the EngineScreen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "graph/engine3d/Face3D.h"

namespace qm {
namespace {

using test::EngineScreen;

constexpr Int3 kNoRotation{0, 0, 0};
// 1024 stands for one in this fixed point, so this scale leaves coordinates unchanged.
constexpr Int3 kUnitScale{1024, 1024, 1024};

// Vertices given in camera space (units · 1024), transformed in place.
struct FaceFixture {
  // The vector gets its full size before any address is taken. The face keeps pointers into it,
  // and growing the vector later would leave them dangling.
  explicit FaceFixture(std::vector<Int3> points) : vertices(points.size()) {
    for (size_t i = 0; i < points.size(); ++i) {
      vertices[i].SetModel(points[i][0], points[i][1], points[i][2]);
      // With a zero position, unit scale and no rotation, camera space equals the given points.
      vertices[i].Transform({0, 0, 0}, kUnitScale, kNoRotation);
      face.AddVertex(&vertices[i]);
    }
  }
  std::vector<Vertex3D> vertices;
  Face3D face;
};

TEST(Face3D, NormalFacingAndShading) {
  EngineScreen screen(240, 320);
  struct Case {
    const char* what;
    std::vector<Int3> points;
    Vec3Fixed normal;
    bool front;
    int32_t intensity;
  };
  // Reversing the winding flips the normal to −z and makes the face back-facing. Back-facing and
  // edge-on faces (n.z = 0) get the ambient 6, while a face aimed straight at the viewer reaches
  // 31. Three collinear points give a zero normal, which still counts as front-facing and is
  // shaded at 6.
  const Case cases[] = {
      {"towards the viewer", {{0, 0, -5120}, {1024, 0, -5120}, {0, 1024, -5120}}, {0, 0, 1024}, true, 31},
      {"away from it", {{0, 0, -5120}, {0, 1024, -5120}, {1024, 0, -5120}}, {0, 0, -1024}, false, 6},
      {"edge-on", {{1024, 0, -5120}, {1024, 0, -6144}, {1024, 1024, -5120}}, {1024, 0, 0}, false, 6},
      // 45°: n.z = 724, 6 + (724·31744 >> 20) = 27.
      {"tilted", {{0, 0, -5120}, {1024, 0, -5120}, {0, 1024, -6144}}, {0, 724, 724}, true, 27},
      {"degenerate", {{0, 0, -5120}, {1024, 0, -5120}, {2048, 0, -5120}}, {0, 0, 0}, true, 6},
  };
  for (const Case& c : cases) {
    FaceFixture f(c.points);
    f.face.ComputeNormal();
    EXPECT_EQ(f.face.normal.x, c.normal.x) << c.what;
    EXPECT_EQ(f.face.normal.y, c.normal.y) << c.what;
    EXPECT_EQ(f.face.normal.z, c.normal.z) << c.what;
    EXPECT_EQ(f.face.IsFrontFacing(), c.front) << c.what;
    f.face.Shade();
    EXPECT_EQ(f.face.intensity, c.intensity) << c.what;
    // The shaded colour is white scaled by the intensity, so it follows whatever intensity Shade
    // produced.
    EXPECT_EQ(f.face.shadedColor, ScaleColor565(0xFFFF, c.intensity)) << c.what;
  }
}

TEST(Face3D, OneSidedSkipsBackFacesTwoSidedDrawsBoth) {
  EngineScreen screen(240, 320);
  const std::vector<Int3> front{{-1024, 1024, -5120}, {-1024, -1024, -5120}, {1024, 1024, -5120}};
  // Swapping the last two vertices reverses the winding, so this face's normal points away from
  // the viewer.
  const std::vector<Int3> back{front[0], front[2], front[1]};
  struct Case {
    const std::vector<Int3>* points;
    bool twoSided;
    bool lighting;
    uint16_t expected;  // 0: nothing drawn
  };
  // 0xF7BE is white at intensity 31. A two-sided back face is lit exactly like the front face, and
  // with lighting off both draw plain white 0xFFFF.
  const Case cases[] = {{&front, false, true, 0xF7BE}, {&back, false, true, 0},
                        {&back, true, true, 0xF7BE},   {&back, true, false, 0xFFFF},
                        {&front, false, false, 0xFFFF}};
  for (const Case& c : cases) {
    // The screen is cleared for each case because a zero pixel is what marks "nothing drawn".
    screen.Clear();
    FaceFixture f(*c.points);
    BeginRaster();
    if (c.twoSided) {
      f.face.DrawTwoSided(c.lighting);
    } else {
      f.face.DrawOneSided(c.lighting);
    }
    EndRaster();
    EXPECT_EQ(screen.At(110, 150), c.expected);
  }
}

TEST(Face3D, HiddenOrUnprojectedFacesDrawNothing) {
  EngineScreen screen(240, 320);
  FaceFixture f({{-1024, 1024, -5120}, {1024, 1024, -5120}, {-1024, -1024, -5120}});
  BeginRaster();
  f.face.transform.visible = false;
  f.face.DrawTwoSided(true);
  f.face.transform.visible = true;
  // One disabled vertex is enough to make AllProjected false.
  f.vertices[1].enabled = false;
  EXPECT_FALSE(f.face.AllProjected());
  f.face.DrawTwoSided(true);
  f.vertices[1].enabled = true;
  // An unprojected vertex also stops one-sided drawing, even though every vertex is enabled again.
  f.vertices[2].projected = false;
  f.face.DrawOneSided(true);
  EndRaster();
  EXPECT_EQ(screen.CountLit(), 0);
  // A face with no vertices has none left unprojected, so it reports true.
  EXPECT_TRUE(Face3D().AllProjected());
}

TEST(Face3D, VertexListHoldsTenAndReservesAnew) {
  std::vector<Vertex3D> vertices(12);
  Face3D face;
  for (Vertex3D& v : vertices) face.AddVertex(&v);
  // The last two AddVertex calls are ignored once ten vertices are held.
  EXPECT_EQ(face.VertexCount(), 10u);
  EXPECT_EQ(face.VertexAt(9), &vertices[9]);
  EXPECT_EQ(face.VertexAt(10), nullptr);
  Face3D copy = face;
  EXPECT_EQ(copy.VertexAt(7), &vertices[7]);
  face.Reserve(3);
  EXPECT_EQ(face.VertexCount(), 0u);
  for (Vertex3D& v : vertices) face.AddVertex(&v);
  EXPECT_EQ(face.VertexCount(), 3u);
  // The copy keeps its own list of ten. Reserve on the original shrank only the original, capping
  // it at three.
  EXPECT_EQ(copy.VertexCount(), 10u);
  face.Free();
  face.AddVertex(&vertices[0]);
  // After Free, AddVertex adds nothing until space is reserved again.
  EXPECT_EQ(face.VertexCount(), 0u);
}

// The view of a flat graph z = 0 over [−10, 10]² on a 2 × 2 grid, with the
// 3D view's camera (20 units back, turned 40° about x and −20° about y): the
// plane meets the light at n.z ≈ 0.60, intensity 24. Edges of ten units
// square past 32 bits in the normal's length.
TEST(Face3D, LargeFacesShadeByTheirTrueNormal) {
  EngineScreen screen(240, 320);
  std::vector<Vertex3D> vertices(9);
  for (int r = 0; r <= 2; ++r) {
    for (int c = 0; c <= 2; ++c) {
      Vertex3D& v = vertices[static_cast<size_t>(r * 3 + c)];
      v.SetModel((c - 1) * 10240, 0, -(r - 1) * 10240);
      // 10240 is ten units and −20480 is twenty units back; the rotation is in whole degrees.
      v.Transform({0, 0, -20480}, kUnitScale, {40, -20, 0});
    }
  }
  std::vector<Face3D> faces(8);
  for (int r = 0, k = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      Vertex3D* p00 = &vertices[static_cast<size_t>(r * 3 + c)];
      Vertex3D* p01 = p00 + 1;
      Vertex3D* p10 = p00 + 3;
      Vertex3D* p11 = p00 + 4;
      for (Vertex3D* v : {p00, p01, p10}) faces[static_cast<size_t>(k)].AddVertex(v);
      // Both triangles of a cell share the diagonal p01–p10 and the same winding.
      for (Vertex3D* v : {p01, p11, p10}) faces[static_cast<size_t>(k + 1)].AddVertex(v);
      k += 2;
    }
  }
  BeginRaster();
  for (Face3D& f : faces) {
    f.DrawTwoSided(true);
    // Every face lies in the same plane, so all eight get the same intensity: 6 + (614·31744 >>
    // 20) = 6 + 18 = 24.
    EXPECT_EQ(f.intensity, 24);
  }
  EndRaster();
  EXPECT_GT(screen.Count(ScaleColor565(0xFFFF, 24)), 10000);
}

// The preview cube of the display options (small skin): half-unit corners,
// one unit across, at (−1.6, −2, −6) units, white, lit, one-sided. Seen from
// above and to the right, the front face is lit fully and the top and right
// faces, edge-on to the light, get the ambient 6.
TEST(Face3D, PreviewCubeShowsThreeFaces) {
  EngineScreen screen(240, 320);
  const int h = 512;
  std::vector<Vertex3D> vertices(8);
  const Int3 corners[8] = {{-h, h, h},  {-h, -h, h},  {h, -h, h},  {h, h, h},
                           {-h, h, -h}, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}};
  for (int i = 0; i < 8; ++i) vertices[static_cast<size_t>(i)].SetModel(corners[i][0], corners[i][1], corners[i][2]);
  // Each quad's vertex order makes its normal point out of the cube, which one-sided drawing
  // depends on.
  const int quads[6][4] = {{1, 2, 3, 0}, {3, 7, 4, 0}, {4, 7, 6, 5}, {5, 6, 2, 1}, {0, 4, 5, 1}, {2, 6, 7, 3}};
  std::vector<Face3D> faces(6);
  for (int f = 0; f < 6; ++f) {
    for (int k = 0; k < 4; ++k) faces[static_cast<size_t>(f)].AddVertex(&vertices[static_cast<size_t>(quads[f][k])]);
  }
  Transform3D placement;
  placement.SetPositionUnits(-1.6f, -2.0f, -6.0f);
  SetRasterMode(kRasterFilled);
  BeginRaster();
  // The placement's scale and rotation are those of a fresh Transform3D.
  for (Vertex3D& v : vertices) v.Transform(placement.position, placement.scale, placement.rotation);
  for (Face3D& f : faces) f.DrawOneSided(true);
  EndRaster();
  EXPECT_EQ(screen.Count(0xF7BE), 2162);
  EXPECT_EQ(screen.Count(0x2965), 760);
  // The sum matches the total, so the three back faces add no pixels of their own.
  EXPECT_EQ(screen.CountLit(), 2162 + 760);
  EXPECT_TRUE(screen.Save("cube.png"));
}

}  // namespace
}  // namespace qm

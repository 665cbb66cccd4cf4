#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "graph/engine3d/FixedMath.h"
#include "graph/graph3d/GridMesh3D.h"
#include "graph/graph3d/MeshAllocation.h"
#include "ui/graphics/KitBlend.h"

namespace qm {
namespace {

// A grid whose vertex (r, c) sits at (c, 0, r) units, so that no two
// corners coincide until a test moves one.
struct FlatGrid : GridMesh3D {
  FlatGrid(int32_t columns, int32_t rows) {
    SetGridSize(columns, rows);
    for (int32_t r = 0; r <= rows; ++r) {
      for (int32_t c = 0; c <= columns; ++c) At(r, c).SetModel(c * 1024, 0, r * 1024);
    }
  }
  Vertex3D& At(int32_t r, int32_t c) { return vertices_[static_cast<size_t>(r) * (Columns() + 1) + c]; }
  std::vector<uint32_t> Face(uint32_t k) const {
    uint32_t idx[4];
    uint32_t color = 0;
    const uint32_t n = FaceVertices(k, idx, color);
    return std::vector<uint32_t>(idx, idx + n);
  }
  uint32_t FaceColor(uint32_t k) const {
    uint32_t idx[4];
    uint32_t color = 0;
    FaceVertices(k, idx, color);
    return color;
  }
};

TEST(GridMesh, CountsOfATwentyByTwentyGrid) {
  FlatGrid grid(20, 20);
  EXPECT_EQ(grid.VertexCount(), 441u);
  EXPECT_EQ(grid.FaceCapacity(), 800u);
  grid.BuildFaces();
  EXPECT_EQ(grid.FaceCount(), 800u);
  EXPECT_EQ(grid.Face(0).size(), 3u);
  grid.CycleDrawMode();
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DLines);
  EXPECT_EQ(grid.FaceCount(), 400u);
  EXPECT_EQ(grid.Face(399).size(), 4u);
  grid.CycleDrawMode();
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DPoints);
  EXPECT_EQ(grid.FaceCount(), 400u);  // the faces of lines serve points
}

TEST(GridMesh, FilledCellsAreTwoTrianglesAndOtherCellsQuads) {
  FlatGrid grid(2, 1);  // vertices 0 1 2 / 3 4 5
  grid.BuildFaces();
  EXPECT_EQ(grid.Face(0), (std::vector<uint32_t>{0, 1, 3}));
  EXPECT_EQ(grid.Face(1), (std::vector<uint32_t>{1, 4, 3}));
  EXPECT_EQ(grid.Face(2), (std::vector<uint32_t>{1, 2, 4}));
  grid.SetDrawMode(DrawMode3DLines);
  grid.BuildFaces();
  EXPECT_EQ(grid.Face(0), (std::vector<uint32_t>{3, 4, 1, 0}));  // SetQuad(P00, P01, P11, P10) reversed
  EXPECT_EQ(grid.Face(1), (std::vector<uint32_t>{4, 5, 2, 1}));
  EXPECT_TRUE(grid.Face(2).empty());
}

// One cell, vertices P00 0, P01 1, P10 2, P11 3; the first rule that
// matches decides, so each case moves corners onto the first pair only.
TEST(GridMesh, CollapsedCellsInLineModeFollowTheFirstMatchingRule) {
  struct Case {
    int from, onto;  // corner moved onto another
    std::vector<uint32_t> face;
  } cases[] = {
      {0, 1, {1, 3, 2}},     // P00 = P01
      {0, 3, {0, 1, 2}},     // P00 = P11
      {0, 2, {0, 1, 3}},     // P00 = P10
      {1, 3, {0, 1, 2}},     // P01 = P11
      {1, 2, {0, 3, 2}},     // P01 = P10
      {2, 3, {0, 1, 2}},     // P10 = P11
      {-1, -1, {2, 3, 1, 0}},  // none: the quad
  };
  for (const Case& c : cases) {
    FlatGrid grid(1, 1);
    grid.SetDrawMode(DrawMode3DLines);
    if (c.from >= 0) grid.Vertices()[c.from].model = grid.Vertices()[c.onto].model;
    grid.BuildFaces();
    EXPECT_EQ(grid.Face(0), c.face) << c.from << " onto " << c.onto;
  }
  // All four corners in one point: the first rule.
  FlatGrid grid(1, 1);
  grid.SetDrawMode(DrawMode3DPoints);
  for (int k = 1; k < 4; ++k) grid.Vertices()[k].model = grid.Vertices()[0].model;
  grid.BuildFaces();
  EXPECT_EQ(grid.Face(0), (std::vector<uint32_t>{1, 3, 2}));
}

// Three cycles return to filled; the faces (and their colours) are rebuilt
// on filled → lines and points → filled only.
TEST(GridMesh, CyclingRebuildsTheFacesTwiceInThreeSteps) {
  FlatGrid grid(3, 3);
  grid.SetColor(1, 0x0000A0);
  grid.BuildFaces();
  const int32_t modes[] = {DrawMode3DLines, DrawMode3DPoints, DrawMode3DFilled};
  const int32_t steps[] = {GridCycleFilledToLines, GridCycleNone, GridCyclePointsToFilled};
  const uint32_t seen[] = {0x0000B0, 0x0000B0, 0x0000D0};  // colour at the last rebuild
  for (int k = 0; k < 3; ++k) {
    grid.SetColor(1, 0x0000B0 + 0x10 * static_cast<uint32_t>(k));
    grid.CycleDrawMode();
    EXPECT_EQ(grid.GetDrawMode(), modes[k]) << k;
    EXPECT_EQ(grid.LastCycleStep(), steps[k]) << k;
    EXPECT_EQ(grid.FaceColor(0), seen[k]) << k;
  }
  EXPECT_EQ(grid.FaceCount(), 18u);
}

TEST(GridMesh, UndoReturnsToTheModeBeforeTheLastStep) {
  FlatGrid grid(2, 2);
  grid.BuildFaces();
  grid.CycleDrawMode();  // filled → lines
  grid.UndoCycle();
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DFilled);
  EXPECT_EQ(grid.FaceCount(), 8u);
  EXPECT_EQ(grid.LastCycleStep(), GridCycleNone);

  grid.CycleDrawMode();
  grid.CycleDrawMode();
  grid.CycleDrawMode();  // points → filled
  grid.UndoCycle();
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DPoints);
  EXPECT_EQ(grid.FaceCount(), 4u);

  grid.UndoCycle();  // nothing recorded: nothing changes
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DPoints);
}

TEST(GridMesh, DrawModesOutsideTheThreeAreIgnored) {
  FlatGrid grid(2, 2);
  grid.SetDrawMode(DrawMode3DLines);
  for (int32_t mode : {0, 3, 7, 31, 33, -1}) {
    grid.SetDrawMode(mode);
    EXPECT_EQ(grid.GetDrawMode(), DrawMode3DLines) << mode;
  }
  grid.CycleDrawMode();
  EXPECT_EQ(grid.GetDrawMode(), DrawMode3DPoints);
}

std::vector<uint32_t> CellColors(FlatGrid& grid) {
  std::vector<uint32_t> out;
  for (int64_t k = 0; k < int64_t{grid.Columns()} * grid.Rows(); ++k) out.push_back(grid.Cells()[k].color);
  return out;
}

struct Colors {
  uint32_t c1, c2, c3, c4;
};

FlatGrid& Colored(FlatGrid& grid, int32_t style, const Colors& c) {
  grid.SetFillStyle(style);
  grid.SetColor(1, c.c1);
  grid.SetColor(2, c.c2);
  grid.SetColor(3, c.c3);
  grid.SetColor(4, c.c4);
  grid.BuildFaces();
  return grid;
}

TEST(GridMesh, FillStylesColourTheCells) {
  const Colors c{0x0000FF, 0xFF0000, 0x00FF00, 0xFFFFFF};
  {
    // None: colour 1 whole (the low bits kept).
    FlatGrid grid(2, 2);
    EXPECT_EQ(CellColors(Colored(grid, FillStyle3DNone, {0x07F8FB, 0, 0, 0})), std::vector<uint32_t>(4, 0x07F8FB));
  }
  {
    // Normal Gradient: one colour a row, the last row one step short.
    FlatGrid grid(2, 4);
    EXPECT_EQ(CellColors(Colored(grid, FillStyle3DNormalGradient, c)),
              (std::vector<uint32_t>{0x0000F8, 0x0000F8, 0x3E00BA, 0x3E00BA, 0x7C007C, 0x7C007C, 0xBA003E, 0xBA003E}));
  }
  {
    // Four Color Gradient: the corners. Down the left edge 1 → 4, the right
    // edge 2 → 3, each stopping a step short; across a row the right edge
    // is reached.
    FlatGrid grid(3, 2);
    EXPECT_EQ(CellColors(Colored(grid, FillStyle3DFourColorGradient, c)),
              (std::vector<uint32_t>{0x0000F8, 0x7C007C, 0xF80000, 0x7C7CF8, 0x7C7C7C, 0x7C7C00}));
    EXPECT_EQ(grid.GetColor(3), 0x00FF00u);
  }
  {
    // Diagonal Gradient: colours 3 and 4 become 1 and 2, and stay so.
    FlatGrid grid(3, 2);
    EXPECT_EQ(CellColors(Colored(grid, FillStyle3DDiagonalGradient, c)),
              (std::vector<uint32_t>{0x0000F8, 0x7C007C, 0xF80000, 0x7C007C, 0x7C007C, 0x7C007C}));
    EXPECT_EQ(grid.GetColor(3), 0x0000FFu);
    EXPECT_EQ(grid.GetColor(4), 0xFF0000u);
  }
  for (int32_t style : {5, -1, 99}) {
    FlatGrid grid(2, 2);
    EXPECT_EQ(CellColors(Colored(grid, style, c)), std::vector<uint32_t>(4, 0u)) << style;
  }
}

TEST(GridMesh, RandomShadesLieBetweenTenAndThirtyOneThirtySeconds) {
  std::srand(7);
  FlatGrid grid(10, 10);
  const uint16_t base = ReduceColor(0xFFC080);
  Colored(grid, FillStyle3DRandom, {0xFFC080, 0, 0, 0});
  std::vector<uint32_t> first = CellColors(grid);
  for (uint32_t color : first) {
    bool inRange = false;
    for (int32_t k = 10; k <= 31; ++k) inRange = inRange || color == ExpandPixel(ScaleColor565(base, k));
    EXPECT_TRUE(inRange) << std::hex << color;
  }
  grid.BuildFaces();  // a new shade on every rebuild
  EXPECT_NE(CellColors(grid), first);
}

// A grid of one column has no steps across; its cells take the left edge.
TEST(GridMesh, AOneColumnGridTakesTheLeftEdgeColour) {
  FlatGrid grid(1, 2);
  EXPECT_EQ(CellColors(Colored(grid, FillStyle3DFourColorGradient, {0x0000FF, 0xFF0000, 0x00FF00, 0xFFFFFF})),
            (std::vector<uint32_t>{0x0000F8, 0x7C7CF8}));
}

bool gRefuse = false;
bool RefuseWhenAsked(std::size_t) { return !gRefuse; }

TEST(GridMesh, ARefusedAllocationLeavesTheMeshUnsized) {
  gMeshAllocationHook = RefuseWhenAsked;
  FlatGrid grid(4, 4);
  grid.BuildFaces();
  gRefuse = true;
  EXPECT_FALSE(grid.SetGridSize(1000, 1000));
  gRefuse = false;
  gMeshAllocationHook = nullptr;
  EXPECT_EQ(grid.VertexCount(), 0u);
  EXPECT_EQ(grid.Columns(), 0);
  EXPECT_EQ(grid.FaceCapacity(), 0u);
  grid.BuildFaces();
  grid.CycleDrawMode();
  grid.Render();  // nothing to draw, and no frame open
  EXPECT_EQ(grid.FaceCount(), 0u);
  const std::pair<int32_t, int32_t> refused[] = {{0, 5}, {5, -1}, {70000, 70000}};
  for (const auto& size : refused) {
    EXPECT_FALSE(grid.SetGridSize(size.first, size.second)) << size.first << "x" << size.second;
    EXPECT_EQ(grid.VertexCount(), 0u);
  }
  EXPECT_TRUE(grid.SetGridSize(2, 3));
  EXPECT_EQ(grid.VertexCount(), 12u);
}

}  // namespace
}  // namespace qm

/*
 * Builds a fixed cube mesh of eight corners at ±kHalf on each axis and six quad faces over them,
 * set up once in the constructor. When Allocate is refused the constructor returns early, every
 * count stays 0 and the cube draws nothing.
 */
#include "graph/graph3d/CubeMesh3D.h"

#include <array>

namespace qm {

namespace {

constexpr int32_t kHalf = 512;

constexpr std::array<Int3, 8> kCorners = {{
    {-kHalf, kHalf, kHalf},
    {-kHalf, -kHalf, kHalf},
    {kHalf, -kHalf, kHalf},
    {kHalf, kHalf, kHalf},
    {-kHalf, kHalf, -kHalf},
    {-kHalf, -kHalf, -kHalf},
    {kHalf, -kHalf, -kHalf},
    {kHalf, kHalf, -kHalf},
}};

// As given to SetQuad, which stores each in reverse.
constexpr std::array<std::array<uint32_t, 4>, 6> kQuads = {{
    {0, 3, 2, 1},
    {0, 4, 7, 3},
    {5, 6, 7, 4},
    {1, 2, 6, 5},
    {1, 5, 4, 0},
    {3, 7, 6, 2},
}};

}  // namespace

CubeMesh3D::CubeMesh3D() {
  if (!Allocate(static_cast<uint32_t>(kQuads.size()), static_cast<uint32_t>(kCorners.size()))) return;
  // Corners 0–3 lie at z = +kHalf and corners 4–7 at z = −kHalf, the ones that kQuads index.
  for (uint32_t i = 0; i < kCorners.size(); ++i) vertices_[i].SetModel(kCorners[i][0], kCorners[i][1], kCorners[i][2]);
  for (uint32_t f = 0; f < kQuads.size(); ++f) SetQuad(f, kQuads[f][0], kQuads[f][1], kQuads[f][2], kQuads[f][3]);
}

}  // namespace qm

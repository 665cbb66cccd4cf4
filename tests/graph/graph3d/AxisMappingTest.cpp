#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/graph3d/AxisMapping3D.h"

namespace qm {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(AxisMapping, ScalesTheWindowOntoTheBox) {
  struct Case {
    double min, max;
    int32_t box;
    double scale;
    int64_t offset;
  } cases[] = {
      {-10, 10, 20, 1.0, 0},
      {5, 15, 20, 2.0, -20480},           // −(5 × 2 + 10) × 1024
      {0, 1, 20, 20.0, -10240},
      {10, -10, 20, -1.0, 0},             // an inverted window maps inverted
      {1e9, 1e9 + 1, 20, 20.0, -20480000010240},  // far beyond 32 bits
  };
  for (const Case& c : cases) {
    double scale = 0;
    int64_t offset = 0;
    ASSERT_TRUE(AxisMapping(c.min, c.max, c.box, scale, offset)) << c.min << ".." << c.max;
    EXPECT_EQ(scale, c.scale) << c.min << ".." << c.max;
    EXPECT_EQ(offset, c.offset) << c.min << ".." << c.max;
  }
}

// Zero spans, infinities and NaN; a span so small that the scale is
// infinite; an offset beyond what 64 bits hold.
TEST(AxisMapping, RefusesWindowsItCannotMapAndKeepsTheRecord) {
  const double windows[][2] = {{3, 3}, {0, kInf}, {kNaN, 1}, {-kInf, kInf}, {0, 1e-320}, {1e20, 1e20 + 1e5}};
  for (const auto& w : windows) {
    double scale = 7;
    int64_t offset = 9;
    EXPECT_FALSE(AxisMapping(w[0], w[1], 20, scale, offset)) << w[0] << ".." << w[1];
    EXPECT_EQ(scale, 7);
    EXPECT_EQ(offset, 9);
  }
}

TEST(AxisMapping, ModelAxesFollowTheGraphAxes) {
  Mapping3D m;
  m.scale = {1.0, 2.0, 0.5};
  m.offset = {100, 200, 300};
  Int3 model{};
  ASSERT_TRUE(ToModel(m, 1.0, 1.0, 1.0, model));
  // Model x from graph x; model y is the graph's z; model z minus the graph's y.
  EXPECT_EQ(model, (Int3{100 + 1024, 300 + 512, -(200 + 2048)}));
  // Truncation toward zero on both sides of 0: y's −1.84 is −1.
  ASSERT_TRUE(ToModel(m, 0.0009, -0.0009, -0.0009, model));
  EXPECT_EQ(model, (Int3{100, 300, -199}));
}

// A coordinate's sum is taken in 64 bits before the bound: nothing wraps,
// and the sanitizer build would report any signed overflow.
TEST(AxisMapping, CoordinatesBeyondTheBoundAreRefusedWithoutOverflow) {
  struct Case {
    double min, max, value;
    bool ok;
  } cases[] = {
      {0, 1e-6, 1.0, false},           // 2E10 before any offset
      {1e9, 1e9 + 1, 1e9 + 0.5, true},  // the huge offset cancels
      {1e9, 1e9 + 1, 0.0, false},       // the offset alone is out
      {-10, 10, 1000.0, true},          // 1000 units: the bound is inclusive
      {-10, 10, 1000.001, false},
      {-10, 10, -1000.0, true},
      {-10, 10, kInf, false},
      {-10, 10, kNaN, false},
      {-10, 10, 1e300, false},
  };
  for (const Case& c : cases) {
    Mapping3D m;
    ASSERT_TRUE(AxisMapping(c.min, c.max, 20, m.scale[2], m.offset[2]));
    int32_t out = -1;
    EXPECT_EQ(ToModelY(m, c.value, out), c.ok) << c.min << ".." << c.max << " " << c.value;
    if (c.ok) {
      EXPECT_LE(std::abs(out), kModelLimit);
    }
  }
  Mapping3D m;
  ASSERT_TRUE(AxisMapping(1e9, 1e9 + 1, 20, m.scale[1], m.offset[1]));
  int32_t z = 1;
  ASSERT_TRUE(ToModelZ(m, 1e9 + 0.5, z));
  EXPECT_EQ(z, 0);  // the middle of the window is the middle of the box
}

}  // namespace
}  // namespace qm

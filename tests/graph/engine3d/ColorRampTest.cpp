#include <gtest/gtest.h>

#include <vector>

#include "graph/engine3d/ColorRamp.h"

namespace qm {
namespace {

std::vector<uint32_t> Entries(const ColorRamp& ramp) {
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < ramp.Size(); ++i) out.push_back(ramp.At(i));
  return out;
}

TEST(ColorRamp, FadesInEqualStepsOnTheTopFiveBits) {
  ColorRamp ramp;
  ramp.AddStop(0x0000F8, 0);
  ramp.AddStop(0xF80000, 4);
  ramp.Build(5);
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0x0000F8, 0x3E00BA, 0x7C007C, 0xBA003E, 0xF80000}));

  // The low three bits take no part in a fade; the last entry is the last
  // stop's colour whole.
  ramp.ClearStops();
  ramp.AddStop(0x070707, 0);
  ramp.AddStop(0xFFFFFF, 2);
  ramp.Build(3);
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0x000000, 0x7C7C7C, 0xFFFFFF}));
}

TEST(ColorRamp, WholeColoursBeforeTheFirstAndFromTheLastStop) {
  ColorRamp ramp;
  ramp.AddStop(0x123456, 2);
  ramp.AddStop(0x000000, 3);
  ramp.Build(6);
  // The fade rewrites the head's last entry with its masked colour.
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0x123456, 0x123456, 0x103050, 0, 0, 0}));

  ramp.ClearStops();
  ramp.AddStop(0xABCDEF, 7);
  ramp.Build(3);  // one stop colours every entry
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0xABCDEF, 0xABCDEF, 0xABCDEF}));
}

TEST(ColorRamp, StopsPastTheTableEndTheBuild) {
  ColorRamp ramp;
  ramp.AddStop(0x0000F8, 0);
  ramp.AddStop(0x00F800, 2);
  ramp.AddStop(0xF80000, 9);  // beyond 4 entries: no fade to it, and no tail
  ramp.Build(4);
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0x0000F8, 0x007C7C, 0x00F800, 0}));

  // A first stop beyond the table fills the table and no further.
  ramp.ClearStops();
  ramp.AddStop(0x111111, 100);
  ramp.AddStop(0x222222, 200);
  ramp.Build(3);
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0x111111, 0x111111, 0x111111}));
}

TEST(ColorRamp, UnbuiltOrEmptyReadsZero) {
  ColorRamp ramp;
  EXPECT_EQ(ramp.At(0), 0u);
  ramp.Build(3);  // no stops: the table stays unfilled
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0, 0, 0}));
  EXPECT_EQ(ramp.At(3), 0u);
  ramp.AddStop(0xFFFFFF, 0);
  ramp.Build(0);  // keeps the old table
  EXPECT_EQ(ramp.Size(), 3u);
  ramp.FreeTable();
  EXPECT_EQ(ramp.At(0), 0u);
}

TEST(ColorRamp, FillRunStaysInsideTheTable) {
  ColorRamp ramp;
  ramp.Build(4);
  ramp.FillRun(2, 100, 0x42);
  ramp.FillRun(3, 1, 0x99);  // empty run
  ramp.FillRun(9, 12, 0x99);
  EXPECT_EQ(Entries(ramp), (std::vector<uint32_t>{0, 0, 0x42, 0x42}));
}

}  // namespace
}  // namespace qm

#include <gtest/gtest.h>

#include <climits>

#include "graph/engine3d/FixedMath.h"
#include "graph/engine3d/TrigTables.h"
#include "graph/engine3d/Vec3Fixed.h"

namespace qm {
namespace {

class TrigTablesTest : public ::testing::Test {
protected:
  void SetUp() override { BuildTrigTables(); }
  void TearDown() override { FreeTrigTables(); }
};

TEST_F(TrigTablesTest, EntriesAreTheTruncatedSinglePrecisionValues) {
  struct Entry {
    int degrees, sine, cosine;
  };
  // Truncation leaves several entries one below their ideal value.
  const Entry entries[] = {{0, 0, 1024},    {30, 512, 886},   {45, 724, 724},     {60, 886, 511},
                           {90, 1023, 0},   {120, 886, -512}, {180, 0, -1023},    {210, -511, -886},
                           {270, -1023, 0}, {360, 0, 1023}};
  for (const Entry& e : entries) {
    EXPECT_EQ(gSinTable[e.degrees], e.sine) << e.degrees;
    EXPECT_EQ(gCosTable[e.degrees], e.cosine) << e.degrees;
  }
  int64_t sineSum = 0, cosineSum = 0;
  for (int i = 0; i < kTrigTableSize; ++i) {
    sineSum += gSinTable[i];
    cosineSum += gCosTable[i];
    // Each pair lies on the unit circle to within the truncation.
    const int64_t r2 = int64_t{gSinTable[i]} * gSinTable[i] + int64_t{gCosTable[i]} * gCosTable[i];
    EXPECT_LE(r2, 1024 * 1024) << i;
    EXPECT_GE(r2, 1022 * 1022) << i;
  }
  EXPECT_EQ(sineSum, 1);
  EXPECT_EQ(cosineSum, 1023);
}

TEST_F(TrigTablesTest, AnglesOfAnySignReduceToTheirEntry) {
  EXPECT_EQ(SinDeg(90), 1023);
  EXPECT_EQ(CosDeg(0), 1024);
  EXPECT_EQ(SinDeg(-90), -1023);
  EXPECT_EQ(SinDeg(450), SinDeg(90));
  EXPECT_EQ(SinDeg(-30), gSinTable[330]);
  // 360 reads entry 0, −360 reads entry 360 (which truncated to 1023).
  EXPECT_EQ(CosDeg(360), 1024);
  EXPECT_EQ(CosDeg(-360), 1023);
  EXPECT_EQ(CosDeg(-720), 1023);
  EXPECT_EQ(CosDeg(720), 1024);
  // INT_MIN is −128 mod 360 and INT_MAX 127: no negation overflows.
  EXPECT_EQ(SinDeg(INT_MIN), gSinTable[232]);
  EXPECT_EQ(CosDeg(INT_MIN), gCosTable[232]);
  EXPECT_EQ(SinDeg(INT_MAX), gSinTable[127]);
  EXPECT_EQ(SinDeg(INT_MIN + 1), gSinTable[233]);
}

TEST(TrigTablesMissing, ReadAsZero) {
  FreeTrigTables();
  EXPECT_EQ(SinDeg(90), 0);
  EXPECT_EQ(CosDeg(0), 0);
}

TEST(FixedSqrt, IsTheFloorOfTheRootOf1024TimesTheValue) {
  struct Case {
    int64_t v, root;
  };
  const Case cases[] = {{0, 0},
                        {1, 32},
                        {2, 45},
                        {1024, 1024},
                        {2048, 1448},
                        {3072, 1773},
                        {4096, 2048},
                        {(1 << 28) - 1, 524287},
                        // The 32-bit bit-by-bit form overflows from here on.
                        {1 << 28, 524288},
                        {(1 << 28) + 256, 524288},
                        {INT32_MAX, 1482910},
                        {int64_t{1} << 40, int64_t{1} << 25},
                        {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(FixedSqrt(c.v), c.root) << c.v;

  // r² ≤ 1024·v < (r + 1)² across the whole range, including the 128-bit path.
  __extension__ typedef unsigned __int128 Wide;
  for (int64_t v = 1; v > 0 && v < INT64_MAX / 3; v = v * 3 + 7) {
    const Wide r = static_cast<Wide>(FixedSqrt(v));
    const Wide target = static_cast<Wide>(v) * 1024;
    EXPECT_LE(r * r, target) << v;
    EXPECT_GT((r + 1) * (r + 1), target) << v;
  }
}

TEST(ScaleColor565, ScalesEachChannelByKOver32) {
  EXPECT_EQ(ScaleColor565(0xFFFF, 6), 0x2965);
  EXPECT_EQ(ScaleColor565(0xFFFF, 31), (30 << 11) | (61 << 5) | 30);
  EXPECT_EQ(ScaleColor565(0xFFFF, 31), 0xF7BE);
  EXPECT_EQ(ScaleColor565(0x1234, 0), 0);
  // The one-multiply form agrees with the per-channel arithmetic everywhere.
  for (uint32_t c = 0; c <= 0xFFFF; c += 37) {
    for (int32_t k = 0; k <= 31; ++k) {
      const uint32_t r = ((c >> 11) * k) >> 5, g = (((c >> 5) & 0x3F) * k) >> 5, b = ((c & 0x1F) * k) >> 5;
      ASSERT_EQ(ScaleColor565(static_cast<uint16_t>(c), k), (r << 11) | (g << 5) | b) << c << " " << k;
    }
  }
}

TEST(Vec3Fixed, LengthNormalAndProducts) {
  Vec3Fixed v;
  v.Set(3, 4, 0);
  EXPECT_EQ(v.x, 3072);
  EXPECT_EQ(v.Length(), 5120);
  v.Normalize();
  EXPECT_EQ(v.x, 614);
  EXPECT_EQ(v.y, 819);
  EXPECT_EQ(v.z, 0);

  Vec3Fixed zero;
  zero.Normalize();
  EXPECT_EQ(zero.x | zero.y | zero.z, 0);

  // Heights of a thousand units square past 32 bits; the length stays exact.
  Vec3Fixed tall;
  tall.Set(600, 800, 0);
  EXPECT_EQ(tall.Length(), 1000 * 1024);
  tall.Set(0, 0, -1000);
  EXPECT_EQ(tall.Length(), 1000 * 1024);
  tall.Normalize();
  EXPECT_EQ(tall.z, -1024);

  Vec3Fixed a, b;
  a.Set(1, 2, 3);
  b.Set(4, -5, 6);
  EXPECT_EQ(a.Dot(b), (4 - 10 + 18) * 1024);
  a.Cross(b);  // (2·6 − 3·(−5), 3·4 − 1·6, 1·(−5) − 2·4)
  EXPECT_EQ(a.x, 27 * 1024);
  EXPECT_EQ(a.y, 6 * 1024);
  EXPECT_EQ(a.z, -13 * 1024);
  Vec3Fixed d;
  d.Difference(a, b);
  EXPECT_EQ(d.x, (4 - 27) * 1024);

  // Products are shifted one by one: 1.5·1.5 and 0.5·0.5 at 1/1024 each.
  Vec3Fixed p, q;
  p.SetRaw(1, 1, 1);
  q.SetRaw(1023, 1023, 1023);
  EXPECT_EQ(p.Dot(q), 0);
}

TEST(Vec3Fixed, CrossOfHugeEdgesKeepsTheDirection) {
  // Edges of 2000 units: the true product does not fit in 32 bits.
  Vec3Fixed a, b;
  a.Set(2000, 0, 0);
  b.Set(0, 2000, 0);
  a.Cross(b);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 0);
  EXPECT_GT(a.z, 0);
  a.Normalize();
  EXPECT_EQ(a.z, 1024);
}

}  // namespace
}  // namespace qm

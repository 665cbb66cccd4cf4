// Where the band stands on a landscape screen, on the 640 x 480 screen's
// rows: the work area from 36 to 268, the pad below it to 444, the menu bar
// to 480.
#include <gtest/gtest.h>

#include <array>

#include "ui/tutorial/LandscapeBandPlace.h"

namespace qm::test {
namespace {

constexpr Rect kRoom{0, 36, 640, 268};
constexpr int32_t kScreenBottom = 480;
constexpr Rect kNone{};

std::array<int32_t, 4> Sides(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(LandscapeBandPlace, KeepsToTheSideOfTheScreenTheStepDoesNotWorkOn) {
  const struct Case {
    const char* name;
    int32_t wanted, height;
    Rect allowed, read;
    int32_t top;
  } cases[] = {
      // The script's top fits: it stays.
      {"explaining step in the room", 100, 82, kNone, kNone, 100},
      // Over the pad's upper rows: up to the pad's top.
      {"pad key asked for", 260, 82, Rect{416, 271, 482, 314}, kNone, 268 - 82 - 2},
      {"past the screen's foot", 440, 160, kNone, kNone, 268 - 160 - 2},
      // The row typed into at the room's foot: the band right above it.
      {"typed row at the foot", 260, 82, Rect{416, 271, 482, 314}, Rect{0, 234, 620, 268}, 234 - 82 - 2},
      // The step works in the work area: the band goes on the pad.
      {"history row asked for", 100, 82, Rect{36, 37, 614, 64}, kNone, 268 + 2},
      // Too tall for the pad's rows: right below the area.
      {"control asked for, tall band", 100, 240, Rect{166, 114, 198, 146}, kNone, 146 + 2},
      // No place leaves both in sight: the area comes first, then the room.
      {"typed row in the way of every place", 100, 160, Rect{220, 338, 252, 370}, Rect{0, 152, 620, 179}, 100},
      // Taller than the room: under the program bar's rules.
      {"band taller than the room", 100, 300, kNone, kNone, 36 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t top = PlaceLandscapeBand(c.wanted, c.height, kRoom, kScreenBottom, c.allowed, c.read);
    EXPECT_EQ(top, c.top);
    const Rect band = BandRows(top, c.height, 640);
    EXPECT_TRUE(band.bottom <= c.allowed.top || band.top >= c.allowed.bottom);
  }
}

TEST(LandscapeBandPlace, AnAreaNoPlaceLeavesWholeIsCutToThePartInSight) {
  // A drag area over most of the plot: the band at the room's foot covers
  // its lower rows, and the step keeps the rows above the band.
  const Rect plot{10, 52, 620, 360};
  const Rect room{0, 36, 640, 444};
  const int32_t top = PlaceLandscapeBand(398, 160, room, kScreenBottom, plot, kNone);
  EXPECT_EQ(top, 444 - 160 - 2);
  const Rect band = BandRows(top, 160, 640);
  EXPECT_EQ(Sides(AreaLeftInSight(plot, band)), Sides(Rect{10, 52, 620, band.top}));
  // An area the band leaves whole stays as it is.
  const Rect key{416, 271, 482, 314};
  EXPECT_EQ(Sides(AreaLeftInSight(key, BandRows(184, 82, 640))), Sides(key));
}

}  // namespace
}  // namespace qm::test

#include "ui/tutorial/LandscapeBandPlace.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace qm {

namespace {

// The double rules on each side of the band.
constexpr int32_t kRule = 2;

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The band runs across the screen: only the rows count.
bool Covers(const Rect& band, const Rect& r) { return !IsEmpty(r) && band.top < r.bottom && r.top < band.bottom; }

}  // namespace

Rect BandRows(int32_t top, int32_t height, int32_t width) {
  return Rect{0, top - kRule, width, top + height + kRule};
}

int32_t PlaceLandscapeBand(int32_t wanted, int32_t height, const Rect& room, int32_t screenBottom,
                           const Rect& allowed, const Rect& read) {
  const int32_t highest = room.top + kRule;
  const int32_t inRoom = std::clamp(wanted, highest, std::max(highest, room.bottom - height - kRule));
  // A step that works in the work area leaves the input panel free: the
  // band goes there, and the work area stays the screen's. A step that
  // works on the panel or the menu bar has the band in the work area.
  const bool worksInRoom = !IsEmpty(allowed) && allowed.top < room.bottom && allowed.bottom > room.top;
  const int32_t preferred = worksInRoom ? room.bottom + kRule : inRoom;
  // That place, the script's top kept in the room, and the tops right
  // below and right above each thing the band must leave in sight.
  std::vector<int32_t> tops{preferred, inRoom};
  for (const Rect* keep : {&allowed, &read})
    if (!IsEmpty(*keep)) {
      tops.push_back(keep->bottom + kRule);
      tops.push_back(keep->top - height - kRule);
    }
  const auto nearest = [&](int32_t foot, bool keepReadInSight) -> std::optional<int32_t> {
    std::optional<int32_t> best;
    for (const int32_t top : tops) {
      const Rect band = BandRows(top, height, 0);
      if (band.top < room.top || band.bottom > foot || Covers(band, allowed)) continue;
      if (keepReadInSight && Covers(band, read)) continue;
      if (!best || std::abs(top - preferred) < std::abs(*best - preferred)) best = top;
    }
    return best;
  };
  for (const bool keepReadInSight : {true, false})
    for (const int32_t foot : {worksInRoom ? screenBottom : room.bottom, screenBottom})
      if (const std::optional<int32_t> top = nearest(foot, keepReadInSight)) return *top;
  return inRoom;
}

Rect AreaLeftInSight(const Rect& allowed, const Rect& band) {
  if (!Covers(band, allowed)) return allowed;
  Rect above = allowed, below = allowed;
  above.bottom = std::min(allowed.bottom, band.top);
  below.top = std::max(allowed.top, band.bottom);
  return above.bottom - above.top >= below.bottom - below.top ? above : below;
}

}  // namespace qm

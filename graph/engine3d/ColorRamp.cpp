/*
 * Builds the colour table from the stops in the order they were added. Entries before the first
 * stop are filled whole, each pair of consecutive stops is faded in fixed point, and entries from
 * the last stop on take its colour whole. gColorRamp is the shared instance.
 */
#include "graph/engine3d/ColorRamp.h"

#include <algorithm>

namespace qm {

ColorRamp gColorRamp;

namespace {

constexpr uint32_t kTopFiveBits = 0xF8F8F8;

// Top five bits of one channel, scaled by 1024: 0xFF becomes 248 × 1024.
int64_t Channel(uint32_t color, int shift) { return static_cast<int64_t>((color >> shift) & 0xF8) << 10; }

}  // namespace

void ColorRamp::FillRun(uint32_t first, uint32_t last, uint32_t color) {
  // Does nothing on an empty table, a reversed run, or a start past the end; the end is clamped to
  // the last entry.
  if (table_.empty() || first > last || first >= table_.size()) return;
  last = std::min<uint32_t>(last, static_cast<uint32_t>(table_.size()) - 1);
  std::fill(table_.begin() + first, table_.begin() + last + 1, color);
}

void ColorRamp::Fade(const Stop& a, const Stop& b) {
  if (a.index > b.index) return;
  if (a.index == b.index) {
    // Two stops on one entry: no run to fade over; the later one wins, as
    // it would over any shared entry.
    table_[a.index] = b.color & kTopFiveBits;
    return;
  }
  // Fades from red 0 to 248 over indices 0…4: the step is 248 × 1024 × 1024 / (4 × 1024) = 62 ×
  // 1024, giving 0, 62, 124, 186, 248, both ends included.
  const int64_t span = static_cast<int64_t>(b.index - a.index) << 10;
  int64_t value[3];
  int64_t step[3];
  for (int c = 0; c < 3; ++c) {
    value[c] = Channel(a.color, 8 * c);
    step[c] = ((Channel(b.color, 8 * c) - value[c]) << 10) / span;
  }
  for (uint32_t i = a.index; i <= b.index; ++i) {
    table_[i] = static_cast<uint32_t>((value[0] >> 10) & 0xFF) | static_cast<uint32_t>((value[1] >> 10) & 0xFF) << 8 |
                static_cast<uint32_t>((value[2] >> 10) & 0xFF) << 16;
    for (int c = 0; c < 3; ++c) value[c] += step[c];
  }
}

// The table is zeroed first, so no stops gives all zeros, and one stop fills every entry with its
// full colour.
void ColorRamp::Build(uint32_t n) {
  if (n == 0) return;
  table_.assign(n, 0);
  if (stops_.empty()) return;
  if (stops_.size() == 1) {
    FillRun(0, n - 1, stops_[0].color);
    return;
  }
  // The lead run includes the first stop's entry, which the first fade then writes again, masked.
  if (stops_.front().index > 0) FillRun(0, stops_.front().index, stops_.front().color);
  for (size_t k = 0; k + 1 < stops_.size(); ++k) {
    // A stop past the table ends the build, the tail included.
    if (stops_[k].index >= n || stops_[k + 1].index >= n) return;
    Fade(stops_[k], stops_[k + 1]);
  }
  // The tail overwrites the last stop's faded entry with its full colour.
  if (stops_.back().index < n) FillRun(stops_.back().index, n - 1, stops_.back().color);
}

}  // namespace qm

#pragma once
// A table of n colours faded between stops, one entry per polyline vertex.
// Fading works on the top five bits of each channel in 10-bit fixed point;
// colours written whole (before the first stop, from the last one on) keep
// all eight bits.

#include <cstdint>
#include <vector>

namespace qm {

class ColorRamp {
public:
  struct Stop {
    uint32_t color = 0;  // 0x00BBGGRR
    uint32_t index = 0;
  };

  void ClearStops() { stops_.clear(); }
  void AddStop(uint32_t color, uint32_t index) { stops_.push_back(Stop{color, index}); }
  // A new table of n entries filled from the stops; n = 0 leaves the old one.
  void Build(uint32_t n);
  // 0 outside the table (and for a ramp never built).
  uint32_t At(uint32_t i) const { return i < table_.size() ? table_[i] : 0; }
  // Entries first…last inclusive := colour, limited to the table.
  void FillRun(uint32_t first, uint32_t last, uint32_t color);
  void FreeTable() { std::vector<uint32_t>().swap(table_); }
  uint32_t Size() const { return static_cast<uint32_t>(table_.size()); }

private:
  // Entries ia…ib inclusive, from a's colour towards b's.
  void Fade(const Stop& a, const Stop& b);

  std::vector<Stop> stops_;
  std::vector<uint32_t> table_;
};

extern ColorRamp gColorRamp;

}  // namespace qm

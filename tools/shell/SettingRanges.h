#pragma once
// The settings that hold one of a few values, with the range a value must
// lie in and the first-start value that stands in for one outside it. The
// settings file applies them when it reads (so a damaged file's angle mode
// 7 never reaches the engine or the next save) and the settings screen when
// it shows the values.

namespace qm {

struct SettingRange {
  int low;
  int high;
  int initial;
};

inline constexpr SettingRange kPrecisionRange{-1, 10, -1};
inline constexpr SettingRange kAngleModeRange{0, 2, 0};
inline constexpr SettingRange kNotationRange{0, 2, 0};
inline constexpr SettingRange kComplexFormatRange{0, 1, 1};
inline constexpr SettingRange kCalculatorModeRange{0, 1, 0};

constexpr int InRangeOrInitial(int value, const SettingRange& range) {
  return value >= range.low && value <= range.high ? value : range.initial;
}

}  // namespace qm

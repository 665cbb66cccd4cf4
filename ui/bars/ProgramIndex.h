#pragma once
// The nine programs of the program bar, in the order of its icons.

#include <cstdint>

namespace qm {

enum ProgramIndex : int32_t {
  kProgramCalculator = 0,
  kProgramGeneralSettings = 1,
  kProgramGraphing = 2,
  kProgramDataEditor = 3,
  kProgramFormulas = 4,
  kProgramFinance = 5,
  kProgramScreenshots = 6,
  kProgramButtonConfig = 7,
  kProgramInformation = 8,
};

constexpr int32_t kProgramCount = 9;

constexpr bool IsProgramIndex(int32_t value) { return value >= 0 && value < kProgramCount; }

}  // namespace qm

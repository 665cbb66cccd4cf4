#pragma once
// Where the gallery's keyboard and tutorial screens put things (small-skin
// units, doubled with the VGA skin), shared with the tests that probe them.

#include <cstdint>

namespace qm::gallery::keyboard {

// The text box the keyboard types into, and a label under the band that
// repeats its text on the plain background.
constexpr int32_t kBoxY = 150;
constexpr int32_t kEchoX = 4;
constexpr int32_t kEchoY = 128;
// The keyboard stands where the key pad would, above a menu bar this high.
constexpr int32_t kMenuBarHeight = 18;

// The tutorial: an explaining step, a typing step, the finished step.
constexpr int32_t kBandY = 40;
constexpr int32_t kStepCount = 3;
constexpr const char16_t* kExplainText = u"The keyboard types into the box below.";
constexpr const char16_t* kExpression = u"Hi 2";

}  // namespace qm::gallery::keyboard

#pragma once
// The colours the tool screens share.

#include <cstdint>

namespace qm {

// The grey of the tool screens' rules and dividing lines.
inline constexpr uint32_t kToolRuleColor = 0x7D7D7D;
// The light grey of their help texts.
inline constexpr uint32_t kToolHelpColor = 0xC8C8C8;

}  // namespace qm

#pragma once
// Where the key-pad screen puts its controls above the pad, in small-skin
// pixels (doubled with the VGA skin), and what it starts with. The gallery
// tests probe the same places.

#include <cstdint>
#include <string>

namespace qm::gallery::keypad {

inline constexpr char16_t kTitle[] = u"Calculator key pad";
constexpr int32_t kTitleY = 2;
// The box the pad types into; it has the focus.
constexpr int32_t kEntryY = 24;
// Each tap adds one number variable: "a", then "b", ...
inline constexpr char16_t kAddCaption[] = u"Add var";
constexpr int32_t kAddX = 4, kAddY = 46;
// The box's text and the pad's layer, plainly.
constexpr int32_t kEchoX = 4, kEchoY = 70;
constexpr int32_t kStatusX = 4, kStatusY = 86;
// The data editor's stand-ins through the variable table: a list column
// with content, one holding only a space (never offered), a matrix.
inline constexpr char16_t kListColumn[] = u"L1";
inline constexpr char16_t kBlankColumn[] = u"L2";
inline constexpr char16_t kMatrix[] = u"M1";
// The key that hides and shows the pad, as a screen that hides it would.
constexpr uint32_t kHideKey = 'H';

inline std::u16string EchoText(const std::u16string& text) { return u"Text: " + text; }
inline std::u16string StatusText(int32_t layer, int32_t variables) {
  const std::string text = "Layer " + std::to_string(layer) + "  Variables " + std::to_string(variables);
  return std::u16string(text.begin(), text.end());
}

}  // namespace qm::gallery::keypad

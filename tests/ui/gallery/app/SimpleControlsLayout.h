#pragma once
// Where the simple-controls screen puts its controls, in small-skin pixels
// (doubled with the VGA skin). The gallery tests probe the same places.

#include <cstdint>
#include <string>

namespace qm::gallery::simple {

inline constexpr char16_t kTitle[] = u"Simple controls";
constexpr int32_t kTitleY = 2;
// Three radio items, kRadioPitch apart.
constexpr int32_t kRadioX = 4, kRadioY = 22, kRadioPitch = 60;
// "Show Zeros" unchecked, "Checked" checked.
constexpr int32_t kCheckY = 40, kCheckX[] = {4, 124};
// "OK" momentary, "Latched" latched.
constexpr int32_t kButtonY = 58, kButtonX[] = {4, 70};
// Counts the clicks of "OK" and "Go".
constexpr int32_t kStatusX = 136, kStatusY = 62;
// Six cells kIconPitch apart: raised, latched, inactive, bound to a flag,
// no icon with a caption, an icon index past the strip.
constexpr int32_t kIconX = 4, kIconY = 82, kIconPitch = 20, kIconCount = 6;
constexpr int32_t kIcons[kIconCount] = {22, 23, 28, 29, -1, 99};
constexpr int32_t kDividerY = 104;
constexpr int32_t kGoX = 4, kGoY = 112;
inline constexpr char16_t kClippedText[] = u"A label much too long for its clip width";
constexpr int32_t kClipLabelX = 4, kClipLabelY = 134, kClipWidth = 110;
// Full width, 12 positions, at 5 to start with; its position shown below.
constexpr int32_t kSliderY = 152, kSliderCount = 12, kSliderStart = 5;
constexpr int32_t kValueX = 4, kValueY = 168;
constexpr int32_t kVSliderX = 226, kVSliderY = 186, kVSliderLength = 110, kVSliderCount = 5, kVSliderStart = 2;
// Red to start with.
constexpr int32_t kSelectorX = 30, kSelectorY = 200;
constexpr uint32_t kSelectorStart = 0x0000FF;

// What the status and value labels say.
inline std::u16string Number(int32_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}
inline std::u16string StatusText(int32_t okClicks, int32_t goClicks) {
  return u"OK " + Number(okClicks) + u"  Go " + Number(goClicks);
}
inline std::u16string PositionText(int32_t horizontal, int32_t vertical) {
  return u"Position " + Number(horizontal) + u", " + Number(vertical);
}

}  // namespace qm::gallery::simple

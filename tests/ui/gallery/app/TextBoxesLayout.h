#pragma once
// Where the text-boxes screen puts its controls, in small-skin pixels
// (doubled with the VGA skin). The gallery tests probe the same places.

#include <cstdint>
#include <string>

namespace qm::gallery::textboxes {

inline constexpr char16_t kTitle[] = u"Text boxes";
constexpr int32_t kTitleY = 2;
// The entry: a label, coloured parentheses; Enter adds its text to the list.
inline constexpr char16_t kEntryLabel[] = u"y=";
inline constexpr char16_t kEntryText[] = u"2*((3+4)-1)";
constexpr int32_t kEntryY = 20;
inline constexpr char16_t kReadOnlyText[] = u"Read only";
constexpr int32_t kReadOnlyY = 40;
// The entry's text evaluated.
constexpr int32_t kValueX = 4, kValueY = 58;
// Copy, Cut, Paste, Clear, kButtonPitch apart.
constexpr int32_t kButtonY = 72, kButtonPitch = 60, kButtonCount = 4;
inline constexpr const char16_t* kButtonCaptions[kButtonCount] = {u"Copy", u"Cut", u"Paste", u"Clear"};
// The history list: rows in pairs under separators, over the screen's width
// (scroll bar included), kListHeight high.
constexpr int32_t kListY = 94, kListHeight = 120, kHistoryRows = 14;

// Row i of the history as the screen fills it: inputs and their results,
// with every fifth input long enough to wrap.
inline std::u16string HistoryRow(int32_t i) {
  const std::string n = std::to_string(i / 2 + 1);
  std::string text;
  if (i % 2 == 1) {
    text = n + "0";
  } else if (i % 10 == 8) {
    for (int k = 0; k < 12; ++k) text += n + "+";
    text += n;
  } else {
    text = n + "*10";
  }
  return std::u16string(text.begin(), text.end());
}

inline std::u16string ValueText(const std::u16string& number) { return u"Value " + number; }

}  // namespace qm::gallery::textboxes

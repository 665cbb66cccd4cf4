#pragma once
// Where the bars screen and the lists screen put their controls, in
// small-skin pixels (doubled with the VGA skin). The gallery tests probe the
// same places.

#include <cstdint>
#include <string>

namespace qm::gallery::bars {

// The program bar at (0, 0), the tab bar under it at the work area's top,
// the menu bar at the bottom.
inline constexpr const char16_t* kTabCaptions[] = {u"Graphs", u"Window", u"Time", u"Table", u"Display"};
// The 2D plot tool bar, and a copy of it below with its own find flags.
constexpr int32_t kPlotBarY = 40, kCopyBarY = 62;
// A column of four cells at the right edge, one group with none latched.
constexpr int32_t kColumnY = 88, kColumnCells = 4;
constexpr int32_t kColumnIcons[kColumnCells] = {15, 16, 17, 33};
// What the screen saw, two lines.
constexpr int32_t kStatusX = 4, kStatusY = 90, kStatusPitch = 16;

inline std::u16string Number(int32_t v) {
  const std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}
inline std::u16string BarsStatus(int32_t program, int32_t tab, int32_t cell) {
  return u"program " + Number(program) + u" tab " + Number(tab) + u" cell " + Number(cell);
}
inline std::u16string MenuStatus(int32_t hit, int32_t row, int32_t closes) {
  return u"menu " + Number(hit) + u" row " + Number(row) + u" close " + Number(closes);
}

// The lists screen: the big list across the top, two lists side by side,
// and a bare 16 x 16 list as the style pickers have near the right edge, so
// that its panel (as wide as its widest item + 16) moves left.
inline constexpr const char16_t* kBigItems[] = {u"Circle", u"Sphere", u"Cone", u"Cylinder", u"Right Triangle"};
inline constexpr const char16_t* kLeftItems[] = {u"Main Memory", u"Storage Card", u"Card 2"};
inline constexpr const char16_t* kRightItems[] = {u"None", u"Box", u"Cross", u"Dot"};
constexpr int32_t kLeftX = 4, kListY = 60, kRightX = 136;
// The picker's left edge is kPickerRightGap from the screen's right edge.
constexpr int32_t kPickerRightGap = 26, kPickerY = 100, kPickerSize = 16;
constexpr int32_t kListStatusX = 4, kListStatusY = 200;

inline std::u16string ListsStatus(int32_t big, int32_t left, int32_t right, int32_t picker) {
  return u"picked " + Number(big) + u" " + Number(left) + u" " + Number(right) + u" " + Number(picker);
}

}  // namespace qm::gallery::bars

#pragma once
// The ten centred lines of the information screen: x is an offset from the
// screen's centre, y counts from the screen's height so that the block sits
// at the bottom, below the splash picture. The small skin stacks every
// line; the VGA skin sets the credits in a right column and the website in
// a left one.

#include <cstdint>
#include <string_view>

namespace qm {

inline constexpr int32_t kInformationLineCount = 10;

struct InformationLine {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t color = 0;  // 0x00BBGGRR
  std::u16string_view text;
};

struct InformationLayout {
  InformationLine lines[kInformationLineCount];
};

// A landscape screen with the small skin is too low for the stack under
// the splash: the credits stand in a right column and the website, the
// edition and the version in a left one, the rights lines under both. The
// VGA form already fits a 640 x 480 screen.
InformationLayout MakeInformationLayout(int32_t screenHeight, bool vgaSkin, bool landscape = false);

}  // namespace qm

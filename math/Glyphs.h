#pragma once
// Character codes of the font glyphs that appear inside ordinary text.

namespace qm {

inline constexpr char16_t kGlyphExponentMark = 128;  // a·10^b
inline constexpr char16_t kGlyphSquared = 133;       // ^2
inline constexpr char16_t kGlyphReciprocal = 134;    // ^-1
inline constexpr char16_t kGlyphSquareRoot = 135;
inline constexpr char16_t kGlyphInfinity = 219;
inline constexpr char16_t kGlyphE = 220;
inline constexpr char16_t kGlyphImaginaryUnit = 221;
inline constexpr char16_t kGlyphTheta = 229;
inline constexpr char16_t kGlyphPi = 237;
inline constexpr char16_t kGlyphPhi = 242;
inline constexpr char16_t kGlyphPsi = 245;  // the second angle letter

}  // namespace qm

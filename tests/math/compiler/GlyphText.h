#pragma once
// Test texts are written with readable stand-ins for the font glyphs:
// π ℯ ⅈ ² ⁻¹ √ ᴇ θ ∞ become the glyph codes the expression language uses.

#include <string>
#include <string_view>

#include "math/Glyphs.h"

namespace qm::test {

inline std::u16string GlyphText(std::string_view utf8) {
  std::u16string wide;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      n = 2;
    }
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    switch (cp) {
      case U'π': wide += kGlyphPi; break;
      case U'ℯ': wide += kGlyphE; break;
      case U'ⅈ': wide += kGlyphImaginaryUnit; break;
      case U'²': wide += kGlyphSquared; break;
      case U'√': wide += kGlyphSquareRoot; break;
      case U'ᴇ': wide += kGlyphExponentMark; break;
      case U'θ': wide += kGlyphTheta; break;
      case U'∞': wide += kGlyphInfinity; break;
      case U'⁻':
        // ⁻¹ is one glyph; the ¹ follows.
        wide += kGlyphReciprocal;
        if (utf8.substr(i, 2) == "¹") i += 2;
        break;
      default: wide += static_cast<char16_t>(cp); break;
    }
  }
  return wide;
}

inline std::string GlyphName(char16_t c) {
  switch (c) {
    case kGlyphPi: return "π";
    case kGlyphE: return "ℯ";
    case kGlyphTheta: return "θ";
    default: return c < 128 ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
  }
}

}  // namespace qm::test

#include "cas/text/GlyphLetters.h"

#include "math/Glyphs.h"
#include "math/compiler/FunctionTable.h"

namespace qm::cas {

namespace {
constexpr std::string_view kStandInPrefix = "qmglyph";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsGlyphLetterByte(unsigned char byte) { return IsGlyphLetter(byte) && byte != kGlyphPi; }

void AppendGlyphStandIn(std::string& out, unsigned char byte) {
  out += kStandInPrefix;
  out.push_back(static_cast<char>('0' + byte / 100));
  out.push_back(static_cast<char>('0' + byte / 10 % 10));
  out.push_back(static_cast<char>('0' + byte % 10));
}

std::optional<unsigned char> GlyphStandInAt(std::string_view text) {
  if (text.size() < kGlyphStandInLength || text.substr(0, kStandInPrefix.size()) != kStandInPrefix) {
    return std::nullopt;
  }
  const std::string_view digits = text.substr(kStandInPrefix.size(), 3);
  if (!IsDigit(digits[0]) || !IsDigit(digits[1]) || !IsDigit(digits[2])) return std::nullopt;
  const int value = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
  if (value > 255 || !IsGlyphLetterByte(static_cast<unsigned char>(value))) return std::nullopt;
  return static_cast<unsigned char>(value);
}

}  // namespace qm::cas

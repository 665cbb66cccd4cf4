#include "cas/text/GlyphLetters.h"

#include "math/Glyphs.h"
#include "math/compiler/FunctionTable.h"

namespace qm::cas {

namespace {

constexpr std::string_view kStandInPrefix = "qmglyph";
// That is 10 characters: the 7-letter prefix and three digits.
constexpr std::size_t kStandInLength = kStandInPrefix.size() + 3;
// No glyph letter has code 0, so these digits mark the prefix's own text.
constexpr std::string_view kEscapedPrefixDigits = "000";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For example, byte 233 gives "qmglyph233" and 0 gives "qmglyph000".
void AppendCode(std::string& out, unsigned char byte) {
  out += kStandInPrefix;
  out.push_back(static_cast<char>('0' + byte / 100));
  out.push_back(static_cast<char>('0' + byte / 10 % 10));
  out.push_back(static_cast<char>('0' + byte % 10));
}

}  // namespace

bool IsGlyphLetterByte(unsigned char byte) { return IsGlyphLetter(byte) && byte != kGlyphPi; }

void AppendGiacName(std::string& out, std::string_view calculatorName) {
  for (std::size_t i = 0; i < calculatorName.size();) {
    const auto byte = static_cast<unsigned char>(calculatorName[i]);
    if (IsGlyphLetterByte(byte)) {
      AppendCode(out, byte);
      ++i;
    } else if (calculatorName.substr(i, kStandInPrefix.size()) == kStandInPrefix) {
      AppendCode(out, 0);
      i += kStandInPrefix.size();
    } else {
      out.push_back(calculatorName[i++]);
    }
  }
}

std::size_t AppendStandInAt(std::string& out, std::string_view text) {
  if (text.size() < kStandInLength || text.substr(0, kStandInPrefix.size()) != kStandInPrefix) return 0;
  const std::string_view digits = text.substr(kStandInPrefix.size(), 3);
  // A prefix not followed by three digits is ordinary text.
  if (!IsDigit(digits[0]) || !IsDigit(digits[1]) || !IsDigit(digits[2])) return 0;
  if (digits == kEscapedPrefixDigits) {
    out += kStandInPrefix;
    return kStandInLength;
  }
  const int value = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
  // Three digits can reach 999, so a value above 255, or a byte that is not a glyph letter, is
  // left as plain text.
  if (value > 255 || !IsGlyphLetterByte(static_cast<unsigned char>(value))) return 0;
  out.push_back(static_cast<char>(value));
  return kStandInLength;
}

}  // namespace qm::cas

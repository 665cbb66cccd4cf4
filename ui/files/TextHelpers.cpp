/*
 * Provides string replacement, atoi-style parsing, and byte-by-byte conversion between narrow and
 * UTF-16 text. The narrow and wide parsers share one template.
 */
#include "ui/files/TextHelpers.h"

#include <climits>

namespace qm {

namespace {

template <typename Char>
int LeadingInt(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping the magnitude at INT_MAX + 1 keeps the sum from overflowing, so "-2147483648" and
    // anything more negative give INT_MIN, while "3000000000" gives INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

void ReplaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replacement) {
  // An empty search string would match at every position without the search advancing, so it is
  // refused.
  if (find.empty()) return;
  std::size_t pos = text.find(find);
  while (pos != std::u16string::npos) {
    text.replace(pos, find.size(), replacement);
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa"
    // and stops.
    pos = text.find(find, pos + replacement.size());
  }
}

void ReplaceAllWithGlyph(std::u16string& text, std::u16string_view find, char16_t glyph) {
  ReplaceAll(text, find, std::u16string_view(&glyph, 1));
}

void ReplaceGlyphWithText(std::u16string& text, char16_t glyph, std::u16string_view replacement) {
  ReplaceAll(text, std::u16string_view(&glyph, 1), replacement);
}

bool EraseCharAt(std::u16string& text, std::size_t index) {
  if (index >= text.size()) return false;
  text.erase(index, 1);
  return true;
}

int TextToInt(std::u16string_view text) { return LeadingInt(text); }
int TextToInt(std::string_view bytes) { return LeadingInt(bytes); }

double TextToWholeNumber(std::u16string_view text) { return static_cast<double>(TextToInt(text)); }

void WidenText(std::u16string& out, std::string_view narrow) {
  out.clear();
  out.reserve(narrow.size());
  // Going through unsigned char maps bytes 0x80 to 0xFF to U+0080 to U+00FF instead of
  // sign-extending them.
  for (char c : narrow) out.push_back(static_cast<unsigned char>(c));
}

void NarrowText(std::string& out, std::u16string_view wide) {
  out.clear();
  out.reserve(wide.size());
  // Only the low byte of each unit is kept, so U+0141 becomes byte 0x41.
  for (char16_t c : wide) out.push_back(static_cast<char>(c & 0xFF));
}

void AppendEmptyStrings(std::vector<std::u16string>& list, int count) {
  for (int i = 0; i < count; ++i) list.emplace_back();
}

}  // namespace qm

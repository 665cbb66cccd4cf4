#include "platform/GlyphUnicode.h"

#include <optional>

#include "platform/Utf8.h"

namespace qm::platform {

namespace {

constexpr GlyphCharacter kGlyphCharacters[] = {
    {128, U"\u1D07"},        // exponent mark: a small capital E, as calculators print it
    {129, U"\u2264"},        // ≤
    {130, U"\u2265"},        // ≥
    {131, U"\u2260"},        // ≠
    {132, U"\u00B0"},        // degree sign
    {133, U"\u00B2"},        // squared
    {134, U"\u207B\u00B9"},  // reciprocal: superscript minus one
    {135, U"\u221A"},        // square root
    {140, U"\u2192"},        // arrow
    {219, U"\u221E"},        // infinity
    {220, U"\u212F"},        // the constant e (script e, unlike the letter)
    {221, U"\u2148"},        // the imaginary unit (double-struck i, unlike the letter)
    {222, U"\u03B1"}, {223, U"\u03B2"}, {224, U"\u03B3"}, {225, U"\u03B4"}, {226, U"\u03B5"},
    {227, U"\u03B6"}, {228, U"\u03B7"}, {229, U"\u03B8"},  // θ
    {230, U"\u03B9"}, {231, U"\u03BA"}, {232, U"\u03BB"}, {233, U"\u03BC"}, {234, U"\u03BD"},
    {235, U"\u03BE"}, {236, U"\u03BF"}, {237, U"\u03C0"},  // π
    {238, U"\u03C1"}, {239, U"\u03C3"},                    // σ
    {240, U"\u03C4"}, {241, U"\u03C5"}, {242, U"\u03C6"},  // φ
    {243, U"\u03C7"}, {244, U"\u03C9"}, {245, U"\u03C8"},  // ω, ψ: the font's order
    {246, U"\u0393"}, {247, U"\u0394"}, {248, U"\u0398"}, {249, U"\u039B"}, {250, U"\u039E"},
    {251, U"\u03A0"}, {252, U"\u03A3"},  // Σ
    {253, U"\u03A6"}, {254, U"\u03A8"}, {255, U"\u03A9"},
};

const GlyphCharacter* FindGlyph(char16_t glyph) {
  for (const GlyphCharacter& entry : kGlyphCharacters)
    if (entry.glyph == glyph) return &entry;
  return nullptr;
}

bool IsPrintableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

std::span<const GlyphCharacter> GlyphCharacters() { return kGlyphCharacters; }

std::string GlyphTextToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (const GlyphCharacter* entry = FindGlyph(c)) {
      for (char32_t u : entry->unicode) AppendUtf8(out, u);
    } else {
      AppendUtf8(out, U'\uFFFD');
    }
  }
  return out;
}

std::u16string Utf8ToGlyphText(std::string_view utf8, std::size_t maxLength) {
  std::u16string out;
  std::size_t i = 0;
  std::optional<char32_t> pending;  // a character read ahead for a two-character entry
  while (out.size() < maxLength && (pending || i < utf8.size())) {
    std::optional<char32_t> c = pending ? pending : NextUtf8CodePoint(utf8, i);
    pending.reset();
    if (!c) continue;
    if (IsPrintableAscii(*c)) {
      out.push_back(static_cast<char16_t>(*c));
      continue;
    }
    for (const GlyphCharacter& entry : kGlyphCharacters) {
      if (entry.unicode[0] != *c) continue;
      if (entry.unicode.size() == 2) {
        // "⁻" must be followed by "¹"; alone it is nothing the font has.
        if (i >= utf8.size()) break;
        std::optional<char32_t> next = NextUtf8CodePoint(utf8, i);
        if (next != entry.unicode[1]) {
          pending = next;
          break;
        }
      }
      out.push_back(entry.glyph);
      break;
    }
  }
  return out;
}

}  // namespace qm::platform

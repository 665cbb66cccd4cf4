#include "math/Glyphs.h"
#include "math/compiler/FunctionTable.h"
#include "tools/cas/CasHandOff.h"
#include "ui/files/TextHelpers.h"

namespace qm {

namespace {

constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A glyph goes out as a word. A word that follows a name or a ")" would
// otherwise run into it (xπ would send the name "xpi"), and a constant's
// word followed by a name or "(" would swallow it (πx would send "pix"), so
// a "*" keeps them apart. A function's word (sqrt) takes what follows as
// its argument.
void ReplaceGlyphWithWord(std::u16string& text, char16_t glyph, std::u16string_view word, bool isConstant) {
  std::u16string out;
  out.reserve(text.size() + word.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != glyph) {
      out.push_back(text[i]);
      continue;
    }
    if (IsAsciiLetter(word.front()) && !out.empty() && (IsNameChar(out.back()) || out.back() == u')'))
      out.push_back(u'*');
    out.append(word);
    if (isConstant && i + 1 < text.size() && (IsNameChar(text[i + 1]) || text[i + 1] == u'('))
      out.push_back(u'*');
  }
  text = std::move(out);
}

// The power glyphs come back only where the exponent ends: x^25 and x^2.5
// stay as they are.
void ReplacePowerWithGlyph(std::u16string& text, std::u16string_view power, char16_t glyph) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t after = i + power.size();
    if (std::u16string_view(text).substr(i, power.size()) == power &&
        !(after < text.size() && (IsDigitChar(text[after]) || text[after] == u'.'))) {
      out.push_back(glyph);
      i = after;
    } else {
      out.push_back(text[i++]);
    }
  }
  text = std::move(out);
}

// "pi" only as a name of its own: piecewise and epi stay.
void ReplaceWordWithGlyph(std::u16string& text, std::u16string_view word, char16_t glyph) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t after = i + word.size();
    if (std::u16string_view(text).substr(i, word.size()) == word && !(i > 0 && IsNameChar(text[i - 1])) &&
        !(after < text.size() && IsNameChar(text[after]))) {
      out.push_back(glyph);
      i = after;
    } else {
      out.push_back(text[i++]);
    }
  }
  text = std::move(out);
}

// The program's natural logarithm "log" (but not its "log10") becomes "ln".
void ReplaceNaturalLog(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view rest = std::u16string_view(text).substr(i);
    if (rest.starts_with(u"log") && !rest.substr(3).starts_with(u"10")) {
      out.append(u"ln");
      i += 3;
    } else {
      out.push_back(text[i++]);
    }
  }
  text = std::move(out);
}

// The digits before position end form a whole number, not the tail of a
// name (x2) or of another number's fraction.
bool WholeNumberEndsAt(const std::u16string& text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && IsDigitChar(text[start - 1])) --start;
  if (start == end) return false;
  return start == 0 || !(IsNameChar(text[start - 1]) || text[start - 1] == u'.');
}

// 2*x reads 2x. The "*" stays unless a whole number stands before it and a
// name starts after it (2*3*5, 3*2^x and x2*y keep theirs), and stays next
// to an "_" two places away (x_2*y, 2*x_1).
void ShortenImplicitProducts(std::u16string& text) {
  std::size_t n = text.size();
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (text[i] != u'*' || !WholeNumberEndsAt(text, i) || !IsNameStartChar(text[i + 1])) continue;
    if (i >= 2 && text[i - 2] == u'_') continue;
    if (i + 2 < n && text[i + 2] == u'_') continue;
    text.erase(i, 1);
    --n;
  }
}

}  // namespace

std::u16string TranslateToCas(std::u16string_view expression) {
  std::u16string text(expression);
  ReplaceGlyphWithWord(text, kGlyphSquareRoot, u"sqrt", false);
  ReplaceGlyphWithText(text, kGlyphSquared, u"^2");
  ReplaceGlyphWithText(text, kGlyphReciprocal, u"^-1");
  ReplaceGlyphWithWord(text, kGlyphPi, u"pi", true);
  ReplaceGlyphWithWord(text, kGlyphE, u"exp(1)", true);
  ReplaceGlyphWithWord(text, kGlyphImaginaryUnit, u"i", true);
  ReplaceGlyphWithWord(text, kGlyphInfinity, u"infinity", true);
  ReplaceAll(text, u"{", u"[");
  ReplaceAll(text, u"}", u"]");
  ReplaceAll(text, u"log", u"log10");
  ReplaceAll(text, u"ln", u"log");
  return text;
}

std::u16string TranslateFromCas(std::u16string_view answer) {
  std::u16string text(answer);
  ReplaceAllWithGlyph(text, u"sqrt", kGlyphSquareRoot);
  ReplacePowerWithGlyph(text, u"^2", kGlyphSquared);
  ReplacePowerWithGlyph(text, u"^-1", kGlyphReciprocal);
  ReplaceWordWithGlyph(text, u"pi", kGlyphPi);
  ReplaceAllWithGlyph(text, u"exp(1)", kGlyphE);
  ReplaceAll(text, u"exp(", std::u16string{kGlyphE} + u"^(");
  ReplaceAllWithGlyph(text, u"infinity", kGlyphInfinity);
  ReplaceAll(text, u"[", u"{");
  ReplaceAll(text, u"]", u"}");
  ReplaceAllWithGlyph(text, u"(i)", kGlyphImaginaryUnit);
  ReplaceAll(text, u"(-i)", std::u16string{u'-', kGlyphImaginaryUnit});
  ReplaceNaturalLog(text);
  ReplaceAll(text, u"log10", u"log");
  ShortenImplicitProducts(text);
  return text;
}

}  // namespace qm

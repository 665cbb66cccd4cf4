#include "graph/screen/WindowTexts.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "math/EvalError.h"
#include "math/Glyphs.h"
#include "math/format/FormatNumber.h"
#include "math/graph/GraphExpression.h"

namespace qm {

namespace {

// The mapping's offset is trunc(-(min * 20 / span + 10) * 1024) in 32
// bits: |min| / span must stay below about 104857.
constexpr double kMostSpansFromZero = 100000.0;

// The normal notation's range of plain digits.
constexpr double kSmallestPlain = 1e-9;
constexpr double kLargestPlain = 1e9;

// Room for the digits of any double without exponent (309 integer digits
// or 324 decimals) and its sign.
constexpr size_t kDigitsRoom = 400;

bool EvaluatesTo(const std::u16string& text, double value) {
  double back = 0.0;
  EvalError error = EvalErrorSyntax;
  return EvaluateRealText(text, back, error) && back == value;
}

double EvaluatedOr(const std::u16string& text, double fallback) {
  double back = 0.0;
  EvalError error = EvalErrorSyntax;
  return EvaluateRealText(text, back, error) ? back : fallback;
}

// "1e+20" and "1e-05" as the rows write them: the exponent glyph, no plus
// sign and no leading zeros ("1ᴇ20", "1ᴇ-5").
std::u16string WithExponentGlyph(std::string_view chars) {
  std::u16string text;
  const size_t mark = chars.find('e');
  for (size_t i = 0; i < chars.size() && i < mark; ++i) text.push_back(static_cast<char16_t>(chars[i]));
  if (mark == std::string_view::npos) return text;
  text.push_back(kGlyphExponentMark);
  size_t i = mark + 1;
  if (i < chars.size() && (chars[i] == '+' || chars[i] == '-')) {
    if (chars[i] == '-') text.push_back(u'-');
    ++i;
  }
  while (i + 1 < chars.size() && chars[i] == '0') ++i;
  for (; i < chars.size(); ++i) text.push_back(static_cast<char16_t>(chars[i]));
  return text;
}

std::u16string ShortestChars(double value, bool digitsOnly) {
  char chars[kDigitsRoom];
  const std::to_chars_result result = digitsOnly
                                          ? std::to_chars(chars, chars + sizeof chars, value, std::chars_format::fixed)
                                          : std::to_chars(chars, chars + sizeof chars, value);
  if (result.ec != std::errc()) return FullPrecisionText(value);
  return WithExponentGlyph(std::string_view(chars, static_cast<size_t>(result.ptr - chars)));
}

}  // namespace

std::u16string FullPrecisionText(double value) {
  std::u16string text;
  SetNumberTextWithNotation(text, value, -1, false, NotationNormal);
  return text;
}

std::u16string RoundTripText(double value) {
  // Plain digits where the normal notation writes them, so that a window
  // near 10000000 reads as such rather than as 1ᴇ7.
  const double magnitude = std::fabs(value);
  const bool plain = magnitude == 0.0 || (magnitude >= kSmallestPlain && magnitude <= kLargestPlain);
  std::u16string text = ShortestChars(value, plain);
  if (plain) return text;
  if (!std::isfinite(value) || EvaluatesTo(text, value)) return text;
  // The exponent is applied as a power of ten, which can land a unit in
  // the last place away; the plain digits are parsed exactly.
  return ShortestChars(value, true);
}

WindowPairTexts WindowPairText(double min, double max) {
  WindowPairTexts texts{FullPrecisionText(min), FullPrecisionText(max)};
  if (!(min < max)) return texts;
  if (EvaluatedOr(texts.min, min) < EvaluatedOr(texts.max, max)) return texts;
  return WindowPairTexts{RoundTripText(min), RoundTripText(max)};
}

WindowPairFault CheckWindowPair(double min, double max, int32_t pixels) {
  if (!(max > min)) return WindowPairFault::kMaxNotAbove;
  const double span = max - min;
  if (!std::isfinite(span) || !std::isfinite((1.0 / span) * pixels)) return WindowPairFault::kNotGraphable;
  return WindowPairFault::kNone;
}

WindowPairFault CheckWindowPair3D(double min, double max, int32_t pixels) {
  const WindowPairFault fault = CheckWindowPair(min, max, pixels);
  if (fault != WindowPairFault::kNone) return fault;
  const double bound = kMostSpansFromZero * (max - min);
  if (std::fabs(min) > bound || std::fabs(max) > bound) return WindowPairFault::kNotGraphable;
  return WindowPairFault::kNone;
}

std::u16string WindowPairMessage(WindowPairFault fault, char16_t axis) {
  const std::u16string letter(1, axis);
  switch (fault) {
    case WindowPairFault::kMaxNotAbove: return letter + u"max must be greater than " + letter + u"min.";
    case WindowPairFault::kNotGraphable:
      return letter + u"min and " + letter + u"max do not give a window that can be graphed.";
    case WindowPairFault::kNone: break;
  }
  return {};
}

}  // namespace qm

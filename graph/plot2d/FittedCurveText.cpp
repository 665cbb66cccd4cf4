/*
 * Writes a fitted regression model as expression text from its stored coefficients, each in fixed
 * decimal inside parentheses. ModelCoefficients says how many leading coefficients each kind
 * reads, and FittedCurveText returns empty text when fewer are present. Polynomial kinds go
 * through PolynomialText; the others through Assemble, which interleaves coefficients with literal
 * pieces.
 */
#include "graph/plot2d/FittedCurveText.h"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "math/Glyphs.h"
#include "math/format/FormatNumber.h"

namespace qm {
namespace {

// Fixed notation, so that the text needs no exponent mark (whose scaling is
// not exact) and the compiler's decimal reading gives the double back.
void AppendExact(std::u16string& text, double x) {
  char buffer[400];
  // Without a precision, to_chars gives the shortest fixed form that reads back as the same
  // double, such as 0.1 for 0.1.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  // Parentheses keep a negative coefficient whole after +, * or ^: slope 3 and intercept -2 read
  // (3)*x+(-2).
  text.push_back(u'(');
  AppendAscii(text, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  text.push_back(u')');
}

// A sequence of pieces: a coefficient by index, or literal text.
struct Piece {
  int coefficient;  // -1: the text
  const char* text;
};

std::u16string Assemble(std::initializer_list<Piece> pieces, const RealVector& c) {
  std::u16string text;
  for (const Piece& p : pieces) {
    if (p.coefficient >= 0)
      AppendExact(text, c[static_cast<std::size_t>(p.coefficient)]);
    else
      AppendAscii(text, p.text);
  }
  return text;
}

std::u16string PolynomialText(const RealVector& c, std::size_t degree) {
  std::u16string text;
  // Highest power first, c[0] its coefficient: c = {1, -2, 3} at degree 2 gives
  // (1)*x^2+(-2)*x+(3).
  for (std::size_t k = 0; k <= degree; ++k) {
    if (k > 0) text.push_back(u'+');
    AppendExact(text, c[k]);
    const std::size_t power = degree - k;
    if (power >= 1) AppendAscii(text, "*x");
    if (power >= 2) {
      text.push_back(u'^');
      // The exponent is one digit, which covers every degree passed here, up to the quartic's 4.
      text.push_back(static_cast<char16_t>(u'0' + power));
    }
  }
  return text;
}

// How many leading coefficients each kind's model reads.
std::size_t ModelCoefficients(int kind) {
  switch (kind) {
    case RegressionKindCubic: return 4;
    case RegressionKindQuadratic: return 3;
    case RegressionKindQuartic: return 5;
    case RegressionKindLogistic: return 3;
    case RegressionKindSinusoidal: return 4;
    case RegressionKindNaturalExponential:
    case RegressionKindExponential:
    case RegressionKindLinear:
    case RegressionKindLogarithmic:
    case RegressionKindMedianMedian:
    case RegressionKindPower:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::u16string FittedCurveText(int kind, const RealVector& c) {
  const std::size_t needed = ModelCoefficients(kind);
  if (needed == 0 || c.size() < needed) return {};
  // kGlyphE cannot go into Assemble's ASCII pieces, so it is joined between them.
  const std::u16string e(1, kGlyphE);
  switch (kind) {
    case RegressionKindCubic: return PolynomialText(c, 3);
    case RegressionKindQuadratic: return PolynomialText(c, 2);
    case RegressionKindQuartic: return PolynomialText(c, 4);
    case RegressionKindNaturalExponential: {
      // Gives (a)*e^((b)*x), with e the glyph.
      std::u16string text = Assemble({{0, ""}, {-1, "*"}}, c);
      return text + e + Assemble({{-1, "^("}, {1, ""}, {-1, "*x)"}}, c);
    }
    case RegressionKindExponential: return Assemble({{0, ""}, {-1, "*"}, {1, ""}, {-1, "^x"}}, c);
    case RegressionKindLinear:
    case RegressionKindMedianMedian:
      return Assemble({{0, ""}, {-1, "*x+"}, {1, ""}}, c);
    case RegressionKindLogarithmic: return Assemble({{0, ""}, {-1, "+"}, {1, ""}, {-1, "*ln(x)"}}, c);
    case RegressionKindPower: return Assemble({{0, ""}, {-1, "*x^"}, {1, ""}}, c);
    case RegressionKindLogistic: {
      // With c = {a, b, c} this gives (c)/(1+(a)*e^(-(b)*x)).
      std::u16string text = Assemble({{2, ""}, {-1, "/(1+"}, {0, ""}, {-1, "*"}}, c);
      return text + e + Assemble({{-1, "^(-"}, {1, ""}, {-1, "*x))"}}, c);
    }
    case RegressionKindSinusoidal:
      // Gives (a)*sin((b)*x+(c))+(d) from the four coefficients in order.
      return Assemble({{0, ""}, {-1, "*sin("}, {1, ""}, {-1, "*x+"}, {2, ""}, {-1, ")+"}, {3, ""}}, c);
    default:
      return {};
  }
}

}  // namespace qm

// The two translation tables, each as one table of cases.

#include <gtest/gtest.h>

#include "math/Glyphs.h"
#include "tools/cas/CasHandOff.h"

namespace qm {
namespace {

// Glyphs are written in the cases as the characters they stand for.
std::u16string FromCase(std::u16string_view text) {
  // Each of the seven listed characters becomes its glyph code. Every other character passes
  // through unchanged, so the ASCII parts of a case are compared as written.
  std::u16string out;
  for (char16_t c : text) {
    switch (c) {
      case u'√': out.push_back(kGlyphSquareRoot); break;
      case u'²': out.push_back(kGlyphSquared); break;
      case u'ʳ': out.push_back(kGlyphReciprocal); break;
      case u'π': out.push_back(kGlyphPi); break;
      case u'ℯ': out.push_back(kGlyphE); break;
      case u'ⅈ': out.push_back(kGlyphImaginaryUnit); break;
      case u'∞': out.push_back(kGlyphInfinity); break;
      default: out.push_back(c);
    }
  }
  return out;
}

// One case pairs an input with the exact text its translation must give, both written with case
// characters.
struct Case {
  std::u16string_view from;
  std::u16string_view to;
};

std::string Show(std::u16string_view text) {
  std::string out;
  // ASCII prints as itself and any other unit as its decimal code in angle brackets, so char16_t
  // 300 shows as "<300>". A glyph mismatch then reads as numbers in the failure message.
  for (char16_t c : text) out += c < 128 ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
  return out;
}

// π, ℯ and ⅈ become words, and ℯ becomes exp(1). A '*' goes between such a word and a digit,
// letter, bracket or another word on either side, so "ππ" gives "pi*pi". Braces become brackets,
// log becomes log10, and ln becomes log.
TEST(CasTranslation, ForwardTable) {
  const Case cases[] = {
      {u"solve(x^2=4,x)", u"solve(x^2=4,x)"},
      {u"√(4)", u"sqrt(4)"},
      {u"2√(4)", u"2*sqrt(4)"},
      {u"x²+yʳ", u"x^2+y^-1"},
      {u"π", u"pi"},
      // A word never runs into the name or the bracket beside it.
      {u"xπ", u"x*pi"},
      {u"2π", u"2*pi"},
      {u"(1)π", u"(1)*pi"},
      {u"πx", u"pi*x"},
      {u"ππ", u"pi*pi"},
      {u"π(2)", u"pi*(2)"},
      {u"ℯ^(2)", u"exp(1)^(2)"},
      {u"xℯ", u"x*exp(1)"},
      {u"3+2ⅈ", u"3+2*i"},
      {u"-∞", u"-infinity"},
      {u"{1,2}", u"[1,2]"},
      {u"log(x)", u"log10(x)"},
      {u"ln(x)+log(y)", u"log(x)+log10(y)"},
      {u"2*x", u"2*x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Show(TranslateToCas(FromCase(c.from))), Show(FromCase(c.to))) << Show(FromCase(c.from));
}

// Here log10 and log swap back. ^2 and ^-1 become glyphs only as the whole exponent. pi and
// infinity change only as whole words. A '*' is dropped only between an integer and a one-letter
// name, as in "-12*x". A decimal, pi, a root, a power, or a name with a digit or underscore keeps
// its '*'.
TEST(CasTranslation, BackTable) {
  const Case cases[] = {
      {u"[-2,2]", u"{-2,2}"},
      {u"[[1,2],[3,4]]", u"{{1,2},{3,4}}"},
      {u"sqrt(2)", u"√(2)"},
      {u"x^2", u"x²"},
      {u"(x+1)^2+1", u"(x+1)²+1"},
      {u"x^-1", u"xʳ"},
      // Only a whole exponent becomes a glyph.
      {u"x^25", u"x^25"},
      {u"x^2.5", u"x^2.5"},
      {u"x^-12", u"x^-12"},
      {u"pi", u"π"},
      {u"pi/2", u"π/2"},
      {u"piecewise(x)", u"piecewise(x)"},
      {u"epi+pix", u"epi+pix"},
      {u"exp(1)", u"ℯ"},
      {u"exp(2)", u"ℯ^(2)"},
      {u"infinity", u"∞"},
      {u"-infinity", u"-∞"},
      {u"3+2*(i)", u"3+2*ⅈ"},
      {u"(-i)", u"-ⅈ"},
      {u"log(x)", u"ln(x)"},
      {u"log10(x)", u"log(x)"},
      // Implicit products.
      {u"2*x", u"2x"},
      {u"-12*x+1", u"-12x+1"},
      {u"2*x*y", u"2x*y"},
      {u"2*3*5", u"2*3*5"},
      {u"3*2^x", u"3*2^x"},
      {u"x2*y", u"x2*y"},
      {u"x_2*y", u"x_2*y"},
      {u"2*x_1", u"2*x_1"},
      {u"0.5*x", u"0.5*x"},
      {u"2*pi", u"2*π"},
      {u"2*sqrt(2)", u"2*√(2)"},
      {u"*x", u"*x"},
      {u"2*", u"2*"},
  };
  // The failure message shows the input, so a failing row of the table can be found.
  for (const Case& c : cases)
    EXPECT_EQ(Show(TranslateFromCas(FromCase(c.from))), Show(FromCase(c.to))) << Show(FromCase(c.from));
}

}  // namespace
}  // namespace qm

/*
 * Checks the number formatters. A golden table picks a formatter by name for each row and compares
 * its text glyph for glyph. Direct tests cover appending versus replacing, the bound on text
 * length over extreme arguments, integer output in any radix, and the single-character test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GoldenTable.h"
#include "math/format/FormatNumber.h"

namespace qm {
namespace {

using test::DecodeGlyphs;
using test::EncodeGlyphs;
using test::ParseDouble;
using test::ParseInt;

// Maps the name in the table's first column to its call. The notation column is parsed only for
// "number", and an unknown name fails the test and returns empty text.
std::u16string FormatWith(const std::string& formatter, double x, int d, bool keepZeros,
                          const std::string& notation) {
  std::u16string text;
  if (formatter == "number") {
    AppendNumberWithNotation(text, x, d, keepZeros, ParseInt(notation));
  } else if (formatter == "fixed") {
    AppendFixed(text, x, d, keepZeros);
  } else if (formatter == "sci") {
    AppendScientific(text, x, d, keepZeros);
  } else if (formatter == "eng") {
    AppendEngineering(text, x, d, keepZeros);
  } else if (formatter == "trimmed") {
    text = FormatFixedTrimmed(x, d);
  } else {
    ADD_FAILURE() << "unknown formatter " << formatter;
  }
  return text;
}

TEST(FormatNumber, GoldenTable) {
  const auto rows = test::ReadGoldenTable("number_cases.txt", 6);
  EXPECT_FALSE(rows.empty());
  for (const test::GoldenRow& row : rows) {
    const auto& c = row.columns;
    const std::u16string text =
        FormatWith(c[0], ParseDouble(c[1]), ParseInt(c[2]), c[3] == "1", c[4]);
    // Both sides go through EncodeGlyphs, so a mismatch prints bracketed names instead of raw
    // codes; decoding and then encoding also lets a glyph written as a decimal code and the same
    // glyph written by name compare alike.
    EXPECT_EQ(EncodeGlyphs(text), EncodeGlyphs(DecodeGlyphs(c[5])))
        << "number_cases.txt:" << row.line << ": " << c[0] << " " << c[1];
  }
}

TEST(FormatNumber, AppendKeepsTextAndSetReplacesIt) {
  std::u16string text = u"x=";
  AppendNumber(text, 1.5, -1, false);
  EXPECT_EQ(text, u"x=1.5");
  SetNumberText(text, 1e10, -1, false);
  EXPECT_EQ(text, u"1\u0080" u"10");
  // Engineering notation with 1 decimal: 12345 is 12.345 times 10^3, rounded to 12.3, and
  // keepZeros has no zeros left to pad.
  SetNumberTextWithNotation(text, 12345, 1, true, NotationEngineering);
  EXPECT_EQ(text, u"12.3\u0080" u"3");
}

TEST(FormatNumber, EveryTextFitsTheNumberBuffer) {
  const double values[] = {1.7976931348623157e308, -1.7976931348623157e308, 4.9e-324,
                           -4.9e-324, 123456789.987654321, -9.99999999999e-10};
  // The decimal counts include INT_MIN and INT_MAX, and the notations include -5 and 1000, so even
  // out-of-range arguments must give text shorter than kNumberBufferSize.
  const int decimals[] = {INT_MIN, -1, 0, 1, 14, 15, INT_MAX};
  for (double x : values) {
    for (int d : decimals) {
      for (int notation : {-5, 0, 1, 2, 3, 1000}) {
        for (bool keepZeros : {false, true}) {
          std::u16string text;
          AppendNumberWithNotation(text, x, d, keepZeros, notation);
          EXPECT_LT(text.size(), kNumberBufferSize) << x << " " << d << " " << notation;
        }
      }
      EXPECT_LT(FormatFixedTrimmed(x, d).size(), kNumberBufferSize) << x << " " << d;
    }
  }
}

TEST(FormatNumber, IntegersInAnyRadix) {
  std::u16string text;
  SetIntText(text, INT_MIN);
  EXPECT_EQ(text, u"-2147483648");
  text.clear();
  AppendIntRadix(text, 255, 16);
  AppendChar(text, u' ');
  // A negative value prints as a sign and a magnitude, so -8 in radix 2 is -1000; radix 36 reaches
  // the letters, so 35 is z.
  AppendIntRadix(text, -8, 2);
  AppendChar(text, u' ');
  AppendIntRadix(text, 35, 36);
  AppendChar(text, u' ');
  AppendIntRadix(text, 42, 1);  // no such radix: decimal
  AppendChar(text, u' ');
  AppendInt(text, 0);
  EXPECT_EQ(text, u"ff -1000 z 42 0");
}

TEST(FormatNumber, SingleCharIsExactlyOneGivenCharacter) {
  // True only when the text is exactly that one character: empty, doubled or different text all
  // fail.
  EXPECT_TRUE(IsSingleChar(u"+", u'+'));
  EXPECT_FALSE(IsSingleChar(u"++", u'+'));
  EXPECT_FALSE(IsSingleChar(u"", u'+'));
  EXPECT_FALSE(IsSingleChar(u"-", u'+'));
}

}  // namespace
}  // namespace qm

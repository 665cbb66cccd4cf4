/*
 * Checks the functions that turn giac's printed answers back into calculator text. The list,
 * matrix and set prefixes are dropped, even when nested. The imaginary unit is bracketed, and
 * exponents take the calculator's mark with no plus sign or leading zeros. Glyph names become
 * their single bytes again, while a user's own prefixed text keeps its escape undone. Line breaks
 * become spaces, and bytes with no glyph become ?, one per UTF-8 character.
 */
#include "cas/text/AnswerText.h"

#include <gtest/gtest.h>

namespace {

// One giac answer, the calculator text expected from it, and the reason printed when they differ.
struct AnswerCase {
  const char* giac;
  const char* answer;
  const char* why;
};

TEST(AnswerTextTest, GivesTextTheCalculatorReadsBack) {
  const AnswerCase cases[] = {
      {"list[-2,2]", "[-2,2]", "list prefix dropped"},
      {"matrix[[0,0],[0,0]]", "[[0,0],[0,0]]", "matrix prefix dropped"},
      {"set[1,2]", "[1,2]", "set prefix dropped"},
      {"list[list[1],x]", "[[1],x]", "nested prefixes dropped"},
      {"mylist[2]", "mylist[2]", "only giac's own prefixes"},
      {"5+5*i", "5+5*(i)", "imaginary unit in parentheses"},
      {"-i", "-(i)", "negative imaginary unit"},
      {"list[i,-i]", "[(i),-(i)]", "imaginary unit in a list"},
      {"pi+x_i", "pi+x_i", "names containing i stay"},
      {"1e+20", "1\x80" "20", "exponent mark without + sign"},
      {"3.33333333333e-31", "3.33333333333\x80-31", "negative exponent"},
      {"1.5e-07", "1.5\x80-7", "no leading zeros in the exponent"},
      {"x1e5+e", "x1e5+e", "names with e are not numbers"},
      {"qmglyph229+2*qmglyph242", "\xe5+2*\xf2", "glyph letters come back"},
      {"aqmglyph2295", "a\xe5" "5", "glyph inside a name"},
      {"qmglyph237", "qmglyph237", "pi is no glyph letter"},
      {"qmglyph000245+qmglyph245", "qmglyph245+\xf5", "a user's own qmglyph text is told from a glyph"},
      {"\"Done\"", "\"Done\"", "strings kept"},
      {"x\ny", "x y", "line break becomes a space"},
      {"\xce\xb8+1", "?+1", "UTF-8 from giac is one ? per character"},
      {"\"a\x7f\"+b\x7f", "\"a?\"+b?", "DEL has no glyph, in strings or out"},
  };
  for (const AnswerCase& c : cases) EXPECT_EQ(qm::cas::FromGiacAnswer(c.giac), c.answer) << c.why;
}

TEST(AnswerTextTest, CleansMessagesAndEchoedStatements) {
  // \r and \n each become a space, so the pair gives two spaces. The two-byte UTF-8 letter gives
  // one ? and DEL another.
  EXPECT_EQ(qm::cas::CleanGiacMessage("Bad i\r\nvalue \xc3\xa9\x7f"), "Bad i  value ??");
  // Calculator text keeps its high bytes but turns the control byte into ? and the line break into
  // a space.
  EXPECT_EQ(qm::cas::CleanCalculatorText("\xe5+1\x01\n\x80"), "\xe5+1? \x80");
}

}  // namespace

/*
 * Checks ToGiacInput, which turns calculator text into giac input or refuses it. An exponent mark
 * becomes e after a number and 10^ otherwise. A bare infinity is bracketed with a plus sign. Glyph
 * bytes become prefixed names, while text that already looks like such a name is escaped with
 * extra zeros, so the round-trip test can undo each exactly. Tabs read as spaces, and brackets
 * inside strings are not counted. Unbalanced brackets, unclosed strings and control or high bytes
 * in strings are refused. A last test checks how SplitCasRequest parts a request at its first ;.
 */
#include "cas/text/GiacInput.h"

#include <gtest/gtest.h>

#include "cas/text/AnswerText.h"
#include "cas/text/CasRequestText.h"

namespace {

using qm::cas::ToGiacInput;
using namespace std::string_view_literals;

// One calculator input, the giac text expected from it, and the reason printed on failure.
struct InputCase {
  std::string_view calculator;
  const char* giac;  // nullptr: unreadable
  const char* why;
};

TEST(GiacInputTest, TranslatesWhatGiacWouldReadOtherwise) {
  const InputCase cases[] = {
      {"expand((x+1)^3)", "expand((x+1)^3)", "plain text passes unchanged"},
      {"1\x80" "20", "1e20", "exponent mark in a number is giac's e"},
      {"2.5\x80-3+.5\x80+2", "2.5e-3+.5e+2", "signed exponents"},
      {"x\x80" "3", "x*10^3", "exponent mark after a name is the operator"},
      {"\x80" "3", "10^3", "exponent mark with nothing before it"},
      {"int(exp(-x^2),x,-infinity,infinity)", "int(exp(-x^2),x,-infinity,(+infinity))", "bare infinity is signed"},
      {"sum(1/k^2,k,1,+infinity)", "sum(1/k^2,k,1,+infinity)", "signed infinity stays"},
      {"infinityx+1", "infinityx+1", "only the whole name infinity"},
      {"\xe5+2*\xf2", "qmglyph229+2*qmglyph242", "glyph letters become stand-in names"},
      {"a\xe5" "5", "aqmglyph2295", "a glyph inside a name keeps the name whole"},
      {"\"x+1)\"+1", "\"x+1)\"+1", "brackets inside strings do not count"},
      {"f([1,2])\t+1", "f([1,2]) +1", "tabs read as spaces"},
      {"x+1)", nullptr, "a closing bracket too many"},
      {"sin(", nullptr, "a bracket left open"},
      {"[1,2)", nullptr, "brackets that do not match"},
      {"\"open", nullptr, "a string left open"},
      {"\"a\tb\"", "\"a b\"", "a tab in a string reads as a space"},
      {"\"a\\\"b\"+1", "\"a\\\"b\"+1", "an escaped quote stays inside the string"},
      {"\"a\0b\""sv, nullptr, "a NUL in a string"},
      {"\"a\x01\"", nullptr, "a control code in a string"},
      {"\"a\x7f\"", nullptr, "DEL in a string"},
      {"\"\xe5\"", nullptr, "a byte above 126 in a string"},
      {"\"a\\\x01\"", nullptr, "an escaped control code in a string"},
      {"qmglyph245+\xf5", "qmglyph000245+qmglyph245", "a user's qmglyph text is escaped, not a glyph"},
      {"1+\x01", nullptr, "a control code"},
      {"\xdb+1", nullptr, "the infinity glyph the calculator translates itself"},
  };
  for (const InputCase& c : cases) {
    const std::optional<std::string> giac = ToGiacInput(c.calculator);
    // A null expected text means the input must be refused outright.
    if (c.giac == nullptr) {
      EXPECT_FALSE(giac.has_value()) << c.why;
    } else {
      // ASSERT stops the test here, so *giac is never read from an empty optional.
      ASSERT_TRUE(giac.has_value()) << c.why;
      EXPECT_EQ(*giac, c.giac) << c.why;
    }
  }
}

// A name leaves as giac reads it and comes back from giac byte for byte.
TEST(GiacInputTest, NamesComeBackFromGiacAsTheyWere) {
  // These names mix the glyph-name prefix with glyph bytes and digits, where an escape that is not
  // undone exactly would show.
  for (const std::string_view name : {"qmglyph245"sv, "\xf5"sv, "qmglyph\xf5"sv, "aqmglyph000"sv, "qmglyphqmglyph"sv,
                                      "\xe5qmglyph2"sv}) {
    const std::optional<std::string> giac = ToGiacInput(name);
    ASSERT_TRUE(giac.has_value()) << name;
    // FromGiacAnswer is applied to ToGiacInput's output, so the two must be exact inverses on
    // names.
    EXPECT_EQ(qm::cas::FromGiacAnswer(*giac), name) << *giac;
  }
}

TEST(CasRequestTextTest, SplitsTheSetUpFromTheUsersExpression) {
  using Statements = std::vector<std::string>;
  EXPECT_EQ(qm::cas::SplitCasRequest("angle_radian:=1;solve(x^2=4,x);"), (Statements{"angle_radian:=1", "solve(x^2=4,x)"}));
  // The user's own ";" stays inside the expression, whose answer is the fourth line.
  EXPECT_EQ(qm::cas::SplitCasRequest("angle_radian:=0;a:=2;a+1;"), (Statements{"angle_radian:=0", "a:=2;a+1"}));
  // A ; inside a string does not split the request.
  EXPECT_EQ(qm::cas::SplitCasRequest("\"a;b\";1"), (Statements{"\"a;b\"", "1"}));
  // With no ; at all, the set-up part is empty and the whole text is the expression.
  EXPECT_EQ(qm::cas::SplitCasRequest("x+1"), (Statements{"", "x+1"}));
  EXPECT_EQ(qm::cas::SplitCasRequest(""), (Statements{"", ""}));
}

}  // namespace

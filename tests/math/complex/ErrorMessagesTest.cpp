/*
 * Checks that GetErrorMessage writes the fixed text for each code from 0 to 18 and falls back to
 * "Error" for any other code. Several codes share one text.
 */
#include <gtest/gtest.h>

#include <string>

#include "math/complex/ErrorMessages.h"

namespace qm {
namespace {

TEST(ErrorMessages, EveryCodeHasItsText) {
  const char16_t* const expected[] = {
      u"Lists must be the same length",             // 0, no full stop
      u"Syntax Error",                              // 1
      u"Too many open parentheses found.",          // 2
      u"Too many closing parentheses found.",       // 3
      u"Syntax Error",                              // 4
      u"Not enough parenthesis found.",             // 5
      u"A function cannot be used as a variable.",  // 6
      u"The variable was not found.",               // 7
      u"Matrix Error",                              // 8
      u"Matrix Error",                              // 9
      u"Matrix Error",                              // 10
      u"Error",                                     // 11
      u"Matrix Error",                              // 12
      u"Matrix Error",                              // 13
      u"Matrix Error",                              // 14
      u"Matrix Error",                              // 15
      u"No equation to solve.",                     // 16
      u"Error",                                     // 17
      u"OverFlow",                                  // 18
  };
  // The table is indexed by code, so its order must match codes 0 to 18 exactly.
  for (int code = 0; code <= 18; ++code) {
    // The string starts non-empty to prove the message replaces the old contents rather than being
    // appended.
    std::u16string text = u"previous text";
    GetErrorMessage(text, code);
    EXPECT_EQ(text, expected[code]) << code;
  }
  // Codes just past the table, a large value, a negative value and 1000 all give the generic text.
  for (int code : {19, 20, 255, -1, 1000}) {
    std::u16string text;
    GetErrorMessage(text, code);
    EXPECT_EQ(text, u"Error") << code;
  }
}

}  // namespace
}  // namespace qm

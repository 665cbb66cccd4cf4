/*
 * Runs each candidate name through ValidateVariableName with the message preset to "old", checking
 * both the verdict and the message text. An accepted name leaves the message untouched. Most
 * rejected names replace it with a reason that names the offending character or the function the
 * name collides with, but the empty name is rejected with the message left as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "GoldenTable.h"
#include "math/format/VariableName.h"

namespace qm {
namespace {

using test::DecodeGlyphs;
using test::EncodeGlyphs;

struct NameCase {
  const char* name;  // glyphs in brackets, as in the golden tables
  bool accepted;
  const char* message;  // what a message set to "old" becomes
};

// A name that starts with a space gets the message about its start, not the one about spaces; for
// "ab c-d" the space is reported rather than the minus, because it comes first.
constexpr NameCase kNameCases[] = {
    {"x2", true, "old"},
    {"_x", true, "old"},
    {"Sin", true, "old"},  // function names are case-sensitive
    {"[222]ab[255]9", true, "old"},
    {"", false, "old"},
    {"1a", false, "The name of a variable cannot start with 1"},
    {"[pi]r", false, "The name of a variable cannot start with [pi]"},
    {"[e]x", false, "The name of a variable cannot start with [e]"},
    {" a", false, "The name of a variable cannot start with  "},
    {"a b", false, "The name of a variable cannot include a space."},
    {"a-b", false, "The name of a variable cannot include -"},
    {"ab c-d", false, "The name of a variable cannot include a space."},
    {"r[i]", false, "The name of a variable cannot include [i]"},
    {"x[pi]", false, "The name of a variable cannot include [pi]"},
    {"sin", false, "sin is the name of a function."},
    {"atan2", false, "atan2 is the name of a function."},
    {"reducedEchelon", false, "reducedEchelon is the name of a function."},
};

TEST(VariableName, RulesAndMessages) {
  for (const NameCase& c : kNameCases) {
    std::u16string message = u"old";
    EXPECT_EQ(ValidateVariableName(DecodeGlyphs(c.name), message), c.accepted) << c.name;
    EXPECT_EQ(EncodeGlyphs(message), c.message) << c.name;
  }
}

}  // namespace
}  // namespace qm

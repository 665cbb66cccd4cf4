/*
 * Checks the function table's name lookup, the gaps among its ids, the round trip from id to name
 * and back, and which characters may start or continue a name.
 */
#include <gtest/gtest.h>

#include "math/compiler/FunctionTable.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

// LookupFunction returns the id and writes the arity. A miss returns -1 and writes an arity of 1.
// Arity starts at -7 to show it is written on every call. A name one letter off, or in another
// case, does not match.
TEST(FunctionTable, LookupIsExactAndCaseSensitive) {
  struct Case {
    const char16_t* name;
    int id;
    int arity;
  };
  const Case cases[] = {
      {u"sin", 0, 1},          {u"acosh", 18, 1},         {u"acoth", 23, 1},
      {u"sqrt", 32, 1},        {u"nCr", 34, 2},           {u"reducedEchelon", 44, 1},
      {u"atan2", 46, 2},       {u"normalcdf", 48, 4},     {u"Fpdf", 54, 3},
      {u"geometericcdf", 61, 2}, {u"wave", 62, 3},        {u"im", 66, 1},
      {u"Sin", -1, 1},         {u"geometriccdf", -1, 1},  {u"", -1, 1},
      {u"si", -1, 1},
  };
  for (const Case& c : cases) {
    int arity = -7;
    EXPECT_EQ(LookupFunction(c.name, arity), c.id);
    EXPECT_EQ(arity, c.arity);
  }
}

TEST(FunctionTable, UnusedIdsHaveNoFunctionAndNamesRoundTrip) {
  // Ids 35–37, 43 and 45 are gaps, and -1 and 67 lie outside the table. All of them give an empty
  // name and arity 0.
  for (int id : {35, 36, 37, 43, 45, -1, 67}) {
    EXPECT_TRUE(FunctionName(id).empty()) << id;
    EXPECT_EQ(FunctionArity(id), 0) << id;
  }
  // Every id with a name must look up back to itself, with the same arity.
  for (int id = 0; id < kFunctionIdCount; ++id) {
    if (FunctionName(id).empty()) continue;
    int arity = 0;
    EXPECT_EQ(LookupFunction(FunctionName(id), arity), id);
    EXPECT_EQ(arity, FunctionArity(id));
  }
}

TEST(FunctionTable, NameCharacterRules) {
  // Codes 222 to 255 start names like letters do. π, ℯ and ⅈ do not, though IsGlyphLetter counts
  // π.
  EXPECT_TRUE(IsNameStartChar(u'a') && IsNameStartChar(u'Z') && IsNameStartChar(u'_'));
  EXPECT_TRUE(IsNameStartChar(222) && IsNameStartChar(255) && IsNameStartChar(kGlyphTheta));
  EXPECT_FALSE(IsNameStartChar(kGlyphPi));
  EXPECT_FALSE(IsNameStartChar(kGlyphE) || IsNameStartChar(kGlyphImaginaryUnit));
  EXPECT_FALSE(IsNameStartChar(u'1') || IsNameStartChar(u'.') || IsNameStartChar(256));
  EXPECT_TRUE(IsNameChar(u'7') && !IsNameChar(u'.') && !IsNameChar(kGlyphPi));
  EXPECT_TRUE(IsGlyphLetter(kGlyphPi) && !IsGlyphLetter(221));
}

}  // namespace
}  // namespace qm

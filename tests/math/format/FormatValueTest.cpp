/*
 * Checks how complex answers, lists and matrices become text under the global display settings,
 * which the fixture resets around each test. Each golden row gives a real part, an imaginary part
 * and five settings columns. The direct tests show that list and matrix elements follow those
 * settings, and that every call reads them anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "GoldenTable.h"
#include "math/format/FormatNumber.h"
#include "math/format/FormatValue.h"
#include "math/Settings.h"

namespace qm {
namespace {

using test::DecodeGlyphs;
using test::EncodeGlyphs;
using test::ParseDouble;
using test::ParseInt;

class FormatValue : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettingsToDefaults(); }
  void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(FormatValue, GoldenTable) {
  const auto rows = test::ReadGoldenTable("answer_cases.txt", 8);
  EXPECT_FALSE(rows.empty());
  for (const test::GoldenRow& row : rows) {
    const auto& c = row.columns;
    gPrecision = ParseInt(c[2]);
    gShowZeros = c[3] == "1";
    gNotation = ParseInt(c[4]);
    gFractionAnswers = c[5] == "1";
    gComplexFormat = ParseInt(c[6]);
    // Starting from "old" checks that SetComplexText replaces the text instead of appending to it.
    std::u16string text = u"old";
    SetComplexText(text, Complex{ParseDouble(c[0]), ParseDouble(c[1])});
    EXPECT_EQ(EncodeGlyphs(text), EncodeGlyphs(DecodeGlyphs(c[7])))
        << "answer_cases.txt:" << row.line << ": " << c[0] << " " << c[1];
  }
}

TEST_F(FormatValue, ListsAndMatricesPrintAsTyped) {
  std::u16string text;
  AppendList(text, {});
  AppendChar(text, u' ');
  AppendMatrix(text, {});
  EXPECT_EQ(text, u"{} {}");

  text.clear();
  AppendList(text, {{1, 0}, {0, -1}, {0.5, 2}});
  EXPECT_EQ(EncodeGlyphs(text), "{1,-1[i],0.5+2[i]}");

  text.clear();
  AppendMatrix(text, {{{1, 0}, {2, 0}}, {{3, 0}, {4, 0}}});
  EXPECT_EQ(text, u"{{1,2},{3,4}}");

  text.clear();
  // A matrix with one empty row still prints its inner braces, unlike the empty matrix, which
  // prints as {}.
  AppendMatrix(text, {{}});
  EXPECT_EQ(text, u"{{}}");
}

TEST_F(FormatValue, ElementsFollowTheSettings) {
  gFractionAnswers = true;
  gComplexFormat = ComplexFormatPolar;
  std::u16string text;
  AppendList(text, {{0.25, 0}, {-2, 0}, {0, 0}});
  EXPECT_EQ(text, u"{1/4,-2,0}");

  gFractionAnswers = false;
  gNotation = NotationScientific;
  gPrecision = 1;
  text.clear();
  AppendMatrix(text, {{{150, 0}}, {{-0.02, 0}}});
  EXPECT_EQ(EncodeGlyphs(text), "{{1.5[E]2},{-2[E]-2}}");
}

TEST_F(FormatValue, RealAnswersReadTheSettingsAtEachCall) {
  std::u16string text;
  AppendReal(text, 0.5);
  gFractionAnswers = true;
  text.push_back(u' ');
  AppendReal(text, 0.5);
  gFractionAnswers = false;
  gPrecision = 0;
  text.push_back(u' ');
  AppendReal(text, 0.5);
  // The same 0.5 prints three ways in one string: default, then 1/2 with fraction answers on, then
  // 0 at precision 0, so no setting is held over from an earlier call.
  EXPECT_EQ(text, u"0.5 1/2 0");
}

}  // namespace
}  // namespace qm

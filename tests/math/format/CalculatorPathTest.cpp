/*
 * Drives the text-to-answer path end to end. Each golden row sets the global display settings,
 * evaluates its input text as a complex value, and compares the formatted answer, or the error
 * number, with the table. The fixture resets every setting before and after each test, because
 * these globals outlive a test and would otherwise leak into later ones. A second test formats
 * values in each notation and reads them back through the evaluator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GoldenTable.h"
#include "math/EvalError.h"
#include "math/format/FormatNumber.h"
#include "math/format/FormatValue.h"
#include "math/scalar/ScalarEvaluator.h"
#include "math/Settings.h"

namespace qm {
namespace {

using test::DecodeGlyphs;
using test::EncodeGlyphs;
using test::ParseInt;

class CalculatorPath : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettingsToDefaults(); }
  void TearDown() override { ResetSettingsToDefaults(); }
};

// Text in, answer text out: what a result row shows for an input row.
TEST_F(CalculatorPath, GoldenTable) {
  // Eight columns: input, angle mode, precision, show-zeros flag, notation, fraction flag, complex
  // format and expected text.
  const auto rows = test::ReadGoldenTable("calculator_cases.txt", 8);
  EXPECT_FALSE(rows.empty());
  for (const test::GoldenRow& row : rows) {
    const auto& c = row.columns;
    gEvalAngleMode = ParseInt(c[1]);
    gPrecision = ParseInt(c[2]);
    gShowZeros = c[3] == "1";
    gNotation = ParseInt(c[4]);
    gFractionAnswers = c[5] == "1";
    gComplexFormat = ParseInt(c[6]);
    Complex value;
    EvalError error = EvalErrorSyntax;
    std::string shown;
    if (EvaluateComplexText(DecodeGlyphs(c[0]), value, error)) {
      std::u16string text;
      SetComplexText(text, value);
      shown = EncodeGlyphs(text);
    } else {
      // A failed evaluation becomes "error " plus the error's number, so the expected column can
      // hold either an answer or an error.
      shown = "error " + std::to_string(static_cast<int>(error));
    }
    EXPECT_EQ(shown, c[7]) << "calculator_cases.txt:" << row.line << ": " << c[0];
  }
}

// An answer typed in again gives back its value, to the digits shown.
TEST_F(CalculatorPath, AnswersReadBack) {
  const double values[] = {1234.5, -0.000123456789, 6.02214076e23, -1.602176634e-19, 1e9 + 1,
                           5e-10, 0.3333333333333333, -1e300, 4.9e-324};
  for (int notation : {NotationNormal, NotationScientific, NotationEngineering}) {
    gNotation = notation;
    for (double x : values) {
      std::u16string text;
      AppendReal(text, x);
      Complex back;
      EvalError error = EvalErrorSyntax;
      ASSERT_TRUE(EvaluateComplexText(text, back, error))
          << EncodeGlyphs(text) << " error " << static_cast<int>(error);
      // The tolerance is relative, 1e-9 of |x|, because only the shown digits come back; the
      // absolute floor of 1e-10 covers tiny values such as 4.9e-324.
      EXPECT_NEAR(back.re, x, std::max(std::fabs(x) * 1e-9, 1e-10)) << EncodeGlyphs(text);
      EXPECT_EQ(back.im, 0);
    }
  }
}

}  // namespace
}  // namespace qm

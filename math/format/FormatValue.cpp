#include "math/format/FormatValue.h"

#include <cmath>
#include <cstdint>

#include "math/format/FormatNumber.h"
#include "math/Glyphs.h"
#include "math/Settings.h"
#include "math/special/SpecialFunctions.h"

namespace qm {
namespace {

// Fractions are offered only where a small numerator and denominator can
// plausibly stand for the value; outside they would only hide digits.
constexpr double kFractionMin = 1e-8;
constexpr double kFractionMax = 1e7;
constexpr std::int32_t kFractionLimit = 10000;

bool AppendFraction(std::u16string& text, double x) {
  const double magnitude = std::fabs(x);
  if (!(magnitude > kFractionMin && magnitude < kFractionMax)) return false;
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;
  if (!DecimalToFraction(x, numerator, denominator)) return false;
  // A zero denominator can only come from wrapped integer arithmetic deep in
  // the continued fraction; it would print as a division by zero.
  if (denominator == 0) return false;
  if (!(numerator > -kFractionLimit && numerator < kFractionLimit)) return false;
  if (!(denominator > -kFractionLimit && denominator < kFractionLimit)) return false;
  AppendInt(text, numerator);
  if (denominator != 1) {
    text.push_back(u'/');
    AppendInt(text, denominator);
  }
  return true;
}

void AppendRectangular(std::u16string& text, double a, double b) {
  if (a != 0) AppendReal(text, a);
  if (b == 0) return;
  if (b > 0 && a != 0) text.push_back(u'+');
  if (b != 1) AppendReal(text, b);
  text.push_back(kGlyphImaginaryUnit);
}

void AppendPolar(std::u16string& text, double a, double b) {
  // A real value keeps its sign as its modulus: -2 reads "-2", not 2e^(pi i).
  AppendReal(text, b == 0 ? a : std::sqrt(a * a + b * b));
  if (b == 0) return;
  text.push_back(kGlyphE);
  text += u"^(";
  AppendReal(text, std::atan2(b, a));  // radians whatever the angle mode
  text.push_back(kGlyphImaginaryUnit);
  text.push_back(u')');
}

}  // namespace

void AppendReal(std::u16string& text, double x) {
  if (gFractionAnswers && AppendFraction(text, x)) return;
  AppendNumberWithNotation(text, x, gPrecision, gShowZeros, gNotation);
}

void AppendComplex(std::u16string& text, const Complex& z) {
  if (z.IsZero()) {
    text.push_back(u'0');
    return;
  }
  if (gComplexFormat != ComplexFormatPolar) {
    AppendRectangular(text, z.re, z.im);
  } else {
    AppendPolar(text, z.re, z.im);
  }
}

void SetComplexText(std::u16string& text, const Complex& z) {
  text.clear();
  AppendComplex(text, z);
}

void AppendList(std::u16string& text, const ComplexList& list) {
  text.push_back(u'{');
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text.push_back(u',');
    AppendComplex(text, list[i]);
  }
  text.push_back(u'}');
}

void AppendMatrix(std::u16string& text, const ComplexMatrix& matrix) {
  text.push_back(u'{');
  for (std::size_t i = 0; i < matrix.size(); ++i) {
    if (i > 0) text.push_back(u',');
    AppendList(text, matrix[i]);
  }
  text.push_back(u'}');
}

}  // namespace qm

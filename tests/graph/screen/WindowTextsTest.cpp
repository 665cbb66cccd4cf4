// The texts the window rows are written with and the pairs a view can take:
// a narrow pair keeps its two ends apart, every text evaluates to what it
// stands for, and the unusable pairs are told apart.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "graph/screen/WindowTexts.h"
#include "math/Glyphs.h"
#include "math/graph/GraphExpression.h"

namespace qm::test {
namespace {

double Evaluated(const std::u16string& text) {
  double value = NAN;
  EvalError error = EvalErrorSyntax;
  EXPECT_TRUE(EvaluateRealText(text, value, error)) << std::string(text.begin(), text.end());
  return value;
}

std::u16string WithMark(const std::u16string& mantissa, const std::u16string& exponent) {
  return mantissa + kGlyphExponentMark + exponent;
}

TEST(WindowPairText, ShortTextsUnlessTheyWouldMeetOrCross) {
  struct Case {
    double min, max;
    std::u16string minText, maxText;
    const char* why;
  };
  const Case cases[] = {
      {-5, 5, u"-5", u"5", "whole numbers as they are"},
      // The minus sign takes a place of the eleven.
      {-3.0761428066400058, 3.0761428066400058, u"-3.076142807", u"3.0761428066", "full precision when apart"},
      {0.5, 0.25, u"0.5", u"0.25", "an inverted pair is written as it is"},
      {10000000, 10000000.0001, u"10000000", u"10000000.0001", "ten digits would read back equal"},
      {1.00000000001, 1.00000000002, u"1.00000000001", u"1.00000000002", "ten digits would give 1 twice"},
      {-1e-12, -0.9999999999e-12, WithMark(u"-1", u"-12"), WithMark(u"-9.999999999", u"-13"),
       "the exponent written with its glyph"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const WindowPairTexts texts = WindowPairText(c.min, c.max);
    EXPECT_EQ(texts.min, c.minText);
    EXPECT_EQ(texts.max, c.maxText);
    if (c.min < c.max) {
      EXPECT_LT(Evaluated(texts.min), Evaluated(texts.max));
    }
  }
}

TEST(WindowPairText, RoundTripTextsEvaluateToTheirValues) {
  // The shortest form where the compiler's power of ten reads it exactly,
  // the plain digits where it would land next to the value.
  const double values[] = {10000000.0001, -2.5e-300, 1.2345678901234568e-05, 5e-324, DBL_MAX, -0.0, 1e20};
  for (const double value : values) {
    const std::u16string text = RoundTripText(value);
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    EXPECT_EQ(Evaluated(text), value);
    EXPECT_EQ(text.find(u'e'), std::u16string::npos);
    EXPECT_EQ(text.find(u'+'), std::u16string::npos);
  }
  EXPECT_EQ(RoundTripText(1e20), WithMark(u"1", u"20"));
  EXPECT_EQ(RoundTripText(10000000.0001), u"10000000.0001");
}

TEST(CheckWindowPair, OrderSpanScaleAndTheMapping) {
  struct Case {
    double min, max;
    WindowPairFault flat, mapped;
  };
  using enum WindowPairFault;
  const Case cases[] = {
      {-10, 10, kNone, kNone},
      {5, 5, kMaxNotAbove, kMaxNotAbove},
      {5, -5, kMaxNotAbove, kMaxNotAbove},
      {-1e308, 1e308, kNotGraphable, kNotGraphable},      // the span overflows
      {0, 1e-320, kNotGraphable, kNotGraphable},          // the pixels per unit overflow
      {1000000, 1000001, kNone, kNotGraphable},           // the 22.10 offset would overflow
      {99999, 100000, kNone, kNone},                      // 100000 spans from 0 still fit
      {20000000, 20000000.0002, kNone, kNotGraphable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    EXPECT_EQ(CheckWindowPair(c.min, c.max, 480), c.flat);
    EXPECT_EQ(CheckWindowPair3D(c.min, c.max, 480), c.mapped);
  }
  EXPECT_EQ(WindowPairMessage(kMaxNotAbove, u'Y'), u"Ymax must be greater than Ymin.");
  EXPECT_EQ(WindowPairMessage(kNotGraphable, u'Z'), u"Zmin and Zmax do not give a window that can be graphed.");
  EXPECT_EQ(WindowPairMessage(kNone, u'X'), u"");
}

}  // namespace
}  // namespace qm::test

/*
 * Checks the scalar complex helpers. Powers are computed in polar form and near-zero parts are not
 * rounded to 0. Binary operations are chosen by an operator character and applied in place to the
 * left operand. Angle conversions scale the real and imaginary parts by the same factor and pass
 * values through unchanged for radians or an unknown mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/scalar/AngleConversion.h"
#include "math/scalar/ComplexOperation.h"
#include "math/scalar/ComplexPower.h"
#include "math/Glyphs.h"
#include "math/Settings.h"

namespace qm {
namespace {

TEST(ComplexArithmetic, PowersFollowThePolarFormula) {
  // i = e^(iπ/2), so i^i = e^(i·iπ/2) = e^(-π/2), a purely real value of about 0.2079.
  const Complex ii = ComplexPower({0, 1}, {0, 1});
  EXPECT_DOUBLE_EQ(ii.re, 0.20787957635076193);
  EXPECT_DOUBLE_EQ(ii.im, 0);
  // 1+i has modulus √2 and angle π/4, so squaring gives modulus 2 at angle π/2. Its real part
  // 2·cos(π/2) is a tiny rounding residue, not exactly 0.
  const Complex square = ComplexPower({1, 1}, {2, 0});
  EXPECT_NEAR(square.re, 0, 1e-15);  // not snapped to 0
  EXPECT_NE(square.re, 0);
  EXPECT_DOUBLE_EQ(square.im, 2);
  EXPECT_TRUE(std::isnan(ComplexPower({-8, 0}, {1.0 / 3, 0}).re));
  EXPECT_EQ(RealToComplexPower(10, {3, 0}), (Complex{1000, 0}));
  EXPECT_EQ(ComplexScaleByPowerOfTen({2, 1}, {2, 0}), (Complex{200, 100}));
}

TEST(ComplexArithmetic, OperationsByCharacter) {
  struct Case {
    int op;
    Complex expected;
  } cases[] = {
      {u'+', {4, 6}}, {u'-', {-2, -2}}, {u'*', {-5, 10}}, {u'/', {0.44, 0.08}}, {u'=', {1, 2}},
  };
  for (const Case& c : cases) {
    Complex a{1, 2};
    // With a = 1+2i and b = 3+4i, the product is 3+4i+6i−8 = −5+10i. The quotient is
    // (1+2i)(3−4i)/25 = (11+2i)/25 = 0.44+0.08i, and '=' leaves a as it was.
    ComplexOperation(a, c.op, {3, 4});
    EXPECT_DOUBLE_EQ(a.re, c.expected.re) << char(c.op);
    EXPECT_DOUBLE_EQ(a.im, c.expected.im) << char(c.op);
  }
  Complex a{1, 1};
  ComplexOperation(a, '/', {0, 0});
  EXPECT_FALSE(a.IsFinite());
  Complex b{3, 0};
  // The exponent mark scales the left operand by ten to the right one: 3·10² = 300.
  ComplexOperation(b, kGlyphExponentMark, {2, 0});
  EXPECT_EQ(b.re, 300);
}

TEST(ComplexArithmetic, AngleConversionsScaleBothParts) {
  EXPECT_EQ(AngleToRadians({180, 90}, AngleDegrees), (Complex{180 * 0.017453292519943295, 90 * 0.017453292519943295}));
  EXPECT_EQ(AngleToRadians({200, 0}, AngleGrads).re, 200 * 0.015707963267948967);
  EXPECT_EQ(AngleToRadians({2, 3}, AngleRadians), (Complex{2, 3}));
  // A mode number that is none of the known modes leaves the value unchanged.
  EXPECT_EQ(AngleToRadians({2, 3}, 9), (Complex{2, 3}));
  EXPECT_EQ(RadiansToAngle({1, 2}, AngleDegrees), (Complex{57.29577951308232, 2 * 57.29577951308232}));
  EXPECT_EQ(RadiansToAngle({1, 0}, AngleGrads).re, 63.66197723675814);
  EXPECT_EQ(RadiansToAngle({1, 0}, -1).re, 1);
}

}  // namespace
}  // namespace qm

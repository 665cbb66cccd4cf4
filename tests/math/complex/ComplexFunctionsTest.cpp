// Every complex function id on real, negative and complex arguments against
// independent references (make_reference.py beside this file), and the
// documented values on poles, cuts and snapped parts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/complex/ComplexFunctions.h"
#include "math/compiler/FunctionTable.h"
#include "math/scalar/ScalarDispatch.h"

namespace qm {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ComplexCase {
  int id;
  const char* name;
  Complex z;
  Complex expected;
};

struct ComplexPairCase {
  Complex x;
  Complex y;
  Complex expected;
};

#include "ReferenceTable.inc"

double Distance(Complex a, Complex b) { return std::hypot(a.re - b.re, a.im - b.im); }
double Size(Complex a) { return std::hypot(a.re, a.im); }

// The formulas are fixed algebraic forms, not the most accurate ones, so
// each case allows 2e-14 relative to the larger of 1 and the result's
// modulus; near 0 the forms through 1/z ("acsch", "acsc") square a large
// reciprocal and lose digits in proportion, so arguments below 0.1 in
// modulus allow 1e-12.
constexpr double kTolerance = 2e-14;
constexpr double kSmallArgumentTolerance = 1e-12;

TEST(ComplexFunctions, EveryUnaryIdMatchesTheReference) {
  for (const auto& c : kReferenceCases) {
    ASSERT_EQ(FunctionName(c.id), std::u16string(c.name, c.name + std::char_traits<char>::length(c.name)));
    const ComplexUnaryRoutine routine = ComplexRoutineFor(c.id);
    ASSERT_NE(routine, nullptr) << c.name;
    const Complex got = routine(c.z);
    const double tolerance = Size(c.z) < 0.1 ? kSmallArgumentTolerance : kTolerance;
    EXPECT_LE(Distance(got, c.expected), tolerance * std::fmax(1, Size(c.expected)))
        << c.name << "(" << c.z.re << " + " << c.z.im << "i) = " << got.re << " + " << got.im << "i, expected "
        << c.expected.re << " + " << c.expected.im << "i";
  }
}

TEST(ComplexFunctions, Atan2OfComplexPoints) {
  const ComplexBinaryRoutine atan2 = ComplexBinaryRoutineFor(FunctionAtan2);
  ASSERT_EQ(atan2, ComplexAtan2);
  for (const auto& c : kAtan2Cases) {
    const Complex got = atan2(c.x, c.y);
    EXPECT_LE(Distance(got, c.expected), kTolerance * std::fmax(1, Size(c.expected)))
        << got.re << " + " << got.im << "i";
  }
}

struct ExactCase {
  const char* what;
  Complex got;
  Complex expected;
  double tolerance;  // 0: bit for bit
};

TEST(ComplexFunctions, DocumentedValues) {
  const ExactCase cases[] = {
      {"sin(pi)", ComplexSin({kPi, 0}), {0, 0}, 0},
      {"tan(pi)", ComplexTan({kPi, 0}), {0, 0}, 0},
      {"cos(pi/2)", ComplexCos({kPi / 2, 0}), {0, 0}, 0},
      {"sin(1+i)", ComplexSin({1, 1}), {1.2984575814159773, 0.6349639147847361}, 2e-16},
      {"sqrt(-4)", ComplexSqrt({-4, 0}), {0, 2}, 0},
      {"sqrt(3+4i)", ComplexSqrt({3, 4}), {2, 1}, 5e-16},
      {"log(100)", ComplexLog10({100, 0}), {2, 0}, 5e-16},
      {"log(-100)", ComplexLog10({-100, 0}), {2, 1.3643763538418412}, 5e-16},
      {"sign(3+4i)", ComplexSign({3, 4}), {0.6, -0.8}, 2e-16},
      {"sign(0)", ComplexSign({0, 0}), {0, 0}, 0},
      {"sign(-2)", ComplexSign({-2, 0}), {-1, 0}, 0},
      {"floor(-1.5+2.5i)", ComplexFloor({-1.5, 2.5}), {-2, 2}, 0},
      {"ceiling(-1.5+2.5i)", ComplexCeiling({-1.5, 2.5}), {-1, 3}, 0},
      {"iPart(-1.5+2.7i)", ComplexIPart({-1.5, 2.7}), {-1, 2}, 0},
      {"fPart(-1.5+2.7i)", ComplexFPart({-1.5, 2.7}), {-0.5, 0.7}, 3e-16},
      {"iPart(1e20)", ComplexIPart({1e20, -3e15}), {1e20, -3e15}, 0},
      {"wavelet(0)", ComplexWavelet({0, 0}), {0, 0}, 0},
      {"wavelet(0.5)", ComplexWavelet({0.5, 0}), {0, 0}, 0},
      {"wavelet(1)", ComplexWavelet({1, 0}), {0, 0}, 0},
      {"wavelet(0.25)", ComplexWavelet({0.25, 7}), {1, 0}, 0},
      {"wavelet(0.75)", ComplexWavelet({0.75, 0}), {-1, 0}, 0},
      {"unitStep(0)", ComplexUnitStep({0, 0}), {0, 0}, 0},
      {"unitStep(0.1)", ComplexUnitStep({0.1, 0}), {1, 0}, 0},
      {"wave(1, 0, 0.3)", ComplexWave({1, 0}, {0, 0}, {0.3, 0}), {-std::sqrt(2.0), 0}, 0},
      {"3!", ComplexFactorial({3, 0}), {6, 0}, 0},
      {"(-1)!", ComplexFactorial({-1, 0}), {kInf, 0}, 0},  // a pole: not finite
      {"atan2(1, 0)", ComplexAtan2({1, 0}, {0, 0}), {0, 0}, 0},
      {"atan2(0, 1)", ComplexAtan2({0, 0}, {1, 0}), {kPi / 2, 0}, 0},
      {"atan2(1, 1)", ComplexAtan2({1, 0}, {1, 0}), {kPi / 4, 0}, 0},
      {"acoth(2)", ComplexAcoth({2, 0}), {0.5493061443340548, 0}, 2e-16},
      {"acoth(0.5+0.5i)", ComplexAcoth({0.5, 0.5}), {0.40235947810852507, -1.0172219678978514}, 3e-16},
      {"acos(2)", ComplexAcos({2, 0}), {0, 1.3169578969248164}, 3e-16},
      {"asin(2)", ComplexAsin({2, 0}), {1.5707963267948966, -1.3169578969248166}, 3e-16},
      {"acosh(-3)", ComplexAcosh({-3, 0}), {-1.7627471740390872, kPi}, 3e-16},
      {"asec(0.5)", ComplexAsec({0.5, 0}), {0, 1.3169578969248166}, 3e-16},
      {"nCr(5, 2)", ComplexCombinations({5, 9}, {2, 0}), {10, 0}, 0},
      {"nPr(5, 2)", ComplexPermutations({5, 0}, {2, -1}), {20, 0}, 0},
  };
  for (const auto& c : cases) {
    if (c.tolerance == 0) {
      EXPECT_EQ(c.got.re, c.expected.re) << c.what;
      EXPECT_EQ(c.got.im, c.expected.im) << c.what;
    } else {
      EXPECT_NEAR(c.got.re, c.expected.re, c.tolerance) << c.what;
      EXPECT_NEAR(c.got.im, c.expected.im, c.tolerance) << c.what;
    }
  }
}

TEST(ComplexFunctions, TangentAtHalfPiIsLargeNotSnapped) {
  const Complex t = ComplexTan({kPi / 2, 0});
  EXPECT_GT(t.re, 1e16);
  EXPECT_LT(t.re, 2e16);
}

TEST(ComplexFunctions, PolesAndSingularPointsAreNotFinite) {
  const Complex zero{0, 0};
  const Complex cases[] = {
      ComplexCot(zero),     ComplexCoth(zero),       ComplexLn(zero),         ComplexLog10(zero),
      ComplexAtan({0, 1}),  ComplexAtanh({1, 0}),    ComplexAcoth(zero),      ComplexAcsc(zero),
      ComplexAsec(zero),    ComplexAcsch(zero),      ComplexAsech(zero),      ComplexSec({kPi / 2, 0}),
      ComplexCsc(zero),     ComplexCsch(zero),
  };
  int index = 0;
  for (const Complex& c : cases) EXPECT_FALSE(c.IsFinite()) << "case " << index++;
}

// A NaN part never comes out as a finite value, whichever routine it meets.
TEST(ComplexFunctions, NotANumberStaysNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Complex z : {Complex{nan, 0}, Complex{0, nan}, Complex{nan, nan}}) {
    for (int id = FunctionSin; id <= FunctionSqrt; ++id) {
      EXPECT_FALSE(ComplexRoutineFor(id)(z).IsFinite()) << "id " << id << " at " << z.re << "+" << z.im << "i";
    }
    if (!std::isnan(z.re)) continue;
    EXPECT_FALSE(ComplexWavelet(z).IsFinite());
    EXPECT_FALSE(ComplexUnitStep(z).IsFinite());
    EXPECT_FALSE(ComplexFactorial(z).IsFinite());
    EXPECT_FALSE(ComplexCombinations(z, {1, 0}).IsFinite());
  }
}

// A value with an imaginary part has no factorial here; it fails instead of
// coming back unchanged as if it were its own factorial.
TEST(ComplexFunctions, FactorialOfANonRealValueFails) {
  EXPECT_FALSE(ComplexFactorial({2, 1}).IsFinite());
  EXPECT_FALSE(ComplexFactorial({0, -1e-300}).IsFinite());
  EXPECT_EQ(ComplexFactorialRoutine(), ComplexFactorial);
}

TEST(ComplexFunctions, SnappingSetsEachSmallPartToZero) {
  EXPECT_EQ(SnapSmallParts({9.9e-15, -2}), (Complex{0, -2}));
  EXPECT_EQ(SnapSmallParts({1e-14, -9e-15}), (Complex{1e-14, 0}));
  // No snapping in the hyperbolic functions.
  EXPECT_NE(ComplexSinh({0, kPi}).im, 0);
}

// A negated real carries a -0 imaginary part; every angle the library takes
// counts it as +0, so the result equals that of the same value with +0.
TEST(ComplexFunctions, NegativeZeroImaginaryPartsBehaveAsPositiveZero) {
  const double reals[] = {-100, -3, -0.5, 0.5, 2, 1, -1};
  for (int id = FunctionSin; id <= FunctionSqrt; ++id) {
    const ComplexUnaryRoutine routine = ComplexRoutineFor(id);
    for (double x : reals) {
      const Complex plus = routine({x, 0.0});
      const Complex minus = routine({x, -0.0});
      const bool same_re = plus.re == minus.re || (std::isnan(plus.re) && std::isnan(minus.re));
      const bool same_im = plus.im == minus.im || (std::isnan(plus.im) && std::isnan(minus.im));
      EXPECT_TRUE(same_re && same_im) << "id " << id << " at " << x << ": "
                                      << plus.re << "+" << plus.im << "i vs " << minus.re << "+" << minus.im
                                      << "i";
    }
  }
  EXPECT_EQ(ComplexLn({-100, -0.0}).im, kPi);
  EXPECT_EQ(ComplexAsec({0.5, -0.0}).im, ComplexAsec({0.5, 0.0}).im);
  EXPECT_EQ(ComplexAtan2({-1, -0.0}, {0, 0.5}).re, ComplexAtan2({-1, 0.0}, {0, 0.5}).re);
  EXPECT_TRUE(ComplexAtan2({-1, -0.0}, {0, 0.5}).IsFinite());
}

}  // namespace
}  // namespace qm

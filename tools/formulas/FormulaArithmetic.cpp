/*
 * Holds the formulas screen's arithmetic: a table of the eight formula definitions built once on
 * first use, an evaluator for one input text that accepts only a number, and ComputeFormula, which
 * maps a formula index and its input values to the outputs in row order. The local helpers wrap
 * Complex's in-place MultiplyAssign into value-returning products, so each formula reads as a
 * single expression.
 */
#include "tools/formulas/FormulaArithmetic.h"

#include "math/Glyphs.h"
#include "math/complex/ComplexFunctions.h"
#include "math/evaluator/Evaluator.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kOneThird = 0.3333333333333333;
constexpr double kFourThirds = 1.3333333333333333;

const std::u16string kPiSign(1, kGlyphPi);
const std::u16string kThetaSign(1, kGlyphTheta);

// The first operand is taken by value, so the in-place multiply changes only the copy and the
// caller's value stays as it was.
Complex Times(Complex a, const Complex& b) {
  a.MultiplyAssign(b);
  return a;
}

// The real factor is lifted to a complex number with a zero imaginary part, so every product goes
// through the same complex multiply.
Complex Times(const Complex& a, double b) { return Times(a, Complex{b, 0.0}); }

Complex Squared(const Complex& z) { return Times(z, z); }

}  // namespace

const std::array<FormulaDefinition, kFormulaCount>& FormulaDefinitions() {
  static const std::array<FormulaDefinition, kFormulaCount> definitions{{
      {u"Quadratic Formula",
       {u"a=", u"b=", u"c="},
       {u"x1=", u"x2="},
       u"ax" + std::u16string(1, kGlyphSquared) + u" + bx + c = 0",
       false},
      {u"Circle",
       {u"radius="},
       {u"area=", u"circumference="},
       u"area = " + kPiSign + u" * radius^2\ncircumference = 2" + kPiSign + u" * radius",
       true},
      {u"Triangle", {u"base=", u"height="}, {u"area="}, u"area = 1/2 * base * height", false},
      {u"Rectangle",
       {u"length=", u"width="},
       {u"area=", u"perimeter="},
       u"area = length * width\nperimeter = 2 * length + 2 * width",
       true},
      {u"Sphere",
       {u"radius="},
       {u"volume=", u"surface area="},
       u"volume = 4/3 * " + kPiSign + u" * radius^3\nsurface area = 4" + kPiSign + u" * radius^2",
       true},
      {u"Cylinder", {u"radius=", u"height="}, {u"volume="}, u"volume = " + kPiSign + u" * radius^2 * height", false},
      {u"Cone",
       {u"radius=", u"height="},
       {u"volume="},
       u"volume = 1/3 * " + kPiSign + u" * radius^2 * height",
       false},
      {u"Sector of Circle",
       {u"radius=", kThetaSign + u"="},
       {u"area=", u"s="},
       u"area = 1/2 * radius^2 * " + kThetaSign + u"\ns = radius * " + kThetaSign,
       true},
  }};
  return definitions;
}

// On any failure the error is set and out is left untouched; a parse failure never reaches Run.
bool EvaluateFormulaText(std::u16string_view text, Complex& out, EvalError& error) {
  Evaluator evaluator;
  if (!evaluator.Parse(text) || !evaluator.Run()) {
    error = evaluator.error;
    return false;
  }
  // A list or a matrix has no one number to put into a formula.
  if (evaluator.resultKind != ValueKindNumber) {
    error = EvalErrorInvalid;
    return false;
  }
  out = evaluator.result;
  return true;
}

std::vector<Complex> ComputeFormula(int32_t formula, const std::vector<Complex>& in) {
  switch (formula) {
    case kFormulaQuadratic: {
      const Complex& a = in[0];
      const Complex& b = in[1];
      const Complex& c = in[2];
      // The discriminant b² − 4ac. Taking its complex square root lets a negative d give complex
      // roots: a=1, b=0, c=1 gives d = −4, and the roots i and −i.
      const Complex d = Squared(b).Minus(Times(Times(a, c), 4.0));
      const Complex root = ComplexSqrt(d);
      const Complex twoA = Times(a, 2.0);
      return {b.Negated().Plus(root).Divide(twoA), b.Negated().Minus(root).Divide(twoA)};
    }
    case kFormulaCircle:
      // Area πr² and circumference 2πr: r = 1 gives about 3.14159 and 6.28319.
      return {Times(Squared(in[0]), kPi), Times(in[0], kTwoPi)};
    case kFormulaTriangle:
      return {Times(Times(in[0], in[1]), 0.5)};
    case kFormulaRectangle:
      return {Times(in[0], in[1]), Times(in[0], 2.0).Plus(Times(in[1], 2.0))};
    case kFormulaSphere: {
      const Complex square = Squared(in[0]);
      // The square is computed once and shared: volume 4/3·π·r³ and surface 4π·r². For r = 3, both
      // come to 36π.
      return {Times(Times(Times(square, in[0]), kPi), kFourThirds), Times(Times(square, kPi), 4.0)};
    }
    case kFormulaCylinder:
      return {Times(Times(Squared(in[0]), in[1]), kPi)};
    case kFormulaCone:
      return {Times(Times(Times(Squared(in[0]), in[1]), kPi), kOneThird)};
    case kFormulaSector:
      // Area ½r²θ and arc s = rθ, with θ used as typed: r = 2, θ = 1 gives area 2 and s 2.
      return {Times(Times(Squared(in[0]), 0.5), in[1]), Times(in[0], in[1])};
    // An unknown index yields no outputs, which RunFormula shows as empty output rows.
    default:
      return {};
  }
}

}  // namespace qm

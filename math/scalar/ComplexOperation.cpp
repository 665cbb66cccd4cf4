/*
 * Applies one binary operator code to two complex numbers in place, and reports which codes it
 * applies.
 */
#include "math/scalar/ComplexOperation.h"

#include "math/scalar/ComplexPower.h"
#include "math/Glyphs.h"

namespace qm {

void ComplexOperation(Complex& a, int op, const Complex& b) {
  switch (op) {
    case u'+':
      a = a.Plus(b);
      break;
    case u'-':
      a = a.Minus(b);
      break;
    case u'*':
      a.MultiplyAssign(b);
      break;
    case u'/':
      a.DivideAssign(b);
      break;
    case u'^':
      a = ComplexPower(a, b);
      break;
    // The exponent mark multiplies a by 10 raised to the complex power b.
    case kGlyphExponentMark:
      a = ComplexScaleByPowerOfTen(a, b);
      break;
    default:
      break;
  }
}

// This must list the same codes as the switch above, or a caller could accept an operator that
// does nothing.
bool IsBinaryOperator(int op) {
  return op == u'+' || op == u'-' || op == u'*' || op == u'/' || op == u'^' || op == kGlyphExponentMark;
}

}  // namespace qm

#pragma once
// Every built-in function of the calculator on one complex value, in radians
// (the dispatcher converts angles). The formulas are fixed down to how each
// part is formed, because that decides the results on the branch cuts. No
// routine reports an error: poles and undefined points give parts that are
// not finite, which the evaluator reports as overflow.
//
// Signed zeros: negating a real number leaves a -0 imaginary part. Wherever
// an angle is taken (every atan2 of the complex routines) a zero argument
// counts as +0, so a typed negative real gives the same result as the same
// number with a +0 imaginary part: "ln"(-100) has angle +pi, never -pi.

#include "math/values/Complex.h"

namespace qm {

// Parts below 1e-14 in magnitude become exactly 0, each part on its own.
Complex SnapSmallParts(Complex z);

Complex ComplexSqrt(Complex z);
Complex ComplexLn(Complex z);
// The factorial operator: Gamma(a + 1) for a real value; a value with a
// non-zero imaginary part has no factorial here and gives NaN parts.
Complex ComplexFactorial(Complex z);

Complex ComplexSin(Complex z);
Complex ComplexCos(Complex z);
Complex ComplexTan(Complex z);
Complex ComplexSec(Complex z);
Complex ComplexCsc(Complex z);
Complex ComplexCot(Complex z);
Complex ComplexAcos(Complex z);
Complex ComplexAsin(Complex z);
Complex ComplexAtan(Complex z);
Complex ComplexAcsc(Complex z);
Complex ComplexAsec(Complex z);
Complex ComplexAcot(Complex z);
Complex ComplexCosh(Complex z);
Complex ComplexSinh(Complex z);
Complex ComplexTanh(Complex z);
Complex ComplexSech(Complex z);
Complex ComplexCsch(Complex z);
Complex ComplexCoth(Complex z);
Complex ComplexAcosh(Complex z);
Complex ComplexAsinh(Complex z);
Complex ComplexAtanh(Complex z);
Complex ComplexAsech(Complex z);
Complex ComplexAcsch(Complex z);
Complex ComplexAcoth(Complex z);
Complex ComplexLog10(Complex z);
Complex ComplexCeiling(Complex z);
Complex ComplexFloor(Complex z);
// abs(z)/z; 0 for z = 0.
Complex ComplexSign(Complex z);
// Each part minus its whole part (toward zero).
Complex ComplexFPart(Complex z);
// Each part truncated toward zero.
Complex ComplexIPart(Complex z);
Complex ComplexAbs(Complex z);
// nPr and nCr of the real parts.
Complex ComplexPermutations(Complex n, Complex r);
Complex ComplexCombinations(Complex n, Complex r);
// The angle of the point (x, y), in radians.
Complex ComplexAtan2(Complex x, Complex y);
// 2^(j/2) * wavelet(2^j x - k).
Complex ComplexWave(Complex j, Complex k, Complex x);
// On the real part, with open ends: 1 on (0, 0.5), -1 on (0.5, 1), else 0.
Complex ComplexWavelet(Complex z);
// 1 for a real part above 0, else 0.
Complex ComplexUnitStep(Complex z);

}  // namespace qm

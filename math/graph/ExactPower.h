#pragma once
// x^2 and x^3 exactly as the runtime's pow gives them, without its cost in
// the common case. The exact power is formed as a double plus a tiny error
// term (Dekker's product), rounded once; pow is accurate to 0.54 units in the
// last place, so whenever the exact power lies within 0.45 units of that
// rounding, pow must give the same double. Only near a rounding midpoint, or
// outside the range where the error terms are exact, is pow itself called.

namespace qm {

double PowerSquare(double x);
double PowerCube(double x);
// Exactly PowerSquare(x) and PowerCube(x), sharing the product they both
// start with (a polynomial in x that has both terms).
void PowerSquareAndCube(double x, double& square, double& cube);

// The routines that PowerSquare and PowerCube hand over to on this
// processor, for callers that call through a pointer anyway.
using PowerRoutine = double (*)(double);
PowerRoutine PowerSquareRoutine();
PowerRoutine PowerCubeRoutine();

// The same without the fused multiply-add of processors that have one (the
// tests compare both paths with pow).
double PowerSquareWithoutFma(double x);
double PowerCubeWithoutFma(double x);
void PowerSquareAndCubeWithoutFma(double x, double& square, double& cube);

}  // namespace qm

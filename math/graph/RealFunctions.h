#pragma once
// The built-in functions on real numbers, as the graph expressions compute
// them: no snapping of small results, real powers, closed wavelet bounds, and
// NaN wherever a function leaves its real domain (the graphs then have no
// point there).

namespace qm {

using RealFunction = double (*)(double);

// The routine of a one-argument function id (0-32, 63-66), converting angles
// by gEvalAngleMode at each call; null for every other id.
RealFunction RealFunctionFor(int id);

// For sin, cos and tan: the routine on radians, whose value at x times
// RadiansPerAngleUnit is exactly the function's value at x (x times 1 is x).
// Null for every other id.
RealFunction RadianRoutineFor(int id);
double RadiansPerAngleUnit(int angleMode);

// True when the function's value depends on the angle mode.
bool IsAngleFunction(int id);

}  // namespace qm

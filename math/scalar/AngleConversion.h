#pragma once
// Conversions between the angle mode and radians. The factors are fixed
// doubles: results depend on them in the last bit.

#include "math/values/Complex.h"

namespace qm {

// Degrees and grads become radians; radians and any other mode stay.
double AngleToRadians(double x, int angleMode);
// Radians become degrees or grads; radians and any other mode stay.
double RadiansToAngle(double x, int angleMode);

// The same, applied to both parts.
Complex AngleToRadians(Complex z, int angleMode);
Complex RadiansToAngle(Complex z, int angleMode);

}  // namespace qm

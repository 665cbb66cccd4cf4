#pragma once
// Conversions between the angle mode and radians, applied to both parts.

#include "math/Complex.h"

namespace qm {

// Degrees and grads become radians; radians and any other mode stay.
Complex AngleToRadians(Complex z, int angleMode);
// Radians become degrees or grads; radians and any other mode stay.
Complex RadiansToAngle(Complex z, int angleMode);

}  // namespace qm

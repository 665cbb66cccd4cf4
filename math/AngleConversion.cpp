/*
 * Converts complex values between the current angle mode and radians by scaling the real and
 * imaginary parts alike by one factor per mode. Radians and unknown modes pass through unchanged.
 */
#include "math/AngleConversion.h"

#include "math/Settings.h"

namespace qm {
namespace {

Complex Scale(Complex z, double factor) { return {z.re * factor, z.im * factor}; }

}  // namespace

Complex AngleToRadians(Complex z, int angleMode) {
  if (angleMode == AngleDegrees) return Scale(z, 0.017453292519943295);
  if (angleMode == AngleGrads) return Scale(z, 0.015707963267948967);
  return z;
}

Complex RadiansToAngle(Complex z, int angleMode) {
  if (angleMode == AngleDegrees) return Scale(z, 57.29577951308232);
  if (angleMode == AngleGrads) return Scale(z, 63.66197723675814);
  return z;
}

}  // namespace qm

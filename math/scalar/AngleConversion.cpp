/*
 * Scales angles between the calculator's angle mode and radians by fixed factors, and converts
 * complex values part by part.
 */
#include "math/scalar/AngleConversion.h"

#include "math/Settings.h"

namespace qm {

double AngleToRadians(double x, int angleMode) {
  if (angleMode == AngleDegrees) return x * 0.017453292519943295;
  if (angleMode == AngleGrads) return x * 0.015707963267948967;
  return x;
}

double RadiansToAngle(double x, int angleMode) {
  if (angleMode == AngleDegrees) return x * 57.29577951308232;
  if (angleMode == AngleGrads) return x * 63.66197723675814;
  return x;
}

// Each part is scaled on its own, so the ratio of the two parts is kept.
Complex AngleToRadians(Complex z, int angleMode) {
  return {AngleToRadians(z.re, angleMode), AngleToRadians(z.im, angleMode)};
}

Complex RadiansToAngle(Complex z, int angleMode) {
  return {RadiansToAngle(z.re, angleMode), RadiansToAngle(z.im, angleMode)};
}

}  // namespace qm

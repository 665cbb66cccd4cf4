/*
 * Checks the stepper that moves current from start to end in equal steps, on values shifted left
 * by 10 bits: Start(count) sets span, step and current, and each Step adds step once.
 */
#include <gtest/gtest.h>

#include "graph/engine3d/ColorStepper.h"

namespace qm {
namespace {

TEST(ColorStepper, StepsFromStartToEnd) {
  ColorStepper stepper;
  stepper.start = 0;
  stepper.end = 255 << 10;
  stepper.Start(4);
  EXPECT_EQ(stepper.span, 255 << 10);
  EXPECT_EQ(stepper.step, 65280);
  EXPECT_EQ(stepper.current, 0);
  for (int i = 0; i < 4; ++i) stepper.Step();
  EXPECT_EQ(stepper.current, 261120);

  // Downwards, with a truncated step: 248 to 0 over 3 stops short of 0.
  stepper.start = 248 << 10;
  stepper.end = 0;
  stepper.Start(3);
  // −253952 / 3 = −84650.67 truncates towards zero, so three steps end at 2, not 0.
  EXPECT_EQ(stepper.step, -84650);
  for (int i = 0; i < 3; ++i) stepper.Step();
  EXPECT_EQ(stepper.current, (248 << 10) - 3 * 84650);
}

TEST(ColorStepper, ACountOfZeroOrBelowGivesStepZero) {
  for (int32_t count : {0, -1, -1000}) {
    ColorStepper stepper;
    stepper.start = 10 << 10;
    stepper.end = 200 << 10;
    stepper.current = 77;
    // Start resets current to start, replacing the 77, even when it sets step to 0.
    stepper.Start(count);
    EXPECT_EQ(stepper.step, 0) << count;
    EXPECT_EQ(stepper.current, 10 << 10) << count;
    stepper.Step();
    EXPECT_EQ(stepper.current, 10 << 10) << count;
  }
}

}  // namespace
}  // namespace qm

#pragma once
// What both plot modes show in the animation bar's read-outs and how their
// step cells change the T step, written once so that the 2D and 3D plots
// agree.

#include <optional>
#include <string>

namespace qm {

// The step with 4 decimals and its trailing zeros dropped; T with 6
// decimals and its zeros kept, and shown as 0 within 1e-9 of it. Both in
// normal notation, so a T that overflowed shows the infinity text.
void FormatAnimationReadouts(double step, double t, std::u16string& stepText, std::u16string& timeText);

// The T step after a step cell or arrow key: step + change (change is the
// time-controls step, negated for the step-down cell), exactly 0 within
// 1e-9 of it. Unbounded, any result is taken; bounded, only one whose
// magnitude is below end - start. Empty when the step is refused.
std::optional<double> ChangedTimeStep(double step, double change, bool unbounded, double start, double end);

}  // namespace qm

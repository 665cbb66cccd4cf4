#pragma once
// The texts the window and time rows are written with, and the checks a
// window pair must pass before a view may take it.
//
// Rows are read back by the expression compiler, so a text is only as good
// as the value it evaluates to: the formatter's full-precision text keeps
// ten significant digits, which a narrow window far from 0 does not
// survive (20000000 .. 20000000.0002 would come back as one value). Such a
// pair is written with the shortest texts that evaluate to exactly its
// values instead.

#include <cstdint>
#include <string>

namespace qm {

// Normal notation with as many decimals as fit and no trailing zeros,
// whatever the calculator's notation setting.
std::u16string FullPrecisionText(double value);

// The shortest text that evaluates to exactly value: std::to_chars's
// shortest digits, without exponent where the normal notation writes
// plain digits (1e-9 to 1e9), else in its shortest form with the exponent
// glyph, or plain digits after all when the compiler's power of ten would
// miss the value.
std::u16string RoundTripText(double value);

struct WindowPairTexts {
  std::u16string min;
  std::u16string max;
};

// FullPrecisionText for both ends, unless min < max and those texts would
// evaluate equal or inverted: then RoundTripText for both.
WindowPairTexts WindowPairText(double min, double max);

enum class WindowPairFault { kNone, kMaxNotAbove, kNotGraphable };

// A pair a view can lay out over `pixels` pixels: the maximum lies above
// the minimum, and the span and the pixels per unit are finite. The 3D
// form also keeps both ends within 100000 spans of 0, which the view's
// 22.10 mapping of the window onto its box can hold.
WindowPairFault CheckWindowPair(double min, double max, int32_t pixels);
WindowPairFault CheckWindowPair3D(double min, double max, int32_t pixels);

// "Xmax must be greater than Xmin." and "Xmin and Xmax do not give a
// window that can be graphed." for the axis letter; empty for kNone.
std::u16string WindowPairMessage(WindowPairFault fault, char16_t axis);

}  // namespace qm

#pragma once
// Numbers as the screens show them. Every text is built from std::to_chars,
// so it reads the same on every machine whatever the locale. A number is
// printed into a buffer of kNumberBufferSize wide characters before it is
// appended; the formatters keep every number inside it, whatever the value
// (infinite and not-a-number values included) and whatever the decimals.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "math/Glyphs.h"

namespace qm {

enum Notation : int {
  NotationNormal = 0,       // fixed, scientific above 1e9 or below 1e-9
  NotationScientific = 1,   // mantissa in [1, 10), decimal exponent
  NotationEngineering = 2,  // mantissa in [1, 1000), exponent a multiple of 3
  // Any other value is plain fixed-point.
};

// Characters of one printed number, terminator included.
inline constexpr std::size_t kNumberBufferSize = 100;

// Decimals of "as many as fit".
inline constexpr int kMaxDecimals = 14;

// x with d decimals (d < 0 or above 14 means 14; 0 means the integer part);
// keepZeros keeps the trailing zeros of the decimals.
void AppendNumberWithNotation(std::u16string& text, double x, int d, bool keepZeros,
                              int notation);
void AppendNumber(std::u16string& text, double x, int d, bool keepZeros);
void SetNumberText(std::u16string& text, double x, int d, bool keepZeros);
void SetNumberTextWithNotation(std::u16string& text, double x, int d, bool keepZeros,
                               int notation);

// The integer digits, a minus sign and the decimals share 11 characters.
void AppendFixed(std::u16string& text, double x, int d, bool keepZeros);
void AppendScientific(std::u16string& text, double x, int d, bool keepZeros);
void AppendEngineering(std::u16string& text, double x, int d, bool keepZeros);

// Fixed-point with n decimals (9 when n is negative), trailing zeros and a
// bare point removed; the axis labels use it. A value whose fixed text would
// not fit the number buffer is written in scientific form instead.
std::u16string FormatFixedTrimmed(double x, int n);

void AppendInt(std::u16string& text, std::int32_t value);
// A radix outside 2..36 is taken as 10; digits above 9 are lower-case.
void AppendIntRadix(std::u16string& text, std::int32_t value, int radix);
void SetIntText(std::u16string& text, std::int32_t value);
void AppendChar(std::u16string& text, char16_t c);
// Appends each byte of an ASCII text as one wide character.
void AppendAscii(std::u16string& text, std::string_view ascii);
// The text is exactly the one character c.
bool IsSingleChar(const std::u16string& text, char16_t c);

}  // namespace qm
